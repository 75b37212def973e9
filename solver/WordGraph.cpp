#include "solver/WordGraph.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <xxhash.h>

#include "lexicon/FileReader.h"
#include "lexicon/WordLists.h"

namespace motrane::detail {

namespace {

constexpr int kLetters = 26;

// The image: this header, then the prefix-tree nodes, the directory of terminal nodes with
// children, the rank of the word ending at each of them, the left graph's records, the words'
// letters by rank, and the rank of a word once for each further line that holds it, in host byte
// order, each part starting on 8 bytes.
struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t headerBytes;
    std::uint64_t listsChecksum;
    std::uint64_t imageHash;  // of the whole image, this field read as 0
    std::uint32_t nodeCount;
    std::uint32_t leftCount;
    std::uint32_t wordCount;
    std::uint32_t moreCount;
    std::uint32_t branchCount;
    std::uint32_t unused;
    std::uint32_t listSizes[kMaxWordLength + 1];
};
static_assert(sizeof(Header) % 8 == 0);
static_assert(sizeof(WordGraph::WordText) == 16);

constexpr char kMagic[8] = {'M', 'O', 'T', 'R', 'I', 'D', 'X', '\n'};
// Any change to the layout or to what the graph means changes this number.
constexpr std::uint32_t kVersion = 6;
// Node ids travel in 31 bits of a search's sort keys.
constexpr std::uint64_t kMaxNodes = std::uint64_t{1} << 31;

std::uint64_t roundUp8(std::uint64_t n) { return (n + 7) / 8 * 8; }

struct Layout {
    std::uint64_t nodes, terminals, branchRanks, left, texts, moreRanks, total;
};

Layout layoutFor(std::uint64_t nodeCount, std::uint64_t leftCount, std::uint64_t wordCount, std::uint64_t moreCount,
                 std::uint64_t branchCount)
{
    Layout l;
    l.nodes = sizeof(Header);
    l.terminals = l.nodes + nodeCount * sizeof(WordGraph::Node);
    l.branchRanks = l.terminals + (nodeCount + 63) / 64 * 16;
    l.left = l.branchRanks + roundUp8(branchCount * 4);
    l.texts = l.left + leftCount * sizeof(WordGraph::Left);
    l.moreRanks = l.texts + wordCount * sizeof(WordGraph::WordText);
    l.total = l.moreRanks + roundUp8(moreCount * 4);
    return l;
}

bool wellFormed(std::string_view word, int length)
{
    if (static_cast<int>(word.size()) != length)
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Every well-formed line of the lists, in alphabetical order (a word on several lines comes as
// many times).
std::vector<std::string_view> sortedWords(const WordLists& lists)
{
    std::vector<std::string_view> words;
    words.reserve(lists.totalWords());
    std::vector<std::size_t> bounds{0};
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        for (const std::string_view word : lists.words(n)) {
            if (wellFormed(word, n))
                words.push_back(word);
        }
        // Each list is usually in alphabetical order already: sort the ones that are not, then merge.
        const auto first = words.begin() + static_cast<std::ptrdiff_t>(bounds.back());
        if (!std::is_sorted(first, words.end()))
            std::sort(first, words.end());
        bounds.push_back(words.size());
    }
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t b = 2; b < bounds.size(); b += 2) {
            const auto begin = words.begin();
            std::inplace_merge(begin + static_cast<std::ptrdiff_t>(bounds[b - 2]),
                               begin + static_cast<std::ptrdiff_t>(bounds[b - 1]),
                               begin + static_cast<std::ptrdiff_t>(bounds[b]));
            merged.push_back(bounds[b]);
        }
        if (bounds.size() % 2 == 0)
            merged.push_back(bounds.back());
        bounds = std::move(merged);
    }
    return words;
}

// A reversed prefix packed five bits a letter from the top, so that sorting the numbers sorts
// the strings (a shorter string first, its missing letters being zeros).
using Packed = unsigned __int128;
constexpr int kPackedTop = 123;

Packed packReversed(std::string_view prefix)
{
    Packed key = 0;
    int shift = kPackedTop;
    for (auto it = prefix.rbegin(); it != prefix.rend(); ++it, shift -= 5)
        key |= static_cast<Packed>(*it - 'A' + 1) << shift;
    return key;
}

