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
// score. Per-word letter masks are computed once per loading of the lists and reused.
class WordFinder {
public:
    explicit WordFinder(const WordLists& lists);

    // Runs `query` to its end, or until `control` asks for a stop. An empty query finds nothing.
    FinderResult search(const FinderQuery& query, const FinderControl& control = {});

private:
    void prepare();

    const WordLists& lists_;
    // For each length, one mask per word: bit c for each letter 'A' + c the word holds, and
    // kForeign when the word holds any other byte (such words take the slow path).
    std::array<std::vector<std::uint32_t>, kMaxWordLength + 1> masks_;
    std::array<std::size_t, kMaxWordLength + 1> indexedSizes_{};
    std::uint64_t generation_ = 0;
    bool prepared_ = false;
};

}  // namespace motrane
