// motrane-cli gcg: a GCG file replayed, one line per move with the file's points and ours, the
// final board, and the exit status saying whether all agree; autoplay --gcg writes a game that
// reads back the same.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "ScratchFolder.h"

namespace motrane::test {

namespace {

std::string toUpper(std::string text)
{
    for (char& c : text)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

std::string gcgFile(const std::string& name) { return shellQuote(std::string(MOTRANE_TEST_DATA) + "/gcg/" + name); }

TEST(GcgCommand, PrintsEveryMoveThenTheFinalBoardAndAgrees)
{
    // Guards the output: TURN PLAYER POSITION WORD FILE_POINTS OUR_POINTS a move, GCG's position
    // for a play and the move's own token otherwise, then the board; status 0 when all agree.
    const CliRun run = runCli("gcg " + gcgFile("short-game.gcg"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> expected = {
        "1\tAnn\t8G\tJUKE\t30\t30",        "2\tBob\t-QVVW\t\t0\t0",          "3\tAnn\tI6\tYOKe\t11\t11",
        "4\tBob\t-\t\t0\t0",               "5\tAnn\t9I\teBDS\t10\t10",       "5\tAnn\t--\teBDS\t-10\t-10",
        "6\tBob\t6F\tLEVY\t12\t12",        "6\tBob\t(challenge)\t\t5\t5",    "7\tAnn\tK8\tSTAB\t28\t28",
        "8\tBob\tG8\tJIN\t11\t11",         "9\tAnn\tL10\tRED\t14\t14",       "9\tAnn\t(AIOTU)\t\t10\t10",
        "9\tBob\t(time)\t\t-10\t-10",
    };
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), expected.size() + 15);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(out[i], expected[i]);
    EXPECT_EQ(out[expected.size() + 7], ". . . . . . J U K E S . . . . ");
    EXPECT_EQ(out[expected.size() + 8], ". . . . . . I . E*. T . . . . ");
}

TEST(GcgCommand, ScoresThatDifferGiveStatusOneAndTheirLines)
{
    // Guards the report of differences: the move's line with the file's points and ours, and a
    // total that does not add up; the whole game is still printed.
    const CliRun run = runCli("gcg " + gcgFile("score-does-not-add-up.gcg"));
    EXPECT_EQ(run.status, 1);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 3u + 15u);
    EXPECT_EQ(out[0], "1\tAnn\t8G\tJUKE\t31\t30");
    EXPECT_EQ(out[2], "3\tAnn\t-TTK\t\t0\t0");
    EXPECT_NE(run.err.find("line 3: the file gives 31 points, our scoring 30"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 4: the file's total is 18, its points add up to 16"), std::string::npos) << run.err;
}

TEST(GcgCommand, ListOptionChoosesTheLetterValues)
{
    // Guards --list over #lexicon: the French game scored with English values differs.
    EXPECT_EQ(runCli("gcg " + gcgFile("latin1-game.gcg")).status, 0);
    const CliRun run = runCli("gcg --list SOW " + gcgFile("latin1-game.gcg"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(lines(run.out)[0], "1\tZo\u00e9\t8G\tJUKE\t40\t30");
}

struct Refused {
    const char* arguments;
    const char* message;
};

class GcgCommandRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(GcgCommandRefuses, WithStatusTwoAndTheLine)
{
    // Guards malformed files and bad arguments: nothing on stdout, a message naming the line.
    const Refused& r = GetParam();
    std::string arguments = r.arguments;
    if (const auto at = arguments.find("DATA/"); at != std::string::npos)
        arguments.replace(at, 5, std::string(MOTRANE_TEST_DATA) + "/gcg/");
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, GcgCommandRefuses,
    ::testing::Values(Refused{"gcg DATA/truncated-line.gcg", "truncated-line.gcg: line 4: the move line stops before its points"},
                      Refused{"gcg DATA/bad-position.gcg", "line 4: the position is not a row number and a column letter"},
                      Refused{"gcg DATA/position-off-the-board.gcg", "line 4: the position is off the board"},
                      Refused{"gcg DATA/word-does-not-fit.gcg", "line 4: the word runs past the edge of the board"},
                      Refused{"gcg DATA/word-overlaps-another-tile.gcg", "line 4: the word covers a square that holds another letter"},
                      Refused{"gcg DATA/eight-tiles-on-a-rack.gcg", "line 2: a rack holds at most 7 tiles"},
                      Refused{"gcg DATA/missing.gcg", "does not exist"},
                      Refused{"gcg DATA/", "is a folder"},
                      Refused{"gcg --list XYZ DATA/short-game.gcg", "unknown word list 'XYZ'"},
                      Refused{"gcg", "usage: motrane-cli gcg FILE"}));

TEST(GcgCommand, AutoplayWritesAGameThatReadsBackTheSame)
{
    // Guards autoplay --gcg: the file written replays to every move of the game with our points
    // agreeing, and to the same final board.
    ScratchFolder folder;
    const std::string file = folder.file("game.gcg").string();
    const CliRun play = runCli("autoplay --dir " + shellQuote(std::string(MOTRANE_TEST_DATA) + "/solver-small") +
                               " --list SOW --seed 11 --gcg " + shellQuote(file));
    ASSERT_EQ(play.status, 0) << play.err;
    EXPECT_EQ(folder.read("game.gcg").rfind("#character-encoding UTF-8\n#player1 Motrane Motrane\n#lexicon SOWPODS\n>Motrane: ", 0), 0u);
    const CliRun replay = runCli("gcg " + shellQuote(file));
    ASSERT_EQ(replay.status, 0) << replay.err;
    const auto played = lines(play.out);
    const auto replayed = lines(replay.out);
    ASSERT_GT(played.size(), 16u);
    const std::size_t turns = played.size() - 16;
    ASSERT_EQ(replayed.size(), turns + 15);
    for (std::size_t i = 0; i < turns; ++i) {
        // TURN RACK WORD ROW COL DIR PTS TOTAL
        const auto f = fields(played[i]);
        ASSERT_EQ(f.size(), 8u) << played[i];
        const std::string &turn = f[0], &word = f[2], &row = f[3], &column = f[4], &direction = f[5], &points = f[6];
        std::string expected = turn + "\tMotrane\t";
        if (word.empty()) {
            expected += "-\t\t0\t0";
        } else {
            // GCG: the row's number then the column's letter across, the other way round down.
            const std::string rowNumber = std::to_string(row[0] - 'A' + 1);
            const std::string columnLetter(1, static_cast<char>('A' + std::stoi(column) - 1));
            expected += direction == "H" ? rowNumber + columnLetter : columnLetter + rowNumber;
            expected += '\t';
            const std::string shown = replayed[i].substr(expected.size(), word.size());
            EXPECT_EQ(toUpper(shown), word) << replayed[i];
            expected += shown + '\t' + points + '\t' + points;
        }
        EXPECT_EQ(replayed[i], expected);
    }
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(replayed[turns + i], played[turns + 1 + i]);
}

TEST(GcgCommand, AutoplayReportsAGameFileItCannotWrite)
{
    // Guards the write: a folder that does not exist gives a message and status 2.
    const CliRun run = runCli("autoplay --dir " + shellQuote(std::string(MOTRANE_TEST_DATA) + "/solver-small") +
                              " --list SOW --seed 11 --gcg /nonexistent-folder/game.gcg");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("/nonexistent-folder/game.gcg"), std::string::npos) << run.err;
}

}  // namespace

}  // namespace motrane::test