int unpackLetter(Packed key, int i) { return static_cast<int>((key >> (kPackedTop - 5 * i)) & 31u) - 1; }

// The minimal automaton of a sorted set of strings, built one string at a time (Daciuk et al.):
// the path of the last string stays open; the states it leaves are merged with an equal state
// already kept, or kept.
class Minimiser {
public:
    struct State {
        std::uint32_t firstEdge;
        std::uint8_t edgeCount;
        bool accept;
        std::uint8_t still;  // fewest letters to an accepting state
    };
    static constexpr int kTargetBits = 27;

    Minimiser() { table_.assign(1u << 16, kFree); }

    // Adds the next string, in increasing order.
    void add(const std::array<int, kMaxWordLength + 1>& letters, int length)
    {
        int common = 0;
        while (common < length && common < openDepth_ && letters[common] == path_[common])
            ++common;
        close(common);
        for (int d = common; d < length; ++d) {
            Open& parent = open_[d];
            parent.edges[parent.count++] = static_cast<std::uint32_t>(letters[d]) << kTargetBits;
            open_[d + 1] = Open{};
            path_[d] = letters[d];
        }
        openDepth_ = length;
        open_[length].accept = true;
    }

    // Closes the last path; gives the root's state.
    std::uint32_t finish()
    {
        close(0);
        return keep(open_[0]);
    }

    const std::vector<State>& states() const { return states_; }
    const std::vector<std::uint32_t>& edges() const { return edges_; }
    static std::uint32_t target(std::uint32_t edge) { return edge & ((1u << kTargetBits) - 1); }
    static int letter(std::uint32_t edge) { return static_cast<int>(edge >> kTargetBits); }

private:
    static constexpr std::uint32_t kFree = 0xFFFFFFFFu;
    struct Open {
        bool accept = false;
        int count = 0;
        std::array<std::uint32_t, kLetters> edges{};  // letter << kTargetBits | target
    };

    // Keeps the open states below `depth`, deepest first, pointing their parents at them.
    void close(int depth)
    {
        for (int d = openDepth_; d > depth; --d) {
            const std::uint32_t id = keep(open_[d]);
            open_[d - 1].edges[open_[d - 1].count - 1] |= id;
        }
        openDepth_ = depth;
    }

    static std::uint64_t hashOf(const Open& s)
    {
        std::uint64_t h = s.accept ? 0x9E3779B97F4A7C15ull : 0x632BE59BD9B4E019ull;
        for (int i = 0; i < s.count; ++i) {
            h ^= s.edges[i];
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        return h;
    }

    bool same(const State& kept, const Open& s) const
    {
        return kept.accept == s.accept && kept.edgeCount == s.count &&
               std::equal(s.edges.begin(), s.edges.begin() + s.count, edges_.begin() + kept.firstEdge);
    }

    std::uint32_t keep(const Open& s)
    {
        std::uint64_t slot = hashOf(s) & (table_.size() - 1);
        while (table_[slot] != kFree) {
            if (same(states_[table_[slot]], s))
                return table_[slot];
            slot = (slot + 1) & (table_.size() - 1);
        }
        const auto id = static_cast<std::uint32_t>(states_.size());
        if (id >= (1u << kTargetBits))
            throw std::length_error("a word list is too large to index");
        int still = s.accept ? 0 : 15;
        for (int i = 0; i < s.count; ++i)
            still = std::min(still, states_[target(s.edges[i])].still + 1);
        states_.push_back({static_cast<std::uint32_t>(edges_.size()), static_cast<std::uint8_t>(s.count), s.accept,
                           static_cast<std::uint8_t>(still)});
        edges_.insert(edges_.end(), s.edges.begin(), s.edges.begin() + s.count);
        table_[slot] = id;
        if (states_.size() * 2 > table_.size())
            grow();
        return id;
    }

    void grow()
    {
        std::vector<std::uint32_t> bigger(table_.size() * 2, kFree);
        for (std::uint32_t id = 0; id < states_.size(); ++id) {
            Open s;
            s.accept = states_[id].accept;
            s.count = states_[id].edgeCount;
            std::copy_n(edges_.begin() + states_[id].firstEdge, s.count, s.edges.begin());
            std::uint64_t slot = hashOf(s) & (bigger.size() - 1);
            while (bigger[slot] != kFree)
                slot = (slot + 1) & (bigger.size() - 1);
            bigger[slot] = id;
        }
        table_.swap(bigger);
    }

    std::array<Open, kMaxWordLength + 1> open_{};
    std::array<int, kMaxWordLength> path_{};
    int openDepth_ = 0;
    std::vector<State> states_;
    std::vector<std::uint32_t> edges_;
    std::vector<std::uint32_t> table_;
};

// The hash of a whole image (XXH3, a few milliseconds for the bundled lists): the header with
// its own hash field as 0, then the rest. Any damage to any byte shows in it.
std::uint64_t imageHash(std::string_view image)
{
    Header header;
    std::memcpy(&header, image.data(), sizeof header);
    header.imageHash = 0;
    const std::uint64_t headerHash = XXH3_64bits(&header, sizeof header);
    return XXH3_64bits_withSeed(image.data() + sizeof header, image.size() - sizeof header, headerHash);
}

// The header of an image that may be read: ours, of this version, naming parts that make up
// exactly `size` bytes.
bool headerFits(const Header& header, std::uint64_t size)
{
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion ||
        header.headerBytes != sizeof(Header) || header.unused != 0)
        return false;
    return layoutFor(header.nodeCount, header.leftCount, header.wordCount, header.moreCount, header.branchCount)
               .total == size;
}

