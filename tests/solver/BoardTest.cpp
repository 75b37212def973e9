// The board grid: premium layout, cell texts, emptying squares.
#include <map>

#include <gtest/gtest.h>

#include "solver/Board.h"

namespace motrane {

namespace {

TEST(Board, PremiumLayoutHasTheListedSquaresAndCounts)
{
    // Guards the premium layout: 8 triple-word, 17 double-word, 12 triple-letter, 24 double-letter, 164 plain.
    const Board board;
    std::map<std::string, int> counts;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y)
            ++counts[board.plateau(x, y)];
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"4", 8}, {"3", 17}, {"2", 12}, {"1", 24}, {".", 164}}));
    EXPECT_EQ(board.plateau(1, 1), "4");  // A1
    EXPECT_EQ(board.plateau(8, 8), "3");  // H8
    EXPECT_EQ(board.plateau(2, 6), "2");  // F2
    EXPECT_EQ(board.plateau(4, 1), "1");  // A4
    EXPECT_EQ(board.plateau(2, 1), ".");  // A2
}

TEST(Board, PremiumLayoutIsSymmetricInBothMiddleLinesAndDiagonals)
{
    // Guards the symmetry that lets an opening word score the same across and down.
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y) {
            EXPECT_EQ(Board::premiumCode(x, y), Board::premiumCode(y, x));
            EXPECT_EQ(Board::premiumCode(x, y), Board::premiumCode(16 - x, y));
            EXPECT_EQ(Board::premiumCode(x, y), Board::premiumCode(x, 16 - y));
        }
    }
}

TEST(Board, OccupiedCellShowsTheLetterThenSpaceOrStar)
{
    // Guards the cell texts: "E " for an ordinary tile, "E*" for a blank, the premium code when empty.
    Board board;
    board.poser(8, 8, 'E', true);
    board.poser(9, 8, 'A', false);
    EXPECT_EQ(board.plateau(8, 8), "E*");
    EXPECT_EQ(board.plateau(9, 8), "A ");
    EXPECT_TRUE(board.isBlank(8, 8));
    EXPECT_FALSE(board.isBlank(9, 8));
    EXPECT_EQ(board.letter(9, 8), 'A');
    EXPECT_FALSE(board.DebutPartie());
    EXPECT_EQ(board.tileCount(), 2);
}

TEST(Board, VideCaseOnEverySquareGivesBackTheInitialGrid)
{
    // Guards vide_case: each emptied square gets its premium code back.
    Board board;
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y)
            board.poser(x, y, 'Z', (x + y) % 2 == 0);
    }
    EXPECT_EQ(board.tileCount(), 225);
    for (int x = 1; x <= 15; ++x) {
        for (int y = 1; y <= 15; ++y)
            board.vide_case(x, y);
    }
    EXPECT_EQ(board, Board());
    EXPECT_TRUE(board.DebutPartie());
}

TEST(Board, PlateauInitEmptiesEverySquare)
{
    // Guards plateau_init: the board comes back to the opening state.
    Board board;
    board.poser(4, 4, 'Q', false);
    EXPECT_EQ(board.plateau(4, 4), "Q ");
    board.plateau_init();
    EXPECT_EQ(board, Board());
    EXPECT_EQ(board.plateau(4, 4), "3");  // D4: double word again
}

TEST(Board, RowLettersRunFromAToO)
{
    // Guards the row names of candidate rows: row 1 is A, row 8 is H, row 15 is O.
    EXPECT_EQ(rowLetter(1), 'A');
    EXPECT_EQ(rowLetter(8), 'H');
    EXPECT_EQ(rowLetter(15), 'O');
}

}  // namespace

}  // namespace motrane
