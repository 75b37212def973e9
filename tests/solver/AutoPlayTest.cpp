// Automatic play: draw, search, play the first row, add scoremax, until the bag is empty.
#include <gtest/gtest.h>

#include "TestLists.h"
#include "solver/AutoPlay.h"
#include "lexicon/WordCheck.h"
#include "solver/MoveEntry.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"

namespace motrane::test {

namespace {

TEST(AutoPlay, EachTurnPlaysTheBestRowAndTheTotalsAddUp)
{
    // Guards the turn loop: the move is the first row of the search of that turn's board and rack,
    // the score is the sum of the points played, the first move goes across through H8, and the game
    // ends after the turn that empties the bag (or at a turn with no move while the bag holds tiles).
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        DrawBag bag(seed);
        const AutoPlay::Outcome game = AutoPlay(search, Language::English).play(bag);
        ASSERT_FALSE(game.turns.empty());
        ASSERT_TRUE(game.turns.front().move);
        EXPECT_EQ(game.turns.front().move->direction, 'H');
        EXPECT_EQ(game.turns.front().move->y, 8);

        // Replay the game: every turn's move is the best row of the same search.
        Board board;
        int total = 0;
        for (const AutoPlayTurn& turn : game.turns) {
            const SearchResult result = search.search(board, SearchRequest{turn.rack, LengthChoice::all(), Language::English});
            EXPECT_EQ(turn.entry.rack, recordRack(turn.rack));
            if (turn.move) {
                ASSERT_FALSE(result.rows.empty());
                EXPECT_EQ(*turn.move, result.rows.front());
                EXPECT_EQ(turn.points, result.rows.front().points);
                // The turn as the record takes it: the row's word, square and points.
                EXPECT_EQ(turn.entry.kind, MoveKind::Play);
                EXPECT_EQ(toCapitals(turn.entry.word), turn.move->word);
                EXPECT_EQ(turn.entry.x, turn.move->x);
                EXPECT_EQ(turn.entry.y, turn.move->y);
                EXPECT_EQ(turn.entry.direction, turn.move->direction);
                EXPECT_EQ(turn.entry.points, turn.points);
                ASSERT_TRUE(place_lettres(board, turn.rack, *turn.move));
            } else {
                EXPECT_TRUE(result.rows.empty());
                EXPECT_EQ(turn.points, 0);
                EXPECT_EQ(turn.entry.kind, MoveKind::Pass);
            }
            total += turn.points;
            EXPECT_EQ(turn.total, total);
        }
        EXPECT_EQ(board, game.board);
        EXPECT_EQ(game.score, total);
        if (game.end == AutoPlay::End::BagEmpty) {
            EXPECT_TRUE(bag.empty());
        } else {
            EXPECT_EQ(game.end, AutoPlay::End::NoMove);
            EXPECT_FALSE(game.turns.back().move);
        }
    }
}

TEST(AutoPlay, TurnWithoutMoveEndsTheGameInsteadOfRepeatingForever)
{
    // Guards the end of a game that cannot go on: no word can be formed, the bag still holds tiles.
    WordLists lists;
    fillLists(lists, {"QQQQQQQQ"});
    MoveSearch search(lists);
    DrawBag bag(5);
    const AutoPlay::Outcome game = AutoPlay(search, Language::French).play(bag);
    ASSERT_EQ(game.turns.size(), 1u);
    EXPECT_FALSE(game.turns[0].move);
    EXPECT_EQ(game.turns[0].rack.size(), 7u);
    EXPECT_EQ(game.end, AutoPlay::End::NoMove);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(bag.tiles().size(), 95u);
}

TEST(AutoPlay, SameSeedSameGame)
{
    // Guards reproducible games: the draw follows the seed, everything else is deterministic.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "ODS"));
    MoveSearch search(lists);
    DrawBag a(99), b(99);
    const auto first = AutoPlay(search, Language::French).play(a);
    const auto second = AutoPlay(search, Language::French).play(b);
    ASSERT_EQ(first.turns.size(), second.turns.size());
    EXPECT_EQ(first.board, second.board);
    EXPECT_EQ(first.score, second.score);
}

}  // namespace

}  // namespace motrane::test
