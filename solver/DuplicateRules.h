#pragma once

#include <string_view>

namespace motrane {

// The draw rules of a duplicate game: every turn the rack is completed to seven tiles, and it
// must hold enough vowels and consonants, or it goes back to the bag whole.

inline constexpr int kDuplicateRackSize = 7;
// Up to this turn a rack needs two vowels and two consonants; from the next on, one of each.
inline constexpr int kLastTurnNeedingTwo = 15;

// The fewest vowels, and the fewest consonants, a rack must hold at `turn` (counted from 1).
int vowelConsonantMinimum(int turn);

// A rack's tiles by kind: A E I O U are vowels, Y and a blank (a space or "?") either a vowel or a
// consonant, every other letter a consonant. Other characters are not tiles and are not counted.
struct TileMix {
    int vowels = 0;
    int consonants = 0;
    int either = 0;

    friend bool operator==(const TileMix&, const TileMix&) = default;
};
TileMix tileMix(std::string_view tiles);

// True when `rack` holds at least the minimum of vowels and of consonants of `turn`, each Y and
// blank counting once, as a vowel or as a consonant, whichever the rack lacks.
bool meetsVowelConsonantRule(std::string_view rack, int turn);

// True when some rack drawn from `pool` (the bag and the tiles left on the rack) would meet the
// rule at `turn`: a rack of seven tiles, or of the whole pool when it holds fewer.
bool validRackCanBeDrawn(std::string_view pool, int turn);

}  // namespace motrane
