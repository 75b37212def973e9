// motrane-cli duplicate: the game of tops printed so that anyone can rebuild every board, the
// player's answers beside the tops, and the errors that stop it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "LiteralSolver.h"
#include "TestLists.h"
#include "lexicon/LetterValues.h"
#include "solver/DuplicateRules.h"

namespace motrane::test {

namespace {

std::string smallDir() { return std::string(MOTRANE_TEST_DATA) + "/solver-small"; }

std::string duplicate(const std::string& list, const std::string& more)
{
    return "duplicate --dir " + shellQuote(smallDir()) + " --list " + list + " " + more;
}

// A file of this test's own, removed when it ends.
struct TempFile {
    std::string path;
    explicit TempFile(const std::string& name, const std::string& text = "")
        : path("/tmp/motrane-duplicate-test-" + std::to_string(::getpid()) + "-" + name)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    ~TempFile() { std::remove(path.c_str()); }
};

struct Replay {
    const char* list;
    const char* seed;
};

void PrintTo(const Replay& r, std::ostream* out) { *out << r.list << " " << r.seed; }

class DuplicateOutput : public ::testing::TestWithParam<Replay> {};

TEST_P(DuplicateOutput, RebuildsEveryBoardFromTheLinesPrinted)
{
    // Guards what an outsider reads: every rack meets the rule of its turn (rejected ones break
    // it), holds the tiles kept from the last turn, lays the top's new tiles (blanks in lower
    // case), the top scores its points on the board rebuilt from the lines, and totals add up.
    const Replay& r = GetParam();
    const CliRun run = runCli(duplicate(r.list, std::string("--seed ") + r.seed));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_GT(out.size(), 10u);
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallDir(), r.list));
    LiteralSolver literal(lists, LiteralSolver::WordCheck::Hashed);
    const Language language = listLanguage(r.list);
    Board board;
    std::string kept;
    bool rejected = false;
    int turn = 0, total = 0, rejections = 0;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        SCOPED_TRACE(out[i]);
        const auto f = fields(out[i]);
        if (f[0] == "reject") {
            ASSERT_EQ(f.size(), 2u);
            EXPECT_FALSE(meetsVowelConsonantRule(f[1], turn + 1));
            if (!rejected) {
                EXPECT_EQ(f[1].substr(0, kept.size()), kept);
            }
            rejected = true;
            ++rejections;
            continue;
        }
        ASSERT_EQ(f.size(), 8u);
        EXPECT_EQ(f[0], std::to_string(++turn));
        const std::string rack = f[1];
        EXPECT_TRUE(meetsVowelConsonantRule(rack, turn)) << rack;
        if (!rejected) {
            EXPECT_EQ(rack.substr(0, kept.size()), kept);
        }
        rejected = false;
        if (f[2] == "-") {
            EXPECT_EQ(i + 2, out.size()) << "a rack that plays nothing ends the game";
            break;
        }
        const std::string laid = f[2];
        const int y = f[3][0] - 'A' + 1;
        const int x = std::stoi(f[4]);
        const char dir = f[5][0];
        const int points = std::stoi(f[6]);
        const auto literalPoints = literal.points(board, laid, x, y, dir, language);
        ASSERT_TRUE(literalPoints);
        EXPECT_EQ(*literalPoints, points);
        total += points;
        EXPECT_EQ(f[7], std::to_string(total));
        std::string left = rack;
        for (std::size_t k = 0; k < laid.size(); ++k) {
            const int cx = dir == 'H' ? x + static_cast<int>(k) : x;
            const int cy = dir == 'H' ? y : y + static_cast<int>(k);
            if (!board.isEmpty(cx, cy))
                continue;
            const bool blank = laid[k] >= 'a';
            const char tile = blank ? '?' : laid[k];
            const auto at = left.find(tile);
            ASSERT_NE(at, std::string::npos) << "the rack has no " << tile << " for " << laid;
            left.erase(at, 1);
            board.poser(cx, cy, blank ? static_cast<char>(laid[k] - 'a' + 'A') : laid[k], blank);
        }
        kept = left;
    }
    EXPECT_EQ(out.back(), "end\t" + std::to_string(total));
    EXPECT_EQ(runCli(duplicate(r.list, std::string("--seed ") + r.seed)).out, run.out);
    RecordProperty("rejections", rejections);
}

INSTANTIATE_TEST_SUITE_P(Games, DuplicateOutput,
                         ::testing::Values(Replay{"ODS", "159"}, Replay{"SOW", "57"}, Replay{"SOW", "18446744073709551615"}));

