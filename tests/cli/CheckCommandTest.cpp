/*
 * Runs motrane-cli check as a separate process over the mini word lists. The tests check its exit
 * status and stdout for accepted words, refused words, words outside 2..15 letters and malformed
 * calls.
 */
#include <gtest/gtest.h>

#include "CliRunner.h"

namespace motrane::test {
namespace {

TEST(CheckCommandTest, checkAnswersOnEachListInCapitals)
{
    // accepted / refused with exit status 0 / 1; the word is put in capitals first.
    struct Row { const char* list; const char* word; int status; const char* out; };
    // TWL accepts COLOR while ODS and SOW refuse it, and SOW accepts colour; the lower-case words
    // show the capitals being applied.
    const Row rows[] = {
        {"ODS", "zebu", 0, "accepted\n"}, {"ODS", "COLOR", 1, "refused\n"},
        {"TWL", "color", 0, "accepted\n"}, {"SOW", "COLOR", 1, "refused\n"},
        {"SOW", "colour", 0, "accepted\n"},
    };
    for (const Row& row : rows) {
        const CliRun run = runCli("check --dir " + shellQuote(miniDir()) + " --list " + row.list + " " + row.word);
        EXPECT_EQ(run.status, row.status) << row.list << ' ' << row.word;
        EXPECT_EQ(run.out, row.out) << row.list << ' ' << row.word;
    }
}

TEST(CheckCommandTest, wordsTheCheckIgnoresAreSaidSoWithStatusTwo)
{
    // Past bug: an empty, one-letter or over-long word printed "refused", though the check ignores it.
    const std::string words[] = {"''", "Q", "ABCDEFGHIJKLMNOP"};
    for (const std::string& word : words) {
        const CliRun run = runCli("check --dir " + shellQuote(miniDir()) + " --list TWL " + word);
        EXPECT_EQ(run.status, 2) << word;
        EXPECT_EQ(run.out, "") << word;
        EXPECT_NE(run.err.find("ignores words of fewer than 2 or more than 15 letters"), std::string::npos)
            << word << ": " << run.err;
    }
}

TEST(CheckCommandTest, badArgumentsExitWithStatusTwoAndAMessage)
{
    // Unknown list, missing files and malformed calls are reported on stderr.
    const std::string dir = shellQuote(miniDir());
    // Each call breaks in one way: an unknown list, no list, no word, two words, an unknown
    // option, a missing folder, an unknown command, or no arguments at all.
    const char* calls[] = {
        "check --dir DIR --list XYZ ZEBU",
        "check --dir DIR ZEBU",
        "check --dir DIR --list ODS",
        "check --dir DIR --list ODS A B",
        "check --dir DIR --list ODS --colour red ZEBU",
        "check --dir /nonexistent-motrane --list ODS ZEBU",
        "frobnicate",
        "",
    };
    for (std::string call : calls) {
        // DIR becomes the quoted mini folder, so only the intended fault remains.
        if (auto pos = call.find("DIR"); pos != std::string::npos)
            call.replace(pos, 3, dir);
        const CliRun run = runCli(call);
        EXPECT_EQ(run.status, 2) << call;
        EXPECT_FALSE(run.err.empty()) << call;
        EXPECT_TRUE(run.out.empty()) << call;
    }
}

}  // namespace
}  // namespace motrane::test
