// motrane-cli endgame, run as a player would run it, on the endgame of tests/data/endgame-cli: a
// board of the English set whose only open word is AT on row L, the word list AT, TA, QAT, the
// side to move holding Q and the other Z, which no word takes.
#include <string>

#include <gtest/gtest.h>

#include "CliRunner.h"

namespace motrane::test {

namespace {

std::string fixtureDir() { return std::string(MOTRANE_TEST_DATA) + "/endgame-cli"; }

std::string endgame(const std::string& arguments, const std::string& board = "endgame.mtp")
{
    return "endgame --dir " + shellQuote(fixtureDir()) + " --list SOW --board " +
           shellQuote(fixtureDir() + "/boards/" + board) + " " + arguments;
}

TEST(EndgameCommand, PrintsTheBestMoveItsValueAndTheBestLine)
{
    // Guards the output format and the going-out rule: QAT plays the rack out, so the value is its
    // points plus twice the Z (10) left on the other rack; the line is that one move.
    const CliRun run = runCli(endgame("--rack Q --other Z"));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 2u) << run.out;
    const auto best = fields(out[0]);
    ASSERT_EQ(best.size(), 8u);
    EXPECT_EQ(best[0], "best");
    EXPECT_EQ(best[1], "QAT");
    EXPECT_EQ(best[2], "L");
    EXPECT_EQ(best[3], "7");
    EXPECT_EQ(best[4], "H");
    EXPECT_EQ(std::stoi(best[6]), std::stoi(best[5]) + 20);
    EXPECT_EQ(best[7], "complete");
    const auto line = fields(out[1]);
    ASSERT_EQ(line.size(), 9u);
    EXPECT_EQ(line[0], "line");
    EXPECT_EQ(line[1], "1");
    EXPECT_EQ(line[2], "1");
    EXPECT_EQ(line[3], "QAT");
    EXPECT_EQ(line[7], best[5]);
    EXPECT_EQ(line[8], "Q");
    EXPECT_EQ(run.err, "");
}

TEST(EndgameCommand, OtherRackDefaultsToTheUnseenTilesAndScoresGiveTheFinalScores)
{
    // Guards --other's default (the set less the board and the rack) and --scores: the player who
    // goes out gains the other's tiles, which the other loses.
    const CliRun given = runCli(endgame("--rack Q --other Z --scores 300,310"));
    const CliRun unseen = runCli(endgame("--rack Q --scores 300,310"));
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(unseen.out, given.out);
    const auto out = lines(given.out);
    ASSERT_EQ(out.size(), 4u) << given.out;
    const int points = std::stoi(fields(out[0])[5]);
    EXPECT_EQ(out[2], "scores\t300\t310");
    EXPECT_EQ(out[3], "final\t" + std::to_string(300 + points + 10) + "\t300");
}

struct BadInput {
    const char* name;
    const char* arguments;
    const char* board;
    const char* message;
};

class EndgameCommandBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(EndgameCommandBadInput, IsRefusedWithAClearMessageAndNoSearch)
{
    // Guards the checks made before any search: each bad input exits 2, prints nothing on
    // standard output and says what is wrong.
    const BadInput bad = GetParam();
    const CliRun run = runCli(endgame(bad.arguments, bad.board));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndgameCommandBadInput,
    ::testing::Values(
        BadInput{"MoreOfALetterThanTheSet", "--rack QQ --other Z", "endgame.mtp", "more Qs than the list's tile set (1)"},
        BadInput{"OtherRackBeyondTheSet", "--rack Q --other ZZ", "endgame.mtp", "more Zs than the list's tile set (1)"},
        BadInput{"BoardOfAnotherSet", "--rack Q --other Z", "other-set.mtp", "it is not a board of this list"},
        BadInput{"TilesLeftInTheBag", "--rack Q --other Z", "bag-not-empty.mtp", "the bag is not empty"},
        BadInput{"TooManyUnseenTilesForARack", "--rack Q", "../../solver-cli/boards/t-on-c3.mtp",
                 "the bag is not empty"},
        BadInput{"EmptyRack", "--rack '' --other Z", "endgame.mtp", "the rack of the side to move is empty"},
        BadInput{"NotARack", "--rack Q1 --other Z", "endgame.mtp", "a rack holds letters"},
        BadInput{"FullStopIsNoTileHere", "--rack Q. --other Z", "endgame.mtp", "a rack holds letters"},
        BadInput{"TimeNotANumber", "--rack Q --other Z --time soon", "endgame.mtp", "--time takes a number"},
        BadInput{"ScoresNotTwoNumbers", "--rack Q --other Z --scores 300", "endgame.mtp", "--scores takes two"},
        BadInput{"MissingBoardFile", "--rack Q --other Z", "nowhere.mtp", "nowhere.mtp"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace motrane::test
