#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "finder/FinderQuery.h"

namespace motrane {

// Which letters of a word that a search found take its jokers. The imposed letters and the
// sequence first keep their own letters where they stand in the word (at their place, or where
// they are first found when placed anywhere); then, from the first letter on, each other letter
// takes one of the pool's (the rack, the imposed letters and the sequence) while one is left, and
// a joker otherwise: the letters the pool runs short of, the later ones of a kind. The score still
// counts them at their face value. Asked for the rows shown, not during the search.
class JokerLetters {
public:
    explicit JokerLetters(const FinderQuery& query);

    // Bit i set when letter i (from 0, below 16) of `word` takes a joker; 0 when the pool holds
    // every letter of the word.
    std::uint16_t of(std::string_view word) const;

private:
    std::array<int, 256> pool_{};
    std::array<Imposed, 3> imposed_;  // the two imposed letters and the sequence
};

}  // namespace motrane
