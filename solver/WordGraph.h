#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace motrane {
class WordLists;
}

namespace motrane::detail {

// The word index of the move search, in two parts that meet where a word begins.
//
// The prefix tree holds every word; a node is a prefix, and the node where a word ends names it
// (its alphabetical rank, its text and its lines in the lists). Moves are extended rightwards in it.
//
// The left graph reads words backwards from any letter: a path from its root spells a piece of
// a word from right to left, and the state it reaches "accepts" when that piece is the start of
// some word. It is the first half of a GADDAG (reversed prefixes), minimised; the second half is
// the prefix tree itself, entered at the node of the prefix once the left part is complete.
//
// All of it lives in one block of bytes, the same whether built here or read from an image file
// written earlier, so that a later start reads it instead of building it.
class WordGraph {
public:
    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kNoWord = 0xFFFFFFFFu;

    // A prefix-tree node packed in 8 bytes: letter mask (bits 0-25), a word ends here (bit 26),
    // index of the first child (bits 32-63; children follow in letter order). Each node's
    // children, then its descendants, lie together, so a walk down stays in a shrinking region.
    using Node = std::uint64_t;

    // A left-graph state, packed the same way and stored on each edge that leads to it: letter
    // mask (bits 0-25), accepting (bit 26), fewest letters still to add on the left before a word
    // can start (bits 27-30), index of its first outgoing edge (bits 32-63).
    using Left = std::uint64_t;

    // A word's text, by rank: up to 15 letters, then its length (low four bits of `info`) and
    // whether the lists hold it on more than one line (bit 4).
    struct WordText {
        char letters[15];
        std::uint8_t info;
        std::string_view text() const { return {letters, static_cast<std::size_t>(info & 0xFu)}; }
        bool listedMoreThanOnce() const { return (info >> 4) & 1u; }
    };

    // Builds the index of every well-formed entry (capitals A..Z, as long as its list) of `lists`;
    // `listsChecksum` is lists.contentChecksum(), stored so that an image can be matched later.
    static WordGraph build(const WordLists& lists, std::uint64_t listsChecksum);

    // The index stored in `image` when it was built from lists equal to `lists` and every part of
    // it checks out; nothing otherwise. Never trusts the bytes: sizes, checksums and every link.
    static std::optional<WordGraph> fromImage(std::string image, const WordLists& lists, std::uint64_t listsChecksum);

    // The bytes to store, for fromImage on a later start.
    std::string_view image() const { return bytes_; }

    WordGraph(WordGraph&&) noexcept;
    WordGraph& operator=(WordGraph&&) noexcept;
    WordGraph(const WordGraph&) = delete;
    WordGraph& operator=(const WordGraph&) = delete;
    ~WordGraph();

    Node node(std::uint32_t id) const { return nodes_[id]; }
    static std::uint32_t mask(Node node) { return static_cast<std::uint32_t>(node) & 0x3FFFFFFu; }
    static bool terminal(Node node) { return (node >> 26) & 1u; }
    // The child through `letter`, which must be in mask(node).
    static std::uint32_t child(Node node, int letter)
    {
        return static_cast<std::uint32_t>(node >> 32) +
               static_cast<std::uint32_t>(std::popcount(mask(node) & ((1u << letter) - 1)));
    }
    // Asks for node `id` to be brought into the cache, ahead of its use.
    void prefetch(std::uint32_t id) const { __builtin_prefetch(nodes_ + id); }
    // The rank of the word that ends at node `id`, kNoWord if none does.
    std::uint32_t word(std::uint32_t id) const { return wordOf_[id]; }
    // The node spelt by `word`, or nothing.
    std::optional<std::uint32_t> find(std::string_view word) const;

    Left leftRoot() const { return left_[0]; }
    static std::uint32_t leftMask(Left state) { return static_cast<std::uint32_t>(state) & 0x3FFFFFFu; }
    static bool accepts(Left state) { return (state >> 26) & 1u; }
    static int leftStill(Left state) { return static_cast<int>((state >> 27) & 0xFu); }
    // The state after `letter`, which must be in leftMask(state).
    Left leftChild(Left state, int letter) const
    {
        return left_[(state >> 32) + static_cast<std::uint64_t>(std::popcount(leftMask(state) & ((1u << letter) - 1)))];
    }

    // Distinct words, in alphabetical order: a word's rank is its place here.
    std::uint32_t wordCount() const { return wordCount_; }
    const WordText& text(std::uint32_t rank) const { return texts_[rank]; }
    // The lines of the lists that hold word `rank`, in list order: each packs the length
    // (entry >> kIndexBits) and the index in the list of that length.
    std::span<const std::uint32_t> entries(std::uint32_t rank) const
    {
        return {entries_ + entryStart_[rank], entryStart_[rank + 1] - entryStart_[rank]};
    }
    static constexpr int kIndexBits = 27;
    static int entryLength(std::uint32_t entry) { return static_cast<int>(entry >> kIndexBits); }
    static std::uint32_t entryIndex(std::uint32_t entry) { return entry & ((1u << kIndexBits) - 1); }

    std::uint32_t nodeCount() const { return nodeCount_; }
    std::uint32_t leftCount() const { return leftCount_; }

private:
    WordGraph() = default;
    // Points the accessors into bytes_.
    void attach();

    std::string bytes_;
    const Node* nodes_ = nullptr;
    const std::uint32_t* wordOf_ = nullptr;
    const Left* left_ = nullptr;
    const WordText* texts_ = nullptr;
    const std::uint32_t* entryStart_ = nullptr;
    const std::uint32_t* entries_ = nullptr;
    std::uint32_t nodeCount_ = 0;
    std::uint32_t leftCount_ = 0;
    std::uint32_t wordCount_ = 0;
    std::uint32_t entryCount_ = 0;
};

}  // namespace motrane::detail
