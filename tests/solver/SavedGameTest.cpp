// The saved game text: byte-exact writing, careful reading.
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ScratchFolder.h"
#include "TinyDisk.h"
#include "solver/SavedGame.h"

namespace motrane {

namespace {

std::string emptyLine() { return std::string(15 * 2, ' ').replace(0, 30, ". . . . . . . . . . . . . . . "); }

std::string fileOf(const std::string& eol)
{
    std::string text;
    for (int y = 1; y <= 15; ++y)
        text += emptyLine() + eol;
    return text;
}

TEST(SavedGame, WritesFifteenLinesOfThirtyCharactersWithCrLf)
{
    // Guards affiche_memo: ". " per empty square, the letter and its marker per tile, CR LF after every line.
    Board board;
    board.poser(8, 8, 'E', true);
    board.poser(9, 8, 'A', false);
    const std::string text = SavedGame::affiche_memo(board);
    ASSERT_EQ(text.size(), 15u * 32u);
    std::string expected;
    for (int y = 1; y <= 15; ++y) {
        std::string line = emptyLine();
        if (y == 8)
            line.replace(14, 4, "E*A ");
        expected += line + "\r\n";
    }
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.substr(7 * 32 + 14, 4), "E*A ");  // row H, positions 15 to 18
}

TEST(SavedGame, EmptyBoardIsFifteenLinesOfDots)
{
    // Guards the empty board's text.
    EXPECT_EQ(SavedGame::affiche_memo(Board()), fileOf("\r\n"));
}

TEST(SavedGame, LoadingWhatWasSavedGivesTheSameBoardAndBytes)
{
    // Guards the round trip: read(affiche_memo(b)) == b, and writing it again gives the same bytes.
    Board board;
    const char* word = "QUARTZ";
    for (int i = 0; i < 6; ++i)
        board.poser(3 + i, 11, word[i], i == 2);
    board.poser(15, 15, 'W', false);
    board.poser(1, 1, 'K', true);
    const std::string text = SavedGame::affiche_memo(board);
    SavedGameError error;
    const auto loaded = SavedGame::read(text, error);
    ASSERT_TRUE(loaded) << error.text();
    EXPECT_EQ(*loaded, board);
    EXPECT_EQ(SavedGame::affiche_memo(*loaded), text);
}

TEST(SavedGame, AcceptsLfOnlyLinesPremiumCodesAndNoFinalLineEnd)
{
    // Guards the lenient side of reading: LF line ends, premium codes for empty squares, extra text ignored.
    std::string text = fileOf("\n");
    text.replace(0, 2, "4 ");                // A1 written as its premium code
    text.replace(7 * 31 + 14, 2, "Z*");     // H8 holds a blank Z
    text.pop_back();                         // no line end after the last line
    text.insert(30, "   trailing notes");   // beyond the 30th character of line 1
    SavedGameError error;
    const auto board = SavedGame::read(text, error);
    ASSERT_TRUE(board) << error.text();
    EXPECT_TRUE(board->isEmpty(1, 1));
    EXPECT_EQ(board->plateau(8, 8), "Z*");
    EXPECT_EQ(board->tileCount(), 1);
}

struct Corrupt {
    const char* what;
    std::string text;
    int line;
    int column;
};

std::string withSquare(int line, int column, const std::string& chars)
{
    std::string text = fileOf("\r\n");
    text.replace(static_cast<std::size_t>((line - 1) * 32 + column - 1), chars.size(), chars);
    return text;
}

class SavedGameRefuses : public ::testing::TestWithParam<Corrupt> {};

TEST_P(SavedGameRefuses, NamesTheLineAndColumnAtFault)
{
    // Guards careful reading: a faulty file is refused and the message points at the fault.
    const Corrupt& c = GetParam();
    SavedGameError error;
    EXPECT_FALSE(SavedGame::read(c.text, error)) << c.what;
    EXPECT_EQ(error.line, c.line) << c.what;
    EXPECT_EQ(error.column, c.column) << c.what;
    EXPECT_NE(error.text().find("line " + std::to_string(c.line) + ", column " + std::to_string(c.column)),
              std::string::npos)
        << error.text();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedGameRefuses,
    ::testing::Values(Corrupt{"empty file", "", 1, 1},
                      Corrupt{"fourteen lines", fileOf("\r\n").substr(0, 14 * 32), 15, 1},
                      Corrupt{"short line", fileOf("\r\n").replace(2 * 32 + 20, 10, ""), 3, 21},
                      Corrupt{"empty line", fileOf("\r\n").replace(5 * 32, 30, ""), 6, 1},
                      Corrupt{"lower-case letter", withSquare(4, 7, "e "), 4, 7},
                      Corrupt{"digit that is no premium code", withSquare(9, 1, "5 "), 9, 1},
                      Corrupt{"marker that is neither space nor star", withSquare(12, 29, "Ax"), 12, 30},
                      Corrupt{"tab instead of a space", withSquare(1, 2, "\t"), 1, 2},
                      Corrupt{"carriage return inside a line", withSquare(15, 11, "\r"), 15, 11},
                      Corrupt{"lines ended by CR alone", fileOf("\r"), 1, 31},
                      Corrupt{"CR alone after line 3", fileOf("\r\n").replace(2 * 32 + 30, 2, "\r"), 3, 31}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SavedGame, FilesRoundTripThroughTheDisk)
{
    // Guards save and load: the file holds exactly affiche_memo's bytes; a missing file is refused.
    const auto path = std::filesystem::temp_directory_path() / "motrane-saved-game-test.mtp";
    Board board;
    board.poser(8, 8, 'J', false);
    std::string error;
    ASSERT_TRUE(SavedGame::save(path, board, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, SavedGame::affiche_memo(board));
    SavedGameError fault;
    const auto loaded = SavedGame::load(path, fault);
    ASSERT_TRUE(loaded) << fault.text();
    EXPECT_EQ(*loaded, board);
    std::filesystem::remove(path);
    EXPECT_FALSE(SavedGame::load(path, fault));
    EXPECT_NE(fault.message.find(path.string()), std::string::npos) << fault.message;
}

TEST(SavedGame, LineEndsOfCrAloneAreReportedAsNotUnderstood)
{
    // Past bug: a file with CR-only line ends was reported as "the file ends before line 2".
    SavedGameError error;
    EXPECT_FALSE(SavedGame::read(fileOf("\r"), error));
    EXPECT_NE(error.message.find("line ends are not understood"), std::string::npos) << error.text();
}

// A file that is no saved game at all, made in a scratch folder.
struct BadGameFile {
    const char* name;
    std::function<std::filesystem::path(const test::ScratchFolder&)> make;
};

class SavedGameBadFile : public ::testing::TestWithParam<BadGameFile> {};

TEST_P(SavedGameBadFile, IsRefusedWithAMessageNamingItAndNeverHangs)
{
    // Past bug: a folder threw out of the reader, /dev/zero ran out of memory, a FIFO blocked for ever.
    test::ScratchFolder folder;
    const std::filesystem::path file = GetParam().make(folder);
    SavedGameError error;
    EXPECT_FALSE(SavedGame::load(file, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.text().find(file.string()), std::string::npos) << error.text();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedGameBadFile,
    ::testing::Values(
        BadGameFile{"folder", [](const test::ScratchFolder& f) { return f.path(); }},
        BadGameFile{"fifo",
                    [](const test::ScratchFolder& f) {
                        ::mkfifo(f.file("game.mtp").c_str(), 0600);
                        return f.file("game.mtp");
                    }},
        BadGameFile{"device", [](const test::ScratchFolder&) { return std::filesystem::path("/dev/zero"); }},
        BadGameFile{"oversized",
                    [](const test::ScratchFolder& f) {
                        std::string text;
                        while (text.size() <= 64 * 1024)
                            text += fileOf("\r\n");
                        return f.write("game.mtp", text);
                    }},
        BadGameFile{"missing", [](const test::ScratchFolder& f) { return f.file("game.mtp"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGame, AFailedSaveLeavesTheEarlierGameWhole)
{
    // Past bug: a save that failed part-way truncated the earlier game in place.
    test::ScratchFolder folder;
    test::TinyDisk disk(folder.path(), 64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    Board board;
    board.poser(8, 8, 'J', false);
    std::string error;
    ASSERT_TRUE(SavedGame::save(folder.file("game.mtp"), board, error)) << error;
    const std::string before = folder.read("game.mtp");
    disk.fill("filler");
    board.poser(9, 8, 'E', true);
    EXPECT_FALSE(SavedGame::save(folder.file("game.mtp"), board, error));
    EXPECT_NE(error.find("game.mtp"), std::string::npos) << error;
    EXPECT_EQ(folder.read("game.mtp"), before);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"filler", "game.mtp"}));
}

TEST(SavedGame, ExtensionIsAddedUnlessTheNameEndsInMtpInAnyCase)
{
    // Guards the file name rule of saving.
    EXPECT_EQ(SavedGame::withExtension("partie"), "partie.mtp");
    EXPECT_EQ(SavedGame::withExtension("partie.MtP"), "partie.MtP");
    EXPECT_EQ(SavedGame::withExtension("partie.txt"), "partie.txt.mtp");
}

}  // namespace

}  // namespace motrane
