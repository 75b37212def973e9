// The best move of a candidate list once each blank may go on whichever square of its letter
// scores most.
#include <gtest/gtest.h>

#include "solver/BestMove.h"
#include "solver/Proposal.h"

namespace motrane {

namespace {

TEST(BestMove, BlankGoesWhereItScoresMostAndTheRealTileOnThePremium)
{
    // Guards the top's blanks: TETE across B7-B10 from rack E T T and a blank scores 5 with the
    // rack's E on B8 and the blank on the triple letter B10; the other way round it scores 7.
    Board board;
    board.poser(9, 3, 'A', false);  // C9, under the T on B9: TA
    const Candidate listed{"TETE", 7, 2, 'H', 4, 5};
    const auto best = bestMove(board, "ETT ", {listed}, Language::French);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->row, (Candidate{"TETE", 7, 2, 'H', 4, (1 + 0 + 1 + 3) + (1 + 1)}));
    const std::vector<PlacedTile> tiles{{1, 7, 2, 'T', false}, {3, 8, 2, 'E', true}, {2, 9, 2, 'T', false}, {0, 10, 2, 'E', false}};
    EXPECT_EQ(best->tiles, tiles);
    EXPECT_EQ(laidWord(board, best->row, best->tiles), "TeTE");
}

TEST(BestMove, EqualPointsGoToTheWordFirstInOrderThenToTheRowListedFirst)
{
    // Guards ties: a later row reaching the same points with its blank moved wins only by its word;
    // without blanks the first row is the best.
    Board board;
    board.poser(9, 3, 'A', false);
    const Candidate tete{"TETE", 7, 2, 'H', 4, 5};
    const Candidate tu{"TU", 1, 1, 'H', 2, 7};  // listed first with 7 points, no blank in it
    auto best = bestMove(board, "ETTU ", {tu, tete}, Language::French);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->row.word, "TETE");
    EXPECT_EQ(best->row.points, 7);
    best = bestMove(board, "ETTU ", {Candidate{"TU", 1, 1, 'H', 2, 8}, tete}, Language::French);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->row.word, "TU");
    best = bestMove(board, "ETTE", {Candidate{"ET", 8, 2, 'H', 2, 8}, Candidate{"TETE", 7, 2, 'H', 4, 7}}, Language::French);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->row.word, "ET");
    EXPECT_FALSE(bestMove(board, "ETT ", {}, Language::French));
}

}  // namespace

}  // namespace motrane