void tooLarge() { throw std::length_error("a word list is too large to index"); }

}  // namespace

WordGraph WordGraph::build(const WordLists& lists, std::uint64_t listsChecksum)
{
    // Distinct words in alphabetical order (a word's rank is its place); a word on several lines
    // leaves its rank once for each further line.
    std::vector<std::string_view> words;
    std::vector<std::uint32_t> moreRanks;
    {
        const std::vector<std::string_view> sorted = sortedWords(lists);
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0 && sorted[i] == sorted[i - 1])
                moreRanks.push_back(static_cast<std::uint32_t>(words.size() - 1));
            else
                words.push_back(sorted[i]);
        }
    }
    if (words.size() >= kMaxNodes)
        tooLarge();

    // The prefix tree. Each node covers a range of the sorted words that share its path; its
    // children are made together, and the next node to expand is taken from a stack, so the
    // blocks of children come in depth-first order.
    struct Range {
        std::uint32_t lo, hi;
        std::uint8_t depth;
    };
    std::vector<Range> ranges;
    std::vector<Node> nodes;
    std::vector<std::uint32_t> rankOf;  // by node, for terminal nodes
    ranges.reserve(words.size() * 3);
    nodes.reserve(words.size() * 3);
    rankOf.reserve(words.size() * 3);
    ranges.push_back({0, static_cast<std::uint32_t>(words.size()), 0});
    nodes.push_back(0);
    rankOf.push_back(0);
    std::vector<std::uint32_t> stack{kRoot};
    while (!stack.empty()) {
        const std::uint32_t id = stack.back();
        stack.pop_back();
        const Range r = ranges[id];
        std::uint32_t i = r.lo;
        Node packed = 0;
        if (i < r.hi && words[i].size() == r.depth) {
            rankOf[id] = i;
            packed |= Node{1} << 26;
            ++i;
        }
        const auto first = static_cast<std::uint32_t>(nodes.size());
        while (i < r.hi) {
            const char c = words[i][r.depth];
            std::uint32_t j = i;
            while (j < r.hi && words[j][r.depth] == c)
                ++j;
            packed |= Node{1} << (c - 'A');
            if (nodes.size() + 1 >= kMaxNodes)
                tooLarge();
            ranges.push_back({i, j, static_cast<std::uint8_t>(r.depth + 1)});
            nodes.push_back(0);
            rankOf.push_back(0);
            i = j;
        }
        if (nodes.size() > first)
            packed |= Node{first} << 32;
        nodes[id] = packed;
        for (auto c = static_cast<std::uint32_t>(nodes.size()); c-- > first;)
            stack.push_back(c);
    }

    // The left graph: the minimal automaton of every prefix, reversed.
    std::vector<Packed> reversed;
    reversed.reserve(ranges.size());
    for (std::size_t id = 1; id < ranges.size(); ++id)
        reversed.push_back(packReversed(words[ranges[id].lo].substr(0, ranges[id].depth)));
    std::vector<Range>().swap(ranges);
    std::sort(reversed.begin(), reversed.end());
    Minimiser minimiser;
    std::array<int, kMaxWordLength + 1> letters{};
    for (const Packed key : reversed) {
        int length = 0;
        while (length < kMaxWordLength && unpackLetter(key, length) >= 0) {
            letters[length] = unpackLetter(key, length);
            ++length;
        }
        minimiser.add(letters, length);
    }
    std::vector<Packed>().swap(reversed);
    const std::uint32_t root = minimiser.finish();
    const auto& states = minimiser.states();
    const auto& edges = minimiser.edges();
    // Each state's edges lie together; the blocks are laid out in depth-first order from the root.
    std::vector<std::uint32_t> block(states.size(), 0);
    std::vector<bool> seen(states.size(), false);
    std::uint64_t leftCount = 1;  // record 0 is the root's
    seen[root] = true;
    stack.assign(1, root);
    while (!stack.empty()) {
        const std::uint32_t s = stack.back();
        stack.pop_back();
        if (states[s].edgeCount == 0)
            continue;
        block[s] = static_cast<std::uint32_t>(leftCount);
        leftCount += states[s].edgeCount;
        if (leftCount >= 0xFFFFFFFFu)
            tooLarge();
        for (std::uint32_t e = states[s].firstEdge + states[s].edgeCount; e-- > states[s].firstEdge;) {
            const std::uint32_t t = Minimiser::target(edges[e]);
            if (!seen[t]) {
                seen[t] = true;
                stack.push_back(t);
            }
        }
    }
    auto record = [&](std::uint32_t s) {
        Left mask = 0;
        for (std::uint32_t e = states[s].firstEdge; e < states[s].firstEdge + states[s].edgeCount; ++e)
            mask |= Left{1} << Minimiser::letter(edges[e]);
        return mask | (Left{states[s].accept} << 26) | (Left{states[s].still} << 27) | (Left{block[s]} << 32);
    };

    // A node without children keeps the rank of its word in place of a first child.
    std::uint64_t branchCount = 0;
    for (std::size_t id = 0; id < nodes.size(); ++id) {
        if (leaf(nodes[id]))
            nodes[id] |= Node{rankOf[id]} << 32;
        else
            branchCount += terminal(nodes[id]);
    }

    WordGraph graph;
    const Layout layout = layoutFor(nodes.size(), leftCount, words.size(), moreRanks.size(), branchCount);
    if (!graph.bytes_.allocate(layout.total))
        throw std::bad_alloc();
    char* const out = graph.bytes_.data();
    std::memset(out, 0, layout.total);
    std::memcpy(out + layout.nodes, nodes.data(), nodes.size() * sizeof(Node));
    auto* const terminals = reinterpret_cast<Terminals*>(out + layout.terminals);
    auto* const branchRanks = reinterpret_cast<std::uint32_t*>(out + layout.branchRanks);
    std::uint32_t branches = 0;
    for (std::uint32_t id = 0; id < nodes.size(); ++id) {
        Terminals& t = terminals[id / 64];
        if (id % 64 == 0)
            t.before = branches;
        if (terminal(nodes[id]) && !leaf(nodes[id])) {
            t.bits |= std::uint64_t{1} << (id % 64);
            branchRanks[branches++] = rankOf[id];
        }
    }
    Left* const left = reinterpret_cast<Left*>(out + layout.left);
    left[0] = record(root);
    for (std::uint32_t s = 0; s < states.size(); ++s) {
        for (std::uint32_t k = 0; k < states[s].edgeCount; ++k)
            left[block[s] + k] = record(Minimiser::target(edges[states[s].firstEdge + k]));
    }
    auto* const texts = reinterpret_cast<WordText*>(out + layout.texts);
    for (std::size_t w = 0, more = 0; w < words.size(); ++w) {
        std::memcpy(texts[w].letters, words[w].data(), words[w].size());
        const bool again = more < moreRanks.size() && moreRanks[more] == w;
        while (more < moreRanks.size() && moreRanks[more] == w)
            ++more;
        texts[w].info = static_cast<std::uint8_t>(words[w].size() | (again ? 0x10u : 0u));
    }
    if (!moreRanks.empty())  // an empty vector's data() may be null, which memcpy must not see
        std::memcpy(out + layout.moreRanks, moreRanks.data(), moreRanks.size() * sizeof(std::uint32_t));

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.headerBytes = sizeof(Header);
    header.listsChecksum = listsChecksum;
    header.nodeCount = static_cast<std::uint32_t>(nodes.size());
    header.leftCount = static_cast<std::uint32_t>(leftCount);
    header.wordCount = static_cast<std::uint32_t>(words.size());
    header.moreCount = static_cast<std::uint32_t>(moreRanks.size());
    header.branchCount = static_cast<std::uint32_t>(branchCount);
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        header.listSizes[n] = static_cast<std::uint32_t>(lists.words(n).size());
    std::memcpy(out, &header, sizeof header);
    header.imageHash = imageHash(graph.image());
    std::memcpy(out, &header, sizeof header);
    graph.attach();
    return graph;
}

