// Playing a candidate row: which rack tiles go where, and what stays on the rack.
#include <gtest/gtest.h>

#include "solver/Placement.h"

namespace motrane {

namespace {

TEST(Placement, RackLettersFirstThenBlanksAndBoardLettersStay)
{
    // Guards place_lettres: a square showing the letter takes nothing; the rack's own letter before a blank.
    Board board;
    board.poser(3, 3, 'T', false);  // C3
    const auto left = place_lettres(board, "E TLA ", Candidate{"LETTE", 1, 3, 'H', 5, 0});
    ASSERT_TRUE(left);
    EXPECT_EQ(*left, "A ");  // E, T, L and the first blank were used; A and the second blank stay
    EXPECT_EQ(board.plateau(1, 3), "L ");
    EXPECT_EQ(board.plateau(2, 3), "E ");
    EXPECT_EQ(board.plateau(3, 3), "T ");  // the board's T, already there
    EXPECT_EQ(board.plateau(4, 3), "T ");  // the rack's T
    EXPECT_EQ(board.plateau(5, 3), "E*");  // no E left on the rack: the first blank
}

TEST(Placement, RowThatDoesNotFitLeavesTheBoardAlone)
{
    // Guards refusal: a word running off the board, over another letter, or needing a missing tile.
    Board board;
    board.poser(8, 8, 'A', false);
    const Board before = board;
    EXPECT_FALSE(place_lettres(board, "XYZ", Candidate{"XYZ", 14, 1, 'H', 3, 0}));
    EXPECT_FALSE(place_lettres(board, "BC", Candidate{"BC", 8, 8, 'V', 2, 0}));
    EXPECT_FALSE(place_lettres(board, "B", Candidate{"BB", 1, 1, 'H', 2, 0}));
    EXPECT_EQ(board, before);
}

}  // namespace

}  // namespace motrane

namespace motrane {

namespace {

TEST(Placement, PreviewNamesTheRackTileForEachNewSquare)
{
    // Guards the preview: the first rack tile of each letter in rack order, the first blank for a missing one.
    Board board;
    board.poser(9, 8, 'L', false);
    const auto tiles = previewTiles(board, "SEL S", Candidate{"SELLES", 7, 8, 'H', 6, 0});
    ASSERT_TRUE(tiles);
    ASSERT_EQ(tiles->size(), 5u);
    const int expected[][4] = {{0, 7, 'S', 0}, {1, 8, 'E', 0}, {2, 10, 'L', 0}, {3, 11, 'E', 1}, {4, 12, 'S', 0}};
    for (std::size_t i = 0; i < tiles->size(); ++i) {
        EXPECT_EQ((*tiles)[i].rackIndex, expected[i][0]);
        EXPECT_EQ((*tiles)[i].x, expected[i][1]);
        EXPECT_EQ((*tiles)[i].y, 8);
        EXPECT_EQ((*tiles)[i].letter, expected[i][2]);
        EXPECT_EQ((*tiles)[i].blank, expected[i][3] == 1);
    }
}

}  // namespace

}  // namespace motrane
