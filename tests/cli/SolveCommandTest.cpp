// motrane-cli solve, run as a player would run it, on the small lists of tests/data/solver-cli.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "CliRunner.h"
#include "ScratchFolder.h"

namespace motrane::test {

namespace {

std::string fixtureDir() { return std::string(MOTRANE_TEST_DATA) + "/solver-cli"; }

std::string solve(const std::string& arguments)
{
    return "solve --dir " + shellQuote(fixtureDir()) + " " + arguments;
}

TEST(SolveCommand, EmptyBoardPrintsTheOpeningRowsTabSeparated)
{
    // Guards the output format: WORD ROW COL DIR LEN PTS per row, in the list's final order.
    const CliRun run = runCli(solve("--list ODS --rack zebre"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ZEBRE\tH\t4\tH\t5\t52\nZEBRE\tD\t8\tV\t5\t52\n");
    EXPECT_EQ(run.err, "");
}

TEST(SolveCommand, BoardFileAndLengthChoiceAreRead)
{
    // Guards --board and --length: the position of a saved game, lengths filtered as asked.
    const std::string board = "--board " + shellQuote(fixtureDir() + "/boards/t-on-c3.mtp");
    CliRun run = runCli(solve("--list ODS " + board + " --rack JEU"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "JEU\tB\t2\tH\t3\t22\nJEU\tB\t2\tV\t3\t22\nET\tC\t2\tH\t2\t2\nET\tB\t3\tV\t2\t2\n");
    run = runCli(solve("--list ODS " + board + " --rack JEU --length 2"));
    EXPECT_EQ(run.out, "ET\tC\t2\tH\t2\t2\nET\tB\t3\tV\t2\t2\n");
    run = runCli(solve("--list ODS " + board + " --rack JEU --length 3-5"));
    EXPECT_EQ(run.out, "JEU\tB\t2\tH\t3\t22\nJEU\tB\t2\tV\t3\t22\n");
    run = runCli(solve("--list ODS " + board + " --rack JEU --length longest"));
    EXPECT_EQ(run.out, "JEU\tB\t2\tH\t3\t22\nJEU\tB\t2\tV\t3\t22\nET\tC\t2\tH\t2\t2\nET\tB\t3\tV\t2\t2\n");
}

TEST(SolveCommand, EnglishListsUseEnglishLetterValues)
{
    // Guards the language of the letter values: SOW scores K at 5 (French would give 10).
    const CliRun run = runCli(solve("--list SOW --rack " + shellQuote("KAAS ")));
    EXPECT_EQ(run.status, 0) << run.err;
    // AH and HA take the blank for their H and score 1 x 2.
    EXPECT_EQ(run.out, "KAKAS\tH\t4\tH\t5\t26\nKAKAS\tD\t8\tV\t5\t26\nAH\tH\t8\tH\t2\t2\nAH\tH\t8\tV\t2\t2\n"
                       "HA\tH\t8\tH\t2\t2\nHA\tH\t8\tV\t2\t2\n");
}

// Lists of one file per length in a scratch folder: `lines` for the files named, empty files else.
void writeLists(const ScratchFolder& folder, const std::string& list, const std::vector<std::pair<int, std::string>>& files)
{
    for (int n = 2; n <= 15; ++n)
        folder.write("Dicos/" + list + "/dico" + std::to_string(n) + ".txt", "");
    for (const auto& [n, text] : files)
        folder.write("Dicos/" + list + "/dico" + std::to_string(n) + ".txt", text);
}

void makeOld(const std::filesystem::path& file, int seconds)
{
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

TEST(SolveCommand, TemporaryFilesThatAKilledRunLeftBesideTheListAreRemoved)
{
    // Past bug: every run killed while it wrote the index image left a 13 MB temporary file for
    // good. A later solve removes the writer's leftovers older than ten minutes, and nothing else.
    ScratchFolder folder;
    writeLists(folder, "SOW", {{3, "CAT\n"}});
    const std::filesystem::path old = folder.write("Dicos/SOW/.Motrane_index.bin.tmp-a1b2c3d4", "half an image");
    const std::filesystem::path young = folder.write("Dicos/SOW/.Motrane_index.bin.tmp-e5f6g7h8", "being written");
    const std::filesystem::path player = folder.write("Dicos/SOW/notes.tmp-i9j0k1l2", "the player's");
    makeOld(old, 3600);
    makeOld(player, 3600);
    const CliRun run = runCli("solve --dir " + shellQuote(folder.path().string()) + " --list SOW --rack ACT");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 4), "CAT\t");
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(young));
    EXPECT_TRUE(std::filesystem::exists(player));
    EXPECT_TRUE(std::filesystem::exists(folder.file("Dicos/SOW/Motrane_index.bin")));
}

TEST(SolveCommand, ARackOfFullStopsOnlyIsSearchedAndFindsNothing)
{
    // Full stops are tiles worth nothing: the search runs, finds no word and ends normally.
    const CliRun run = runCli(solve("--list ODS --rack '...'"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

struct Refusal {
    const char* what;
    std::string arguments;
    std::string message;  // part of what stderr must say
};

class SolveRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(SolveRefuses, WithStatusTwoAndAMessage)
{
    // Guards the refusals: no letter, too many tiles or blanks, bad lengths, bad or missing board files.
    const Refusal& r = GetParam();
    const CliRun run = runCli(solve(r.arguments));
    EXPECT_EQ(run.status, 2) << r.what;
    EXPECT_EQ(run.out, "") << r.what;
    EXPECT_NE(run.err.find(r.message), std::string::npos) << r.what << ": " << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SolveRefuses,
    ::testing::Values(
        Refusal{"blanks only", "--list ODS --rack '  '", "Please type some letters for search."},
        Refusal{"empty rack", "--list ODS --rack ''", "Please type some letters for search."},
        Refusal{"eight tiles", "--list ODS --rack ABCDEFGH", "at most 7 tiles"},
        Refusal{"three blanks", "--list ODS --rack 'A   '", "at most two blanks"},
        Refusal{"digit", "--list ODS --rack AB3", "letters, spaces for blanks and full stops"},
        Refusal{"length too long", "--list ODS --rack AB --length 16", "--length"},
        Refusal{"length not a number", "--list ODS --rack AB --length some", "--length"},
        Refusal{"bad square", "--list ODS --rack AB --board " + std::string(MOTRANE_TEST_DATA) + "/solver-cli/boards/bad-square.mtp",
                "line 3, column 5"},
        Refusal{"short file", "--list ODS --rack AB --board " + std::string(MOTRANE_TEST_DATA) + "/solver-cli/boards/short.mtp",
                "line 10, column 1"},
        Refusal{"missing file", "--list ODS --rack AB --board /nonexistent/game.mtp", "does not exist"},
        Refusal{"no rack", "--list ODS", "usage"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace

}  // namespace motrane::test