TEST(DuplicateCommand, RackThatPlaysNothingIsTheLastTurn)
{
    // Guards the end by a rack with no move: the turn prints "-" for the move and 0 points, then the
    // end; with --check the answer columns say so.
    const std::string dir = std::string(MOTRANE_TEST_DATA) + "/solver-cli";  // no move can be made with its TWL
    const CliRun run = runCli("duplicate --dir " + shellQuote(dir) + " --list TWL --seed 5");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 2u);
    const auto turn = fields(out[0]);
    ASSERT_EQ(turn.size(), 8u);
    EXPECT_EQ(turn[0], "1");
    EXPECT_EQ(turn[1].size(), 7u);
    EXPECT_EQ(out[0].substr(turn[0].size() + turn[1].size() + 2), "-\t-\t-\t-\t0\t0");
    EXPECT_EQ(out[1], "end\t0");
    const TempFile answers("no-move", "-\n");
    const auto checked = lines(runCli("duplicate --dir " + shellQuote(dir) + " --list TWL --seed 5 --check " +
                                      shellQuote(answers.path)).out);
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(fields(checked[0]).back(), "no move");
    EXPECT_EQ(checked[1], "end\t0\t0\t-\t0");
}

TEST(DuplicateCommand, OtherNumbersPlayOtherGames)
{
    // Guards the seed: it chooses the game.
    const std::string a = runCli(duplicate("SOW", "--seed 1")).out;
    EXPECT_NE(a, runCli(duplicate("SOW", "--seed 2")).out);
    EXPECT_NE(a, runCli(duplicate("ODS", "--seed 1")).out);
}

TEST(DuplicateCommand, CheckPrintsEachAnswerBesideTheTopAndTheTotals)
{
    // Guards --check: per turn the answer as read, its points, the player's total and what it came
    // to (top, valid, pass, refused with the reason); the end line adds the player's total, the
    // percentage of the tops and the number of tops found.
    const auto tops = lines(runCli(duplicate("ODS", "--seed 4")).out);
    ASSERT_GT(tops.size(), 3u);
    const auto first = fields(tops[0]);
    ASSERT_EQ(first.size(), 8u);
    const std::string top = first[2] + " " + first[3] + " " + first[4] + " " + first[5];
    const TempFile answers("answers", top + "\r\n-\nZZZZZZ A 1 H\nH8=A H9=?\n");
    const CliRun run = runCli(duplicate("ODS", "--seed 4 --check " + shellQuote(answers.path)));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    std::vector<std::vector<std::string>> turns;
    for (const std::string& line : out) {
        if (line.rfind("reject", 0) != 0 && line.rfind("end", 0) != 0)
            turns.push_back(fields(line));
    }
    ASSERT_GE(turns.size(), 5u);
    for (const auto& t : turns)
        ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(turns[0][8], top);
    EXPECT_EQ(turns[0][9], first[6]);
    EXPECT_EQ(turns[0][11], "top");
    EXPECT_EQ(turns[1][8], "-");
    EXPECT_EQ(turns[1][11], "pass");
    EXPECT_EQ(turns[2][9], "0");
    EXPECT_EQ(turns[2][11].rfind("refused: ", 0), 0u) << turns[2][11];
    EXPECT_EQ(turns[3][8], "H8=A H9=?");
    EXPECT_EQ(turns[3][11].rfind("refused: ", 0), 0u) << turns[3][11];
    EXPECT_EQ(turns[4][11], "pass");  // no answer left: a pass
    for (const auto& t : turns)
        EXPECT_EQ(t[10], first[6]);  // only the first turn scored
    const auto end = fields(out.back());
    ASSERT_EQ(end.size(), 5u);
    EXPECT_EQ(end[0], "end");
    EXPECT_EQ(end[2], first[6]);
    const int permille = std::stoi(first[6]) * 1000 / std::stoi(end[1]);
    EXPECT_EQ(end[3], std::to_string(permille / 10) + "." + std::to_string(permille % 10));
    EXPECT_EQ(end[4], "1");
    EXPECT_NE(run.err.find("were passes"), std::string::npos) << run.err;
    // The tops are the same as in the game of tops alone.
    EXPECT_EQ(fields(out[0]).at(2), first[2]);
}

TEST(DuplicateCommand, RefusedAnswersSayWhy)
{
    // Guards the reasons as the command line writes them.
    const TempFile answers("reasons", "ZZZZZZ H 8 H\n");
    const CliRun run = runCli(duplicate("SOW", "--seed 3 --check " + shellQuote(answers.path)));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto turn = fields(lines(run.out).at(0).rfind("reject", 0) == 0 ? lines(run.out).at(1) : lines(run.out).at(0));
    ASSERT_EQ(turn.size(), 12u);
    EXPECT_TRUE(turn[11] == "refused: no Z left on the rack" || turn[11] == "refused: ZZZZZZ is not in the word list")
        << turn[11];
}