std::optional<WordGraph> WordGraph::readImage(const std::filesystem::path& file, std::uintmax_t byteLimit)
{
    WordGraph graph;
    const auto place = [&graph](std::size_t size, std::string_view head) -> char* {
        Header header;
        if (head.size() != sizeof header)
            return nullptr;
        std::memcpy(&header, head.data(), sizeof header);
        return headerFits(header, size) && graph.bytes_.allocate(size) ? graph.bytes_.data() : nullptr;
    };
    if (!readFileCarefullyInto(file, byteLimit, place, sizeof(Header)).ok())
        return std::nullopt;
    Header header;
    std::memcpy(&header, graph.bytes_.data(), sizeof header);
    if (header.imageHash != imageHash(graph.image()))
        return std::nullopt;
    graph.attach();
    if (!graph.holdsTogether())
        return std::nullopt;
    return graph;
}

bool WordGraph::madeFrom(const WordLists& lists, std::uint64_t listsChecksum) const
{
    if (listsChecksum_ != listsChecksum)
        return false;
    for (int n = 0; n <= kMaxWordLength; ++n) {
        if (listSizes_[n] != lists.words(n).size())
            return false;
    }
    return true;
}

bool WordGraph::holdsTogether() const
{
    if (nodeCount_ == 0 || nodeCount_ >= kMaxNodes || leftCount_ == 0)
        return false;
    // The verdicts are gathered without branching, so that the whole check runs at memory speed.
    bool bad = false;
    // Nodes: children inside the array, or (no children) a word's rank; the directory marks
    // exactly the terminal nodes with children, so that every rank it gives is one it holds.
    std::uint32_t branches = 0;
    for (std::uint32_t block = 0; std::uint64_t{block} * 64 < nodeCount_; ++block) {
        const Terminals& t = terminals_[block];
        const std::uint32_t first = block * 64;
        const std::uint32_t end = std::min(nodeCount_, first + 64);
        std::uint64_t marks = 0;
        std::uint64_t bit = 1;
        for (std::uint32_t id = first; id < end; ++id, bit <<= 1) {
            const Node n = nodes_[id];
            const std::uint32_t m = mask(n);
            const std::uint64_t reach = (n >> 32) + static_cast<std::uint64_t>(std::popcount(m)) + (m == 0);
            bad |= ((n & 0xF8000000u) != 0) | (reach > (m != 0 ? nodeCount_ : wordCount_));
            const std::uint64_t marked = terminal(n) && m != 0;
            marks |= (0 - marked) & bit;
        }
        bad |= (marks != t.bits) | (t.before != branches) | (t.unused != 0);
        branches += static_cast<std::uint32_t>(std::popcount(marks));
    }
    bad |= branches != branchCount_;
    for (std::uint32_t t = 0; t < branchCount_; ++t)
        bad |= branchRanks_[t] >= wordCount_;
    // Left graph: edges inside the array.
    for (std::uint32_t i = 0; i < leftCount_; ++i) {
        const Left state = left_[i];
        bad |= ((state & 0x80000000u) != 0) | ((state >> 32) + std::popcount(leftMask(state)) > leftCount_);
    }
    // Words: capitals, as many as the length says, zeros after them (eight bytes at a time: a
    // byte ends with its top bit set below when it is a capital letter).
    auto bytes = [](unsigned n) { return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1; };
    auto capitals = [](std::uint64_t x) {
        const std::uint64_t y = x & 0x7F7F7F7F7F7F7F7Full;
        return ~x & (y + 0x3F3F3F3F3F3F3F3Full) & ~(y + 0x2525252525252525ull) & 0x8080808080808080ull;
    };
    std::uint32_t listedAgainCount = 0;
    for (std::uint32_t w = 0; w < wordCount_; ++w) {
        std::uint64_t low, high;
        std::memcpy(&low, texts_[w].letters, 8);
        std::memcpy(&high, texts_[w].letters + 8, 8);
        const unsigned info = static_cast<unsigned>(high >> 56);
        const unsigned length = info & 0xFu;
        const std::uint64_t inLow = bytes(std::min(length, 8u));
        const std::uint64_t inHigh = bytes(length > 8 ? length - 8 : 0) & bytes(7);
        bad |= (info >> 5) != 0 || length < static_cast<unsigned>(kMinWordLength);
        bad |= (capitals(low) & inLow) != (0x8080808080808080ull & inLow);
        bad |= (capitals(high) & inHigh) != (0x8080808080808080ull & inHigh);
        bad |= (low & ~inLow) != 0 || (high & ~inHigh & bytes(7)) != 0;
        listedAgainCount += (info >> 4) & 1u;
    }
    if (bad)
        return false;
    // Further lines: in rank order, each for a word marked as listed again.
    std::uint32_t ranksWithMore = 0;
    for (std::uint32_t i = 0; i < moreCount_; ++i) {
        const std::uint32_t rank = moreRanks_[i];
        if (rank >= wordCount_ || (i > 0 && rank < moreRanks_[i - 1]) || !texts_[rank].listedAgain())
            return false;
        ranksWithMore += i == 0 || rank != moreRanks_[i - 1];
    }
    return ranksWithMore == listedAgainCount;
}

