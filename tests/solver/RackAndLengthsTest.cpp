// Rack texts and length choices as the searches read them.
#include <gtest/gtest.h>

#include "solver/LengthChoice.h"
#include "solver/Rack.h"

namespace motrane {

namespace {

struct RackCase {
    const char* text;
    Rack::Problem problem;
    bool canSearch;
    int tiles;
    int blanks;
};

class RackText : public ::testing::TestWithParam<RackCase> {};

TEST_P(RackText, ReadsTilesBlanksAndProblems)
{
    // Guards the rack field's rules: 7 tiles at most, two blanks at most, letters/spaces/full stops only;
    // a search needs something besides blanks.
    const RackCase& c = GetParam();
    const Rack rack(c.text);
    EXPECT_EQ(rack.problem(), c.problem) << c.text;
    EXPECT_EQ(rack.canSearch(), c.canSearch) << c.text;
    EXPECT_EQ(rack.tileCount(), c.tiles) << c.text;
    EXPECT_EQ(rack.blanks(), c.blanks) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, RackText,
                         ::testing::Values(RackCase{"abc", Rack::Problem::None, true, 3, 0},
                                           RackCase{" A B ", Rack::Problem::TooManyBlanks, true, 5, 3},
                                           RackCase{"ABCDEFGH", Rack::Problem::TooManyTiles, true, 8, 0},
                                           RackCase{"AB1", Rack::Problem::BadCharacter, true, 3, 0},
                                           RackCase{"  ", Rack::Problem::None, false, 2, 2},
                                           RackCase{"", Rack::Problem::None, false, 0, 0},
                                           RackCase{"..", Rack::Problem::None, true, 2, 0},
                                           RackCase{"E. Z ", Rack::Problem::None, true, 5, 2}));

TEST(Rack, LettersAreCountedInCapitals)
{
    // Guards the rack's letters: typed in either case, counted as capitals.
    const Rack rack("eEz ");
    EXPECT_EQ(rack.text(), "EEZ ");
    EXPECT_EQ(rack.letterCounts()['E' - 'A'], 2);
    EXPECT_EQ(rack.letterCounts()['Z' - 'A'], 1);
}

struct BoundsCase {
    LengthChoice choice;
    int rackTiles;
    int crossLow, crossHigh, wholeLow, wholeHigh;
};

class LengthBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(LengthBounds, CrossingFromFifteenWholeWordsFromTheRackSize)
{
    // Guards how the searches read the length choice: all/longest search crossing words 15..2 and
    // whole words from the rack's tile count to 2; N and A-B (either order) bound both searches.
    const BoundsCase& c = GetParam();
    int low = 0, high = 0;
    c.choice.crossingBounds(low, high);
    EXPECT_EQ(low, c.crossLow);
    EXPECT_EQ(high, c.crossHigh);
    c.choice.wholeWordBounds(c.rackTiles, low, high);
    EXPECT_EQ(low, c.wholeLow);
    EXPECT_EQ(high, c.wholeHigh);
}

INSTANTIATE_TEST_SUITE_P(Choices, LengthBounds,
                         ::testing::Values(BoundsCase{LengthChoice::all(), 7, 2, 15, 2, 7},
                                           BoundsCase{LengthChoice::longest(), 4, 2, 15, 2, 4},
                                           BoundsCase{LengthChoice::exactly(9), 7, 9, 9, 9, 9},
                                           BoundsCase{LengthChoice::range(8, 3), 7, 3, 8, 3, 8},
                                           BoundsCase{LengthChoice::range(3, 8), 2, 3, 8, 3, 8}));

}  // namespace

}  // namespace motrane
