// motrane-cli given files that are no files, too large, or of the wrong line ends.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

#include "CliRunner.h"
#include "ScratchFolder.h"

namespace motrane::test {
namespace {

namespace fs = std::filesystem;

std::string emptyBoard(const std::string& lineEnd)
{
    std::string text;
    for (int y = 0; y < 15; ++y)
        text += ". . . . . . . . . . . . . . . " + lineEnd;
    return text;
}

// A board file made in a scratch folder and what stderr must say of it.
struct BadBoard {
    const char* name;
    std::function<fs::path(const ScratchFolder&)> make;
    std::string message;
};

class BadBoardFileTest : public ::testing::TestWithParam<BadBoard> {};

TEST_P(BadBoardFileTest, isRefusedWithStatusTwoAndAClearMessage)
{
    // Past bug: a folder ended in an uncaught exception, /dev/zero in bad_alloc, a FIFO blocked for
    // ever, and CR-only line ends were reported as "the file ends before line 2".
    const BadBoard& row = GetParam();
    ScratchFolder folder;
    const fs::path board = row.make(folder);
    const CliRun run = runCli("solve --dir " + shellQuote(miniDir()) + " --list ODS --rack AB --board " +
                              shellQuote(board.string()));
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(board.string()), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BadBoardFileTest,
    ::testing::Values(
        BadBoard{"folder", [](const ScratchFolder& f) { return f.path(); }, "is a folder"},
        BadBoard{"fifo",
                 [](const ScratchFolder& f) {
                     ::mkfifo(f.file("game.mtp").c_str(), 0600);
                     return f.file("game.mtp");
                 },
                 "is a pipe"},
        BadBoard{"device", [](const ScratchFolder&) { return fs::path("/dev/zero"); }, "is a device"},
        BadBoard{"oversized",
                 [](const ScratchFolder& f) { return f.write("game.mtp", std::string(64 * 1024 + 1, '.')); },
                 "larger than 65536 bytes"},
        BadBoard{"crOnly", [](const ScratchFolder& f) { return f.write("game.mtp", emptyBoard("\r")); },
                 "line 1, column 31: the line ends are not understood"},
        BadBoard{"nulByte",
                 [](const ScratchFolder& f) {
                     std::string text = emptyBoard("\r\n");
                     text[2 * 32 + 4] = '\0';
                     return f.write("game.mtp", text);
                 },
                 "line 3, column 5: byte 0x00"},
        BadBoard{"missing", [](const ScratchFolder& f) { return f.file("game.mtp"); }, "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mini word lists copied into a scratch folder, with dico3.txt of ODS replaced.
struct BadWordList {
    const char* name;
    std::function<void(const fs::path& file)> make;
    std::string message;
};

class BadWordListFileTest : public ::testing::TestWithParam<BadWordList> {};

TEST_P(BadWordListFileTest, stopsTheLoadingWithStatusTwoAndNamesTheFile)
{
    // Past bug: a FIFO in Dicos/ hung the program; /dev/zero as dico3.txt ended in bad_alloc.
    ScratchFolder folder;
    fs::copy(fs::path(miniDir()) / "Dicos", folder.file("Dicos"), fs::copy_options::recursive);
    const fs::path file = folder.file("Dicos/ODS7/dico3.txt");
    fs::remove(file);
    GetParam().make(file);
    const CliRun run = runCli("check --dir " + shellQuote(folder.path().string()) + " --list ODS ZEBU");
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    WordLists, BadWordListFileTest,
    ::testing::Values(
        BadWordList{"fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, "is a pipe"},
        BadWordList{"device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "is a device"},
        BadWordList{"folder", [](const fs::path& f) { fs::create_directories(f); }, "is a folder"},
        BadWordList{"missing", [](const fs::path&) {}, "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordListHintTest, emptyWordListsAreNamedWithAHint)
{
    // Lists that load but hold no word would refuse everything in silence: say which folder is empty.
    ScratchFolder folder;
    for (int n = 2; n <= 15; ++n)
        folder.write("Dicos/TWL/dico" + std::to_string(n) + ".txt", "");
    const CliRun run = runCli("check --dir " + shellQuote(folder.path().string()) + " --list TWL CAT");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "refused\n");
    EXPECT_NE(run.err.find(folder.file("Dicos/TWL").string() + " are empty"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace motrane::test
