#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace motrane {
class WordLists;
}

namespace motrane::detail {

// All words of the fourteen lists in one prefix tree. Node ids follow breadth-first order, so
// every node of depth d precedes every node of depth d + 1. Each node carries, for a few levels
// below it, the set of letters that some word puts there: move generation uses it to give up a
// prefix as soon as no word can reach the letter the board demands further on.
class WordTrie {
public:
    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr int kReachDepth = 7;  // nodes up to this depth know the letters below them
    static constexpr int kReachSpan = 8;   // how many levels below they look

    // Indexes every well-formed entry (capitals A..Z, as long as its list) of `lists`.
    explicit WordTrie(const WordLists& lists);

    // Bit l set when a word continues with letter 'A' + l after this node.
    std::uint32_t mask(std::uint32_t node) const { return nodes_[node].mask; }
    // The child of `node` through `letter` (0..25), which must be in mask(node).
    std::uint32_t child(std::uint32_t node, int letter) const
    {
        const Node& n = nodes_[node];
        return n.firstChild + static_cast<std::uint32_t>(__builtin_popcount(n.mask & ((1u << letter) - 1)));
    }
    bool terminal(std::uint32_t node) const { return nodes_[node].term != 0; }
    // Indexes, in the list of the node's depth, of the entries spelt by the path to `node`
    // (several when the list holds the word more than once), in list order.
    std::span<const std::uint32_t> entries(std::uint32_t node) const;

    // Letters that words put `k` levels below `node` (1 ≤ k ≤ kReachSpan); `node` must be at
    // depth kReachDepth or less.
    std::uint32_t lettersBelow(std::uint32_t node, int k) const { return reach_[node * kReachSpan + (k - 1)]; }

    // Bit k set when a word ends k levels below `node` (bit 0: a word ends at `node`).
    std::uint16_t endsBelow(std::uint32_t node) const { return ends_[node]; }

    // The node spelt by `word`, or kNone.
    std::uint32_t find(std::string_view word) const;

    // Alphabetical rank of entry `index` of the list of `length`: equal words share a rank.
    std::uint32_t rank(int length, std::uint32_t index) const { return ranks_[length][index]; }

private:
    struct Node {
        std::uint32_t mask = 0;
        std::uint32_t firstChild = 0;
        std::uint32_t term = 0;  // 1 + index into terms_, 0 when no word ends here
    };
    struct Term {
        std::uint32_t begin;
        std::uint32_t count;
    };

    std::vector<Node> nodes_;
    std::vector<Term> terms_;
    std::vector<std::uint32_t> entryIndexes_;
    std::vector<std::uint32_t> reach_;
    std::vector<std::uint16_t> ends_;
    std::vector<std::vector<std::uint32_t>> ranks_;
};

}  // namespace motrane::detail
