// The draw rules of a duplicate game: vowels and consonants on the rack, and whether a valid
// rack can still be drawn.
#include <gtest/gtest.h>

#include "solver/DuplicateRules.h"

namespace motrane {

namespace {

struct RackRuleCase {
    const char* rack;  // a space is a blank
    int turn;
    bool valid;
};

void PrintTo(const RackRuleCase& c, std::ostream* out) { *out << '"' << c.rack << "\" turn " << c.turn; }

class VowelConsonantRule : public ::testing::TestWithParam<RackRuleCase> {};

TEST_P(VowelConsonantRule, TwoOfEachUpToTurnFifteenThenOneYAndBlanksEitherCountedOnce)
{
    // Guards the rack rule: turns 1-15 need 2 vowels and 2 consonants, from 16 on 1 and 1; Y and a
    // blank count as whichever the rack lacks, each tile once.
    const RackRuleCase& c = GetParam();
    EXPECT_EQ(meetsVowelConsonantRule(c.rack, c.turn), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Racks, VowelConsonantRule,
    ::testing::Values(RackRuleCase{"AEBCDFG", 1, true}, RackRuleCase{"AEIOUBC", 15, true},
                      RackRuleCase{"AEIOUUB", 15, false},    // one consonant
                      RackRuleCase{"AEIOUUB", 16, true},     // one is enough from turn 16
                      RackRuleCase{"ABCDFGH", 15, false},    // one vowel
                      RackRuleCase{"ABCDFGH", 16, true},
                      RackRuleCase{"BCDFGHJ", 16, false},    // no vowel at all
                      RackRuleCase{"AEIOUUE", 16, false},    // no consonant at all
                      RackRuleCase{"AEIOUYB", 15, true},     // Y stands in as the second consonant
                      RackRuleCase{"BCDFGYA", 15, true},     // Y stands in as the second vowel
                      RackRuleCase{"BCDFGHY", 15, false},    // Y counts once: one vowel, not two
                      RackRuleCase{"BCDFGHY", 16, true},     // from turn 16 Y is the one vowel
                      RackRuleCase{"BCDFG Y", 15, true},     // Y and a blank: two vowels
                      RackRuleCase{"BCDFGH ", 15, false},    // a blank alone is one vowel only
                      RackRuleCase{"BCDFGH ", 16, true},
                      RackRuleCase{"AEIOU  ", 15, true},     // two blanks, two consonants
                      RackRuleCase{"AEIOUU ", 15, false},
                      RackRuleCase{"A  ", 15, false},        // two blanks cannot be two consonants and a vowel
                      RackRuleCase{"AE  ", 15, true},        // two blanks as the two consonants
                      RackRuleCase{"AB", 16, true},          // a short rack at the end of the bag
                      RackRuleCase{"AB", 15, false},
                      RackRuleCase{"A?B?", 15, true},        // "?" is a blank too
                      RackRuleCase{"", 16, false}));

TEST(VowelConsonantRule, YAloneIsAVowelOrAConsonantNeverBoth)
{
    // Guards "each such tile counted once": a rack of consonants and one Y has one vowel at most.
    EXPECT_TRUE(meetsVowelConsonantRule("BY", 16));
    EXPECT_TRUE(meetsVowelConsonantRule("AY", 16));
    EXPECT_FALSE(meetsVowelConsonantRule("Y", 16));
    EXPECT_FALSE(meetsVowelConsonantRule(" ", 16));
    EXPECT_TRUE(meetsVowelConsonantRule("Y ", 16));
}

TEST(TileMix, CountsVowelsConsonantsAndTilesOfEitherKind)
{
    // Guards the kinds: A E I O U vowels, Y and blanks (space or "?") either, other letters consonants.
    EXPECT_EQ(tileMix("AEIOUY BC?"), (TileMix{5, 2, 3}));
    EXPECT_EQ(tileMix("ZZZ"), (TileMix{0, 3, 0}));
    EXPECT_EQ(tileMix(".-1"), (TileMix{0, 0, 0}));
}

struct PoolCase {
    const char* pool;
    int turn;
    bool possible;
};

void PrintTo(const PoolCase& c, std::ostream* out) { *out << '"' << c.pool << "\" turn " << c.turn; }

class ValidRackCanBeDrawn : public ::testing::TestWithParam<PoolCase> {};

TEST_P(ValidRackCanBeDrawn, FromTheBagAndTheTilesLeft)
{
    // Guards the end of a game: it goes on while some rack of 7 tiles (or the whole pool, when it
    // holds fewer) meets the rule of the turn.
    const PoolCase& c = GetParam();
    EXPECT_EQ(validRackCanBeDrawn(c.pool, c.turn), c.possible);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, ValidRackCanBeDrawn,
    ::testing::Values(PoolCase{"", 20, false},                   // nothing left
                      PoolCase{"AEIOUAEIOUBCD", 10, true},       // more than 7 tiles: choose 2 and 2
                      PoolCase{"AEIOUAEIOUB", 10, false},        // a single consonant in the whole pool
                      PoolCase{"AEIOUAEIOUB", 16, true},
                      PoolCase{"BCDFGHJKLMNA", 16, true},        // one vowel among many consonants
                      PoolCase{"BCDFGHJKLMNPQRST", 16, false},   // no vowel left
                      PoolCase{"BCDFGHJKLMNPQRS?", 16, true},    // the blank is the vowel
                      PoolCase{"BCDFGHJKLMNPQRSY", 16, true},    // so is Y
                      PoolCase{"AB", 15, false},                 // whole pool drawn: 1 and 1 is not 2 and 2
                      PoolCase{"AB", 16, true},
                      PoolCase{"E", 16, false},
                      PoolCase{"EEEEEEEEB", 15, false},          // 7 of these never hold 2 consonants
                      PoolCase{"EEEEEEEBY", 15, true}));         // unless Y is one of them

}  // namespace

}  // namespace motrane
