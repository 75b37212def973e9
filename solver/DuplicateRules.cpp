/*
 * Counts a rack's tiles by kind and applies the duplicate draw rule. `tileMix` sorts tiles into
 * vowels, consonants and tiles that can be either, and `meets` decides whether the either-kind
 * tiles can cover what the rack lacks of the turn's minimum. `validRackCanBeDrawn` applies the
 * same test to every split by kind of a rack the pool could yield.
 */
#include "solver/DuplicateRules.h"

#include <algorithm>

namespace motrane {

namespace {
bool meets(const TileMix& mix, int minimum)
{
    // Adds what is missing of vowels and of consonants, and compares it with the either-kind
    // tiles. For example, minimum 2 with 1 vowel, 4 consonants and 1 Y lacks 1 + 0 = 1, which the
    // Y covers.
    return std::max(0, minimum - mix.vowels) + std::max(0, minimum - mix.consonants) <= mix.either;
}
}  // namespace

int vowelConsonantMinimum(int turn) { return turn <= kLastTurnNeedingTwo ? 2 : 1; }

TileMix tileMix(std::string_view tiles)
{
    TileMix mix;
    for (const char c : tiles) {
        if (c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U')
            ++mix.vowels;
        else if (c == 'Y' || c == ' ' || c == '?')
            ++mix.either;
        else if (c >= 'A' && c <= 'Z')
            ++mix.consonants;
    }
    return mix;
}

bool meetsVowelConsonantRule(std::string_view rack, int turn)
{
    return meets(tileMix(rack), vowelConsonantMinimum(turn));
}

bool validRackCanBeDrawn(std::string_view pool, int turn)
{
    const TileMix all = tileMix(pool);
    const int size = std::min(kDuplicateRackSize, all.vowels + all.consonants + all.either);
    const int minimum = vowelConsonantMinimum(turn);
    // Every way of taking `size` tiles, counted by kind.
    for (int vowels = 0; vowels <= std::min(all.vowels, size); ++vowels) {
        for (int consonants = 0; consonants <= std::min(all.consonants, size - vowels); ++consonants) {
            // The rest of the draw is either-kind tiles. For example, a pool of three consonants
            // gives size 3 and a single split {0, 3, 0}, which lacks 2 vowels at minimum 2, so the
            // result is false.
            const int either = size - vowels - consonants;
            if (either <= all.either && meets(TileMix{vowels, consonants, either}, minimum))
                return true;
        }
    }
    return false;
}

}  // namespace motrane
