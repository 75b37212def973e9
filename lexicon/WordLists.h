#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace motrane {

inline constexpr int kMinWordLength = 2;
inline constexpr int kMaxWordLength = 15;

// The word list in use: fourteen lists, one per length 2..15, each in file order.
// Besides the ordered lists it keeps a membership index so that a look-up costs O(1)
// and answers exactly as a walk of the list of the word's length would.
class WordLists {
public:
    using List = std::vector<std::string>;

    WordLists();

    // The list of words of `length` letters (2..15), or nullptr for any other length.
    const List* AssigneListeMots(int length) const;

    // The list of `length` (2..15); an empty list for any other length.
    const List& words(int length) const;

    // True when `word` is one of the words of the list of its own length (exact comparison).
    bool contains(std::string_view word) const;

    // Appends one line of the file of `length` letters, unchanged. Empty lines are never stored.
    void append(int length, std::string_view line);

    // Called once a file has been read: gives back spare capacity and indexes the list.
    void finishLength(int length);

    // Empties every list.
    void VidageMemoire();

    std::size_t totalWords() const;

    // Changes at every emptying: caches built from the lists compare it to know they are stale.
    std::uint64_t generation() const { return generation_; }

private:
    // Open-addressing table of indexes into one list.
    struct Index {
        std::vector<std::uint32_t> table;  // word index + 1; 0 marks a free slot
        std::uint64_t mask = 0;
    };

    static std::uint64_t hash(std::string_view word);
    void buildIndex(int length);

    std::array<List, kMaxWordLength + 1> lists_;
    std::array<Index, kMaxWordLength + 1> indexes_;
    std::uint64_t generation_ = 0;
};

}  // namespace motrane
