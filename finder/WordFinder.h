#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "finder/FinderControl.h"
#include "finder/FinderQuery.h"
#include "finder/FinderResult.h"
#include "lexicon/WordLists.h"

namespace motrane {

// The word finder's search: every word of the lists that the query's letters and jokers can
// form under its constraints, one tab per length from the longest down, each tab sorted by
// score. A line of a list that is not a word of its list's length in capitals A..Z never matches. Per-word letter masks and scores are computed once per loading of the lists, so that a
// word that cannot be formed is turned down in a few instructions without being read.
class WordFinder {
public:
    explicit WordFinder(const WordLists& lists);

    // Runs `query` to its end, or until `control` asks for a stop. An empty query finds nothing.
    FinderResult search(const FinderQuery& query, const FinderControl& control = {});

    // Builds the per-word tables of the lists as they are now (a search would otherwise do it
    // first); nothing to do when they are current.
    void prepare();

private:
    // What a search needs to know of each word of one length without reading the word itself.
    struct LengthTable {
        // Bits 0..25: the letters A..Z the word holds; bits 32..57: those it holds twice or more;
        // bit 63: `more` holds something.
        std::vector<std::uint64_t> keys;
        // Bits 0..25: the letters it holds three times or more; a flag for a line that is no
        // word (not as many capitals A..Z as its list's length), and two for the words that the
        // masks cannot settle (a letter four times, a byte other than A..Z, a very long line).
        std::vector<std::uint32_t> more;
        std::vector<std::uint8_t> frenchScore;
        std::vector<std::uint8_t> englishScore;
    };

    const WordLists& lists_;
    std::array<LengthTable, kMaxWordLength + 1> tables_;
    std::array<std::size_t, kMaxWordLength + 1> indexedSizes_{};
    std::uint64_t generation_ = 0;
    bool prepared_ = false;
};

}  // namespace motrane