void WordGraph::attach()
{
    Header header;
    std::memcpy(&header, bytes_.data(), sizeof header);
    const Layout layout =
        layoutFor(header.nodeCount, header.leftCount, header.wordCount, header.moreCount, header.branchCount);
    const char* const base = bytes_.data();
    nodes_ = reinterpret_cast<const Node*>(base + layout.nodes);
    terminals_ = reinterpret_cast<const Terminals*>(base + layout.terminals);
    branchRanks_ = reinterpret_cast<const std::uint32_t*>(base + layout.branchRanks);
    left_ = reinterpret_cast<const Left*>(base + layout.left);
    texts_ = reinterpret_cast<const WordText*>(base + layout.texts);
    moreRanks_ = reinterpret_cast<const std::uint32_t*>(base + layout.moreRanks);
    nodeCount_ = header.nodeCount;
    leftCount_ = header.leftCount;
    wordCount_ = header.wordCount;
    moreCount_ = header.moreCount;
    branchCount_ = header.branchCount;
    listsChecksum_ = header.listsChecksum;
    std::copy(std::begin(header.listSizes), std::end(header.listSizes), listSizes_);
}

std::size_t WordGraph::lines(std::uint32_t rank) const
{
    if (!texts_[rank].listedAgain())
        return 1;
    const auto range = std::equal_range(moreRanks_, moreRanks_ + moreCount_, rank);
    return 1 + static_cast<std::size_t>(range.second - range.first);
}

std::optional<std::uint32_t> WordGraph::find(std::string_view word) const
{
    std::uint32_t id = kRoot;
    for (char c : word) {
        if (c < 'A' || c > 'Z' || !(mask(nodes_[id]) & (1u << (c - 'A'))))
            return std::nullopt;
        id = child(nodes_[id], c - 'A');
    }
    return id;
}

}  // namespace motrane::detail
