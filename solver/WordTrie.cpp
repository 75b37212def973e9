/*
 * Builds the prefix tree from the word lists and answers lookups in it. The constructor first
 * gathers the well-formed entries of each length, sorts each length's run when it is out of order,
 * and merges the runs pairwise into one alphabetical array. It then gives each entry a rank and
 * grows the nodes breadth-first from ranges of that array. A last pass, from the deepest level up,
 * fills the letter masks of shallow nodes and each node's word-end bits. entries() and find() only
 * read what the constructor built.
 */
#include "solver/WordTrie.h"

#include <algorithm>
#include <array>
#include <string>

#include "lexicon/WordLists.h"

namespace motrane::detail {

namespace {
// An accepted entry and its index in the list of its own length; on equal words the index breaks
// the tie, so duplicates stay in list order.
struct Entry {
    std::string_view word;
    std::uint32_t index;
};

// False for a word whose size is not `length` or that holds any character outside A..Z; "ABC" in
// the list of 4 is rejected.
bool wellFormed(std::string_view word, int length)
{
    if (static_cast<int>(word.size()) != length)
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}
}  // namespace

WordTrie::WordTrie(const WordLists& lists) : ranks_(kMaxWordLength + 1)
{
    // Each list is usually in alphabetical order already: sort the ones that are not, then merge.
    auto byWord = [](const Entry& a, const Entry& b) { return a.word != b.word ? a.word < b.word : a.index < b.index; };
    std::vector<Entry> entries;
    entries.reserve(lists.totalWords());
    // bounds[k]..bounds[k+1] is the run of entries of one length, kept so the runs can be merged.
    std::vector<std::size_t> bounds{0};
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        const auto& list = lists.words(n);
        // Sized to the whole list, so an ill-formed entry keeps rank 0.
        ranks_[n].assign(list.size(), 0);
        for (std::uint32_t i = 0; i < list.size(); ++i) {
            if (wellFormed(list[i], n))
                entries.push_back({list[i], i});
        }
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(bounds.back());
        if (!std::is_sorted(first, entries.end(), byWord))
            std::sort(first, entries.end(), byWord);
        bounds.push_back(entries.size());
    }
    // Each pass merges neighbouring runs. For bounds {0,a,b,c} (three runs), the first pass merges
    // [0,a) with [a,b) and carries c along, giving {0,b,c}; the next pass gives {0,c}.
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged{0};
        for (std::size_t b = 2; b < bounds.size(); b += 2) {
            const auto begin = entries.begin();
            std::inplace_merge(begin + static_cast<std::ptrdiff_t>(bounds[b - 2]), begin + static_cast<std::ptrdiff_t>(bounds[b - 1]),
                               begin + static_cast<std::ptrdiff_t>(bounds[b]), byWord);
            merged.push_back(bounds[b]);
        }
        if (bounds.size() % 2 == 0)
            merged.push_back(bounds.back());
        bounds = std::move(merged);
    }
    // A word's rank is the position of its first copy in the merged array. If positions 5 and 6
    // hold the same word, both get 5, so ranks skip a number after each duplicate.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool same = i > 0 && entries[i].word == entries[i - 1].word;
        const int n = static_cast<int>(entries[i].word.size());
        ranks_[n][entries[i].index] = same ? ranks_[n][entries[i - 1].index] : static_cast<std::uint32_t>(i);
    }

    // Breadth-first: each queued range of sorted entries shares the path to its node.
    struct Range {
        // [lo, hi) is the range of sorted entries whose first `depth` letters spell the path to
        // `node`.
        std::uint32_t node, lo, hi, depth;
    };
    std::vector<Range> queue;
    queue.reserve(entries.size() * 3);
    nodes_.reserve(entries.size() * 3);
    // Each node gets exactly one queue entry, pushed in the same order, so queue[q] always
    // describes node q; the level pass below relies on this.
    nodes_.emplace_back();
    queue.push_back({kRoot, 0, static_cast<std::uint32_t>(entries.size()), 0});
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const Range r = queue[q];
        std::uint32_t i = r.lo;
        // In sorted order a word comes before its extensions, so the words that end at this depth
        // open the range.
        while (i < r.hi && entries[i].word.size() == r.depth)
            ++i;
        if (i > r.lo) {
            terms_.push_back({static_cast<std::uint32_t>(entryIndexes_.size()), i - r.lo});
            for (std::uint32_t k = r.lo; k < i; ++k)
                entryIndexes_.push_back(entries[k].index);
            nodes_[r.node].term = static_cast<std::uint32_t>(terms_.size());
        }
        // Children get consecutive ids in ascending letter order, which is what child() counts on
        // with its popcount.
        nodes_[r.node].firstChild = static_cast<std::uint32_t>(nodes_.size());
        while (i < r.hi) {
            const char c = entries[i].word[r.depth];
            std::uint32_t j = i;
            while (j < r.hi && entries[j].word[r.depth] == c)
                ++j;
            nodes_[r.node].mask |= 1u << (c - 'A');
            queue.push_back({static_cast<std::uint32_t>(nodes_.size()), i, j, r.depth + 1});
            nodes_.emplace_back();
            i = j;
        }
    }

    // Letters below each node and word ends below it, computed level by level from the deepest
    // nodes up (nodes of one depth have consecutive ids); letters are kept for the shallow ones.
    std::vector<std::uint32_t> levelStart{0};
    for (std::uint32_t id = 1; id < queue.size(); ++id) {
        if (queue[id].depth != queue[id - 1].depth)
            levelStart.push_back(id);
    }
    levelStart.push_back(static_cast<std::uint32_t>(queue.size()));
    // The first id at depth kReachDepth + 1; only nodes before it get a row in reach_. A shallower
    // tree gives every node a row.
    const std::uint32_t shallow = levelStart.size() > kReachDepth + 1 ? levelStart[kReachDepth + 1]
                                                                     : static_cast<std::uint32_t>(queue.size());
    reach_.assign(static_cast<std::size_t>(shallow) * kReachSpan, 0);
    ends_.assign(nodes_.size(), 0);
    using Below = std::array<std::uint32_t, kReachSpan>;
    std::vector<Below> deeper, current;
    // Walks the levels from the deepest up. `deeper` holds the rows of the level just done,
    // indexed from its first id, which is this level's end.
    for (std::size_t level = levelStart.size() - 1; level-- > 0;) {
        const std::uint32_t begin = levelStart[level], end = levelStart[level + 1];
        const std::uint32_t deeperBegin = end;
        current.assign(end - begin, Below{});
        for (std::uint32_t id = begin; id < end; ++id) {
            const Node& n = nodes_[id];
            Below& b = current[id - begin];
            // b[0] holds the letters one level down, and b[k] gathers each child's b[k-1]. A child
            // through A whose mask holds B puts B in b[1].
            b[0] = n.mask;
            std::uint16_t ends = n.term != 0 ? 1 : 0;
            const std::uint32_t children = static_cast<std::uint32_t>(__builtin_popcount(n.mask));
            for (std::uint32_t c = n.firstChild; c < n.firstChild + children; ++c) {
                const Below& cb = deeper[c - deeperBegin];
                for (int k = 1; k < kReachSpan; ++k)
                    b[k] |= cb[k - 1];
                // A word that ends k levels below a child ends k + 1 levels below this node.
                ends |= static_cast<std::uint16_t>(ends_[c] << 1);
            }
            ends_[id] = ends;
            if (id < shallow)
                std::copy(b.begin(), b.end(), reach_.begin() + static_cast<std::ptrdiff_t>(id) * kReachSpan);
        }
        deeper.swap(current);
    }
}

std::span<const std::uint32_t> WordTrie::entries(std::uint32_t node) const
{
    const std::uint32_t t = nodes_[node].term;
    // An empty span when no word ends at `node`.
    if (t == 0)
        return {};
    const Term& term = terms_[t - 1];
    return {entryIndexes_.data() + term.begin, term.count};
}

// Returns kNone at the first character outside A..Z or the first missing letter; the empty word
// gives the root.
std::uint32_t WordTrie::find(std::string_view word) const
{
    std::uint32_t node = kRoot;
    for (char c : word) {
        if (c < 'A' || c > 'Z')
            return kNone;
        const int l = c - 'A';
        if (!(mask(node) & (1u << l)))
            return kNone;
        node = child(node, l);
    }
    return node;
}

}  // namespace motrane::detail
