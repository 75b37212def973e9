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
// (its alphabetical rank and its lines in the lists). Moves are extended rightwards in it.
//
// The left graph reads words backwards from any letter: a path from its root spells a piece of
// a word from right to left, and the state it reaches "accepts" when that piece is the start of
// some word. It is the first half of a GADDAG (reversed prefixes), minimised; the second half is
// the prefix tree itself, entered at the node of the prefix once the left part is complete.
// Generation starts on the board letters or on the square a move must cover, goes left, then
// right, so that each placement is produced once and blanks only try letters that lead on.
//
// All of it lives in one block of bytes, the same whether built here or read from an image file
// written earlier, so that a later start reads it instead of building it.
class WordGraph {
public:
    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kNoWord = 0xFFFFFFFFu;

    // Packed prefix-tree node: one 16-byte record, so that a step reads one cache line.
    struct Node {
        std::uint32_t mask;        // bit l: a word continues with letter 'A' + l
        std::uint32_t firstChild;  // children follow in letter order
        std::uint32_t word;        // rank of the word ending here, kNoWord if none
        std::uint16_t ends;        // bit k: a word ends k letters below (bit 0: here)
        std::uint16_t reserved;
    };

    // Packed left-graph state, stored on each edge that leads to it: letter mask (bits 0-25),
    // accepting (bit 26), fewest letters still to add on the left before a word can start
    // (bits 27-30), index of its first outgoing edge (bits 32-63).
    using Left = std::uint64_t;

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

    const Node& node(std::uint32_t id) const { return nodes_[id]; }
    // The child of `node` through `letter`, which must be in node.mask.
    static std::uint32_t child(const Node& node, int letter)
    {
        return node.firstChild + static_cast<std::uint32_t>(std::popcount(node.mask & ((1u << letter) - 1)));
    }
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
    // Points the accessors into bytes_ (laid out as image() describes).
    void attach();

    std::string bytes_;
    const Node* nodes_ = nullptr;
    const Left* left_ = nullptr;
    const std::uint32_t* entryStart_ = nullptr;
    const std::uint32_t* entries_ = nullptr;
    std::uint32_t nodeCount_ = 0;
    std::uint32_t leftCount_ = 0;
    std::uint32_t wordCount_ = 0;
    std::uint32_t entryCount_ = 0;
};

}  // namespace motrane::detail
