// motrane-cli find, run as a player would run it, on the small lists of tests/data/mini.
#include <string>

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "ScratchFolder.h"

namespace motrane::test {

namespace {

std::string find(const std::string& arguments) { return "find --dir " + shellQuote(miniDir()) + " " + arguments; }

// Every query runs against the mini lists' folder, quoted for the shell, so each table row gives
// only --list and its options; the string is the command line that runCli runs.
struct Listing {
    const char* what;  // the rule guarded
    std::string arguments;
    std::string out;
};

// gtest prints a parameter through the PrintTo found for its type. This one shows only the rule,
// so a failing row is named by what it guards rather than by its bytes.
void PrintTo(const Listing& l, std::ostream* out) { *out << l.what; }

class FindLists : public ::testing::TestWithParam<Listing> {};

// The order every row pins is longer words first, then higher points first within a length, then
// list order for equal points, as with ASTRE, RATES and TARES at 5 each.
TEST_P(FindLists, OneLinePerWordLongestTabFirstThenTheTotals)
{
    // Guards the output format and the query options, each row of the table one rule.
    const Listing& l = GetParam();
    const CliRun run = runCli(find(l.arguments));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, l.out);
    EXPECT_EQ(run.err, "");
}

// Case names are built from the index because the rule strings hold spaces, which gtest does not
// accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Queries, FindLists,
    ::testing::Values(
        Listing{"small letters are read as capitals, equal scores keep list order",
                "--list ODS --rack aeirst",
                "5\tASTRE\t5\n5\tRATES\t5\n5\tTARES\t5\n3\tAIE\t3\n3\tEST\t3\ntotal\t5\tASTRE\t5\n"},
        Listing{"English values, a joker for what the rack lacks, each tab highest score first",
                "--list SOW --rack beat --jokers 1",
                "5\tABATE\t7\n4\tBEAT\t6\n4\tBETA\t6\n3\tACT\t5\n3\tBAT\t5\n3\tCAT\t5\n3\tTAB\t5\n"
                "2\tAB\t4\n2\tBA\t4\n2\tAD\t3\n2\tAA\t2\n2\tAE\t2\n2\tAT\t2\n2\tTA\t2\ntotal\t14\tABATE\t7\n"},
        Listing{"an imposed letter from the start joins the pool", "--list ODS --rack ERST --jokers 1 --letter1 a --pos1 start:1",
                "5\tASTRE\t5\n3\tAIE\t3\n2\tAH\t5\n2\tAA\t2\ntotal\t4\tASTRE\t5\n"},
        Listing{"two imposed letters, one from the end", "--list ODS --rack RT --jokers 1 --letter1 E --pos1 end:1 --letter2 S",
                "5\tASTRE\t5\n5\tTERSE\t5\ntotal\t2\tASTRE\t5\n"},
        Listing{"a sequence from the end", "--list ODS --rack ze --seq BRES --seqpos end:1",
                "6\tZEBRES\t17\ntotal\t1\tZEBRES\t17\n"},
        Listing{"a sequence anywhere", "--list ODS --rack rat --seq ES",
                "5\tRATES\t5\n5\tTARES\t5\n3\tEST\t3\ntotal\t3\tRATES\t5\n"},
        Listing{"longest words stop after the first length that yields", "--list ODS --rack aeirst --length longest",
                "5\tASTRE\t5\n5\tRATES\t5\n5\tTARES\t5\ntotal\t3\tASTRE\t5\n"},
        Listing{"words of exactly N letters, whatever the rack holds", "--list TWL --rack Q --jokers 1 --length 2",
                "2\tQI\t11\ntotal\t1\tQI\t11\n"},
        Listing{"pasted digits, spaces and accents match nothing but count for the length",
                "--list TWL --rack " + shellQuote("a1 \xC3\xA9") + " --jokers 1",
                "2\tAB\t4\n2\tBA\t4\n2\tAD\t3\n2\tAA\t2\n2\tAE\t2\n2\tAT\t2\n2\tTA\t2\ntotal\t7\tAB\t4\n"},
        Listing{"a position beyond every word finds nothing", "--list ODS --rack s --jokers 2 --letter1 E --pos1 end:15",
                "total\t0\t\t0\n"},
        Listing{"a sequence of fifteen letters searches nothing",
                "--list ODS --rack abcdefghijklmno --seq ABCDEFGHIJKLMNO --seqpos start:1", "total\t0\t\t0\n"},
        Listing{"a sequence longer than the rack can hold in any listed word",
                "--list SOW --rack a --seq COLOUREDS --seqpos end:3", "total\t0\t\t0\n"},
        Listing{"words of fifteen letters where that list is empty", "--list ODS --rack zebres --length 15",
                "total\t0\t\t0\n"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// what names the rule and is all that PrintTo prints.
struct Refusal {
    const char* what;
    std::string arguments;
    std::string message;  // part of what stderr must say
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.what; }

class FindRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(FindRefuses, WithStatusTwoAndAMessage)
{
    // Guards the refusals: an empty query answers as the window does, bad arguments are named.
    const Refusal& r = GetParam();
    const CliRun run = runCli(find(r.arguments));
    // A refusal is status 2 with stdout left empty, so no partial listing may come before the
    // message.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
}

// The first two rows match the message with its leading space and final newline, so it must end a
// line of stderr. The others need only the option's name, or the stray word, somewhere in stderr.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FindRefuses,
    ::testing::Values(
        Refusal{"no rack letter and no joker", "--list ODS", " Enter the letters you get on the rack.\n"},
        Refusal{"imposed letters alone", "--list ODS --rack '' --letter1 A --seq ER --jokers 0",
                " Enter the letters you get on the rack.\n"},
        Refusal{"three jokers", "--list ODS --rack A --jokers 3", "--jokers"},
        Refusal{"jokers not a number", "--list ODS --rack A --jokers one", "--jokers"},
        Refusal{"two letters for one imposed letter", "--list ODS --rack A --letter1 AB", "--letter1"},
        Refusal{"unknown placement", "--list ODS --rack A --pos1 middle", "--pos1"},
        Refusal{"position zero", "--list ODS --rack A --pos2 start:0", "--pos2"},
        Refusal{"position sixteen", "--list ODS --rack A --seqpos end:16", "--seqpos"},
        Refusal{"position missing", "--list ODS --rack A --seqpos start:", "--seqpos"},
        Refusal{"sixteen rack letters", "--list ODS --rack ABCDEFGHIJKLMNOP", "--rack"},
        Refusal{"sixteen sequence letters", "--list ODS --rack A --seq ABCDEFGHIJKLMNOP", "--seq"},
        Refusal{"length sixteen", "--list ODS --rack A --length 16", "--length"},
        Refusal{"length not a number", "--list ODS --rack A --length many", "--length"},
        Refusal{"unknown option", "--list ODS --rack A --colour red", "unknown option --colour"},
        Refusal{"stray argument", "--list ODS --rack A ZEBU", "unexpected argument 'ZEBU'"},
        Refusal{"no list", "--rack A", "--list"},
        Refusal{"unknown list", "--list XYZ --rack A", "unknown word list"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(FindCommand, LinesThatAreNoWordsNeverMatchNorHideTheNextWord)
{
    // Past bug: a line with a NUL, in lower case or of another length was listed by find (AB<NUL>DE
    // for ABDE and a joker), and CAT in the four-letter file hid the word CAT after it. The
    // three commands agree: such lines are no words.
    ScratchFolder folder;
    // Every length file from 2 to 15 is made first, empty, since the list is read from all of them
    // and a missing one stops the loading, as the dico2.txt test below shows. Four of them are
    // then overwritten.
    for (int n = 2; n <= 15; ++n)
        folder.write("Dicos/SOW/dico" + std::to_string(n) + ".txt", "");
    // Of ab and AB only the capital line is a word, so find lists AB once.
    folder.write("Dicos/SOW/dico2.txt", "ab\nAB\n");
    folder.write("Dicos/SOW/dico3.txt", "CAT\ncat\n");
    // The four-letter file holds three-letter CAT and DOG. Neither is a four-letter word, and DOG
    // is nowhere else, so check refuses it below.
    folder.write("Dicos/SOW/dico4.txt", "ACTS\nBADE\nCAT\nDOG\n");
    // The length 6 is given so the string keeps the NUL; built from the literal alone it would
    // stop after AB.
    folder.write("Dicos/SOW/dico5.txt", std::string("AB\0DE\n", 6));
    const std::string dir = "--dir " + shellQuote(folder.path().string()) + " --list SOW ";
    struct Case {
        std::string arguments;
        int status;
        std::string out;
    };
    // Traced: ACT with a joker gives ACTS, CAT and AB, but not BADE, which needs B, D and E. ABDE
    // with a joker gives BADE and AB, but not the NUL line. The lower-case rack cat still finds
    // the one CAT. check answers status 1 and refused for DOG.
    const Case cases[] = {
        {"find " + dir + "--rack ACT --jokers 1", 0, "4\tACTS\t6\n3\tCAT\t5\n2\tAB\t4\ntotal\t3\tACTS\t6\n"},
        {"find " + dir + "--rack ABDE --jokers 1", 0, "4\tBADE\t7\n2\tAB\t4\ntotal\t2\tBADE\t7\n"},
        {"find " + dir + "--rack cat --length 3", 0, "3\tCAT\t5\ntotal\t1\tCAT\t5\n"},
        {"check " + dir + "cat", 0, "accepted\n"},
        {"check " + dir + "ab", 0, "accepted\n"},
        {"check " + dir + "dog", 1, "refused\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
    // The line AB<NUL>DE of the five-letter file is no word; BADE is.
    const CliRun solved = runCli("solve " + dir + "--rack ABDE");
    EXPECT_EQ(solved.status, 0) << solved.err;
    // The NUL line must not appear in solve's rows either, so it is again searched for with its
    // explicit length of 5.
    EXPECT_EQ(solved.out.find(std::string("AB\0DE", 5)), std::string::npos);
    EXPECT_NE(solved.out.find("BADE\t"), std::string::npos) << solved.out;
}

TEST(FindCommand, MissingWordListFilesAreNamed)
{
    // Guards the loading failure: the file that could not be read, status 2.
    const CliRun run = runCli("find --dir /nonexistent-motrane --list ODS --rack A");
    // There is no Dicos under this folder, so loading fails, and the message must name dico2.txt,
    // the file of the shortest words.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("dico2.txt"), std::string::npos) << run.err;
}

TEST(CliHelp, ProgramAndEveryCommandPrintTheirUsage)
{
    // Guards --help: the usage on stdout with status 0, for the program and for each command.
    struct Row {
        const char* arguments;
        const char* usage;
    };
    // find --list ODS -h checks that -h after other options still gives the usage and status 0
    // rather than a search.
    const Row rows[] = {
        {"--help", "usage: motrane-cli <command>"},
        {"-h", "usage: motrane-cli <command>"},
        {"find --help", "usage: motrane-cli find [--dir DIR] --list ODS|SOW|TWL [--rack LETTERS]"},
        {"find --list ODS -h", "usage: motrane-cli find"},
        {"check --help", "usage: motrane-cli check [--dir DIR] --list ODS|SOW|TWL WORD"},
        {"solve --help", "usage: motrane-cli solve"},
        {"autoplay --help", "usage: motrane-cli autoplay"},
    };
    for (const Row& row : rows) {
        const CliRun run = runCli(row.arguments);
        EXPECT_EQ(run.status, 0) << row.arguments;
        // rfind from position 0 can only match at 0, so this checks that stdout starts with the
        // usage.
        EXPECT_EQ(run.out.rfind(row.usage, 0), 0u) << row.arguments << ": " << run.out;
        EXPECT_EQ(run.err, "") << row.arguments;
    }
    const CliRun overview = runCli("--help");
    // The program's usage must name each command as two spaces, the name, then a space.
    for (const char* command : {"check", "find", "solve", "autoplay"})
        EXPECT_NE(overview.out.find(std::string("  ") + command + " "), std::string::npos) << command;
}

}  // namespace

}  // namespace motrane::test
