// The game record: positions in the board's notation and in GCG's, turns, each player's totals.
#include <gtest/gtest.h>

#include "solver/GameRecord.h"

namespace motrane {

namespace {

struct PositionCase {
    int x, y;
    char direction;
    const char* board;  // as the candidate list shows it
    const char* gcg;    // numbers name rows, letters columns
};

class RecordPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(RecordPosition, BoardNotationAndGcgNotationNameTheSameSquare)
{
    // Guards both notations: across is row letter + column (board) or row number + column letter
    // (GCG), down the other way round; row H column 4 across is H4 and GCG 8D.
    const PositionCase& c = GetParam();
    RecordEntry entry;
    entry.x = c.x;
    entry.y = c.y;
    entry.direction = c.direction;
    EXPECT_EQ(entry.position(), c.board);
    EXPECT_EQ(entry.gcgPosition(), c.gcg);
}

INSTANTIATE_TEST_SUITE_P(Squares, RecordPosition,
                         ::testing::Values(PositionCase{4, 8, 'H', "H4", "8D"}, PositionCase{4, 8, 'V', "4H", "D8"},
                                           PositionCase{1, 1, 'H', "A1", "1A"}, PositionCase{15, 15, 'V', "15O", "O15"},
                                           PositionCase{12, 3, 'H', "C12", "3L"}, PositionCase{8, 10, 'V', "8J", "H10"}));

TEST(GameRecord, OtherKindsHaveNoPosition)
{
    // Guards the position texts of moves that lay nothing: a pass has none.
    RecordEntry entry;
    entry.kind = MoveKind::Pass;
    entry.x = 8;
    entry.y = 8;
    EXPECT_EQ(entry.position(), "");
    EXPECT_EQ(entry.gcgPosition(), "");
}

TEST(GameRecord, TurnsAndRunningTotalsFollowEachPlayer)
{
    // Guards add(): plays, passes and exchanges start turns, a withdrawn phony, a challenge bonus,
    // end-of-game rack points and a time penalty belong to the turn before; totals are per player.
    GameRecord record;
    record.players = {Player{"Ann", "Ann Smith"}, Player{"Bob", ""}};
    struct Row {
        int player;
        MoveKind kind;
        int points;
        int turn;
        int total;
    };
    const Row rows[] = {
        {0, MoveKind::Play, 24, 1, 24},         {1, MoveKind::Play, 30, 2, 30},
        {1, MoveKind::WithdrawnPhony, -30, 2, 0}, {0, MoveKind::Exchange, 0, 3, 24},
        {1, MoveKind::Play, 12, 4, 12},         {1, MoveKind::ChallengeBonus, 5, 4, 17},
        {0, MoveKind::Pass, 0, 5, 24},          {1, MoveKind::Play, 40, 6, 57},
        {1, MoveKind::EndRackPoints, 8, 6, 65}, {0, MoveKind::TimePenalty, -10, 6, 14},
    };
    for (const Row& row : rows) {
        RecordEntry entry;
        entry.player = row.player;
        entry.kind = row.kind;
        entry.points = row.points;
        const RecordEntry& kept = record.add(entry);
        EXPECT_EQ(kept.turn, row.turn) << record.size();
        EXPECT_EQ(kept.total, row.total) << record.size();
    }
    EXPECT_EQ(record.totalOf(0), 14);
    EXPECT_EQ(record.totalOf(1), 65);
    EXPECT_EQ(record.lastTurn(), 6);
}

TEST(GameRecord, PlayersAreFoundByNickWhateverTheirCase)
{
    // Guards findPlayer: GCG files write nicks in any case.
    GameRecord record;
    record.players = {Player{"Ann", ""}, Player{"bob_2", ""}};
    EXPECT_EQ(record.findPlayer("ann"), 0);
    EXPECT_EQ(record.findPlayer("BOB_2"), 1);
    EXPECT_EQ(record.findPlayer("Cid"), -1);
}

}  // namespace

}  // namespace motrane
