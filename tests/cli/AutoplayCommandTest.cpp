// motrane-cli autoplay: one line per turn, the end, then the board as saved.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliRunner.h"

namespace motrane::test {

namespace {

TEST(AutoplayCommand, PrintsTurnsEndAndBoardAndRepeatsWithTheSeed)
{
    // Guards the output of a game: TURN RACK WORD ROW COL DIR PTS TOTAL per turn, totals adding up,
    // "end<TAB>bag empty" (or "no move"), then 15 board lines of 30 characters; the seed fixes the game.
    const std::string args = "autoplay --dir " + shellQuote(std::string(MOTRANE_TEST_DATA) + "/solver-small") +
                             " --list SOW --seed 11";
    const CliRun run = runCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_GT(out.size(), 16u);
    const std::size_t end = out.size() - 16;
    int total = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const auto f = fields(out[i]);
        ASSERT_EQ(f.size(), 8u) << out[i];
        EXPECT_EQ(f[0], std::to_string(i + 1));
        if (!f[2].empty())
            total += std::stoi(f[6]);
        EXPECT_EQ(f[7], std::to_string(total)) << out[i];
    }
    const auto first = fields(out[0]);
    EXPECT_EQ(first[3], "H");  // the opening goes across row H
    EXPECT_EQ(first[5], "H");
    EXPECT_TRUE(out[end] == "end\tbag empty" || out[end] == "end\tno move") << out[end];
    for (std::size_t i = end + 1; i < out.size(); ++i)
        EXPECT_EQ(out[i].size(), 30u) << out[i];
    EXPECT_EQ(runCli(args).out, run.out);
}

TEST(AutoplayCommand, GameWithNoPossibleMoveEndsAfterItsFirstTurn)
{
    // Guards the end of a game that could only repeat the same fruitless turn.
    const CliRun run = runCli("autoplay --dir " + shellQuote(std::string(MOTRANE_TEST_DATA) + "/solver-cli") +
                              " --list TWL --seed 3");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 17u);
    const auto turn = fields(out[0]);
    ASSERT_EQ(turn.size(), 8u);
    EXPECT_EQ(turn[0], "1");
    EXPECT_EQ(turn[1].size(), 7u);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(turn[i], "");
    EXPECT_EQ(turn[7], "0");
    EXPECT_EQ(out[1], "end\tno move");
    EXPECT_EQ(out[2], ". . . . . . . . . . . . . . . ");
}

TEST(AutoplayCommand, RefusesABadSeed)
{
    // Guards the seed option: a whole number only.
    const CliRun run = runCli("autoplay --dir " + shellQuote(std::string(MOTRANE_TEST_DATA) + "/solver-cli") +
                              " --list TWL --seed twelve");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--seed"), std::string::npos);
}

}  // namespace

}  // namespace motrane::test