TEST(DuplicateCommand, SavedGameLoadsToTheSameRecord)
{
    // Guards --save and --load: the game file holds the number and the answers; loading it plays
    // the game again and prints the same record.
    const TempFile answers("save-answers", "-\nQI H 8 H\n");
    const TempFile saved("saved.mtd");
    const CliRun run = runCli(duplicate("SOW", "--seed 12 --check " + shellQuote(answers.path) + " --save " +
                                                   shellQuote(saved.path)));
    ASSERT_EQ(run.status, 0) << run.err;
    const CliRun loaded = runCli("duplicate --dir " + shellQuote(smallDir()) + " --load " + shellQuote(saved.path));
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.out, run.out);
    std::ifstream in(saved.path);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "Motrane duplicate game 1");
}

TEST(DuplicateCommand, GcgFileHoldsTheTopsAndReplaysWithTheSamePoints)
{
    // Guards --gcg: the tops as the moves of one player, each turn's answer as a note; replayed by
    // motrane-cli gcg, every top's points agree with our scoring, blanks where the top laid them.
    const TempFile answers("gcg-answers", "-\nZZZZZZ A 1 H\n");
    const TempFile gcg("duplicate.gcg");
    const CliRun run = runCli(duplicate("SOW", "--seed 57 --check " + shellQuote(answers.path) + " --gcg " +
                                                   shellQuote(gcg.path)));
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(gcg.path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("#lexicon SOWPODS\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#note answer - +0 pass\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#note answer ZZZZZZ A 1 H +0 refused: "), std::string::npos) << text;
    const CliRun replay = runCli("gcg " + shellQuote(gcg.path) + " --list SOW");
    EXPECT_EQ(replay.status, 0) << replay.err;
    const auto out = lines(run.out);
    int turns = 0;
    for (const std::string& line : out)
        turns += line.rfind("reject", 0) != 0 && line.rfind("end", 0) != 0;
    EXPECT_EQ(static_cast<int>(lines(replay.out).size()), turns + 15) << replay.out;  // a line a move, then the board
}

struct BadRun {
    const char* name;
    const char* arguments;  // after duplicate --dir
    const char* file;       // written as FILE when not null
    const char* message;    // part of what stderr says
};

void PrintTo(const BadRun& b, std::ostream* out) { *out << b.name; }

class DuplicateErrors : public ::testing::TestWithParam<BadRun> {};

TEST_P(DuplicateErrors, StopWithAMessageAndStatusTwo)
{
    // Guards bad input: a seed that is not a number, no seed, a missing or malformed answer file,
    // an unknown list, a file that is not a saved game.
    const BadRun& b = GetParam();
    const TempFile file("bad", b.file ? b.file : "");
    std::string arguments = b.arguments;
    const auto at = arguments.find("FILE");
    if (at != std::string::npos)
        arguments.replace(at, 4, shellQuote(b.file ? file.path : file.path + ".missing"));
    const CliRun run = runCli("duplicate --dir " + shellQuote(smallDir()) + " " + arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(b.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DuplicateErrors,
    ::testing::Values(BadRun{"SeedNotANumber", "--list ODS --seed 12x", nullptr, "--seed takes a whole number"},
                      BadRun{"NegativeSeed", "--list ODS --seed -1", nullptr, "--seed takes a whole number"},
                      BadRun{"NoSeed", "--list ODS", nullptr, "--seed N is required"},
                      BadRun{"UnknownList", "--list XYZ --seed 1", nullptr, "unknown word list"},
                      BadRun{"MissingAnswers", "--list SOW --seed 1 --check FILE", nullptr, "does not exist"},
                      BadRun{"MalformedAnswer", "--list SOW --seed 1 --check FILE", "-\nQI H 8\n", "line 2: expected WORD ROW COL DIR"},
                      BadRun{"BadRow", "--list SOW --seed 1 --check FILE", "QI Z 8 H\n", "line 1: the row 'Z'"},
                      BadRun{"EmptyLine", "--list SOW --seed 1 --check FILE", "-\n\n-\n", "line 2: no move"},
                      BadRun{"NotASavedGame", "--load FILE", "hello\n", "not a Motrane duplicate game"},
                      BadRun{"LoadWithASeed", "--load FILE --seed 3", "x", "--load takes the list"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace motrane::test
