#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "solver/LargeBuffer.h"

namespace motrane {
class WordLists;
}

namespace motrane::detail {

// The word index of the move search, in two parts that meet where a word begins.
//
// The prefix tree holds every word; a node is a prefix, and the node where a word ends names it
// (its alphabetical rank, and by that its letters). Moves are extended rightwards in it.
//
// The left graph reads words backwards from any letter: a path from its root spells a piece of
// a word from right to left, and the state it reaches "accepts" when that piece is the start of
// some word. It is the first half of a GADDAG (reversed prefixes), minimised; the second half is
// the prefix tree itself, entered at the node of the prefix once the left part is complete.
//
// All of it lives in one block of memory laid out as the image file that keeps it between runs,
// so that a later start reads the file instead of building the index again.
class WordGraph {
public:
    static constexpr std::uint32_t kRoot = 0;

    // A prefix-tree node packed in 8 bytes: letter mask (bits 0-25), a word ends here (bit 26),
    // and in bits 32-63 the index of the first child (children follow in letter order) or, in a
    // node without children, the rank of the word that ends there. Each node's children, then
    // its descendants, lie together, so a walk down stays in a shrinking region.
    using Node = std::uint64_t;

    // A left-graph state, packed the same way and stored on each edge that leads to it: letter
    // mask (bits 0-25), accepting (bit 26), fewest letters still to add on the left before a word
    // can start (bits 27-30), index of its first outgoing edge (bits 32-63).
    using Left = std::uint64_t;

    // Builds the index of every well-formed entry (capitals A..Z, as long as its list) of `lists`;
    // `listsChecksum` is lists.contentChecksum(), kept so that an image can be matched later.
    static WordGraph build(const WordLists& lists, std::uint64_t listsChecksum);

    // The largest image file read back: far above the image of any list of the bundled kind.
    static constexpr std::uintmax_t kImageByteLimit = std::uintmax_t{1} << 31;

    // The index kept in the image file `file` when every part of it checks out; nothing
    // otherwise. Never trusts the bytes: the header is checked against the file's size before
    // the rest is read (a file over `byteLimit` or of another size is never read whole), then
    // the hash of the whole image and every link.
    static std::optional<WordGraph> readImage(const std::filesystem::path& file,
                                              std::uintmax_t byteLimit = kImageByteLimit);

    // True when the index was built from lists equal to `lists` (`listsChecksum` being
    // lists.contentChecksum()).
    bool madeFrom(const WordLists& lists, std::uint64_t listsChecksum) const;

    // The bytes of the image file.
    std::string_view image() const { return {bytes_.data(), bytes_.size()}; }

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
    // Asks for the children of `node` to be brought into the cache, ahead of their use.
    void prefetchChildren(Node node) const { __builtin_prefetch(nodes_ + (node >> 32)); }
    // A node without children: a word ends there, and the node holds its rank.
    static bool leaf(Node node) { return mask(node) == 0; }
    static std::uint32_t leafRank(Node node) { return static_cast<std::uint32_t>(node >> 32); }
    // The alphabetical rank of the word that ends at node `id`, a terminal node with children.
    std::uint32_t branchRank(std::uint32_t id) const
    {
        const Terminals& t = terminals_[id / 64];
        const std::uint64_t below = (std::uint64_t{1} << (id % 64)) - 1;
        return branchRanks_[t.before + static_cast<std::uint32_t>(std::popcount(t.bits & below))];
    }
    // The node spelt by `word`, or nothing.
    std::optional<std::uint32_t> find(std::string_view word) const;

    Left leftRoot() const { return left_[0]; }
    static std::uint32_t leftMask(Left state) { return static_cast<std::uint32_t>(state) & 0x3FFFFFFu; }
    static bool accepts(Left state) { return (state >> 26) & 1u; }
    static int leftStill(Left state) { return static_cast<int>((state >> 27) & 0xFu); }
    // Asks for the edges out of `state` to be brought into the cache, ahead of their use.
    void prefetchEdges(Left state) const { __builtin_prefetch(left_ + (state >> 32)); }
    // The state after `letter`, which must be in leftMask(state).
    Left leftChild(Left state, int letter) const
    {
        return left_[(state >> 32) + static_cast<std::uint64_t>(std::popcount(leftMask(state) & ((1u << letter) - 1)))];
    }

    // A word's letters, by rank: up to 15, then the length (low four bits of `info`) and whether
    // the lists hold the word on more than one line (bit 4).
    struct WordText {
        char letters[15];
        std::uint8_t info;
        std::string_view text() const { return {letters, static_cast<std::size_t>(info & 0xFu)}; }
        bool listedAgain() const { return (info >> 4) & 1u; }
    };

    std::uint32_t wordCount() const { return wordCount_; }
    const WordText& text(std::uint32_t rank) const { return texts_[rank]; }
    void prefetchText(std::uint32_t rank) const { __builtin_prefetch(texts_ + rank); }
    // How many lines of the lists hold word `rank`.
    std::size_t lines(std::uint32_t rank) const;

    std::uint32_t nodeCount() const { return nodeCount_; }
    std::uint32_t leftCount() const { return leftCount_; }

private:
    // Which of 64 nodes are terminal nodes with children, and how many such nodes come before.
    struct Terminals {
        std::uint64_t bits;
        std::uint32_t before;
        std::uint32_t unused;
    };

    WordGraph() = default;
    // Points the accessors into bytes_.
    void attach();
    // Every link inside its array and the parts consistent with one another.
    bool holdsTogether() const;

    LargeBuffer bytes_;
    const Node* nodes_ = nullptr;
    const Terminals* terminals_ = nullptr;
    const std::uint32_t* branchRanks_ = nullptr;
    const Left* left_ = nullptr;
    const WordText* texts_ = nullptr;
    const std::uint32_t* moreRanks_ = nullptr;  // a word's rank once for each further line
    std::uint32_t nodeCount_ = 0;
    std::uint32_t leftCount_ = 0;
    std::uint32_t wordCount_ = 0;
    std::uint32_t moreCount_ = 0;
    std::uint32_t branchCount_ = 0;
    std::uint64_t listsChecksum_ = 0;
    std::uint32_t listSizes_[16] = {};
};

}  // namespace motrane::detail
