// GCG files: a hand-written game replayed move by move, the liberties other programs take, the
// faults that refuse a file (naming the line), differences with our scoring, and the round trip
// record -> GCG -> record, also over whole games played automatically.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "TestLists.h"
#include "solver/AutoPlay.h"
#include "solver/GcgReader.h"
#include "solver/GcgWriter.h"
#include "solver/MoveSearch.h"
#include "solver/SavedGame.h"

namespace motrane::test {

namespace {

namespace fs = std::filesystem;

std::string gcgFile(const std::string& name) { return std::string(MOTRANE_TEST_DATA) + "/gcg/" + name; }

GcgGame loadOrFail(const std::string& name)
{
    const GcgReadResult read = loadGcg(gcgFile(name));
    EXPECT_TRUE(read.game.has_value()) << name << ": " << read.error.text();
    return read.game ? *read.game : GcgGame{};
}

// The board as the saved game writes it, without the carriage returns.
std::string boardText(const Board& board)
{
    std::string text = SavedGame::affiche_memo(board);
    std::erase(text, '\r');
    return text;
}

TEST(GcgReader, HandWrittenGameReplaysEveryKindOfMove)
{
    // Guards the reader on a whole game: plays (a blank, letters already on the board as '.' and
    // in parentheses), an exchange, a pass, a play withdrawn with "--", a challenge bonus,
    // end-of-game rack points and a time penalty; every score agrees with ours, totals add up.
    const GcgGame game = loadOrFail("short-game.gcg");
    EXPECT_EQ(game.dicoref, "TWL");
    EXPECT_EQ(game.record.lexicon, "TWL06");
    ASSERT_EQ(game.record.players.size(), 2u);
    EXPECT_EQ(game.record.players[0], (Player{"Ann", "Ann Smith"}));
    EXPECT_EQ(game.record.players[1], (Player{"Bob", "Robert Jones"}));

    struct Row {
        int player;
        MoveKind kind;
        const char* word;
        const char* position;
        int points;
        int turn;
        int total;
    };
    const Row rows[] = {
        {0, MoveKind::Play, "JUKE", "H7", 30, 1, 30},
        {1, MoveKind::Exchange, "QVVW", "", 0, 2, 0},
        {0, MoveKind::Play, "YOKe", "9F", 11, 3, 41},
        {1, MoveKind::Pass, "", "", 0, 4, 0},
        {0, MoveKind::Play, "eBDS", "I9", 10, 5, 51},
        {0, MoveKind::WithdrawnPhony, "eBDS", "I9", -10, 5, 41},
        {1, MoveKind::Play, "LEVY", "F6", 12, 6, 12},
        {1, MoveKind::ChallengeBonus, "", "", 5, 6, 17},
        {0, MoveKind::Play, "STAB", "11H", 28, 7, 69},
        {1, MoveKind::Play, "JIN", "7H", 11, 8, 28},
        {0, MoveKind::Play, "RED", "12J", 14, 9, 83},
        {0, MoveKind::EndRackPoints, "AIOTU", "", 10, 9, 93},
        {1, MoveKind::TimePenalty, "", "", -10, 9, 18},
    };
    const auto& entries = game.record.entries();
    ASSERT_EQ(entries.size(), std::size(rows));
    ASSERT_EQ(game.checks.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(entries[i].player, row.player);
        EXPECT_EQ(entries[i].kind, row.kind);
        EXPECT_EQ(entries[i].word, row.word);
        EXPECT_EQ(entries[i].position(), row.position);
        EXPECT_EQ(entries[i].points, row.points);
        EXPECT_EQ(entries[i].turn, row.turn);
        EXPECT_EQ(entries[i].total, row.total);
        EXPECT_EQ(game.checks[i].line, static_cast<int>(i) + 8 + (i >= 1) + 2 * (i >= 3));
        EXPECT_EQ(game.checks[i].ourPoints, row.points);
        EXPECT_TRUE(game.checks[i].totalAgrees());
    }
    EXPECT_TRUE(game.allAgree());
    EXPECT_EQ(entries[0].note, "U on the centre doubles the word.");
    EXPECT_EQ(entries[2].note, "The blank stands for an E on a double letter: worth nothing.\nA second line of the same note.");
    EXPECT_EQ(entries[2].through, 0b0100u);
    EXPECT_EQ(entries[9].through, 0b001u);
    EXPECT_EQ(entries[1].rack, "IIQUVVW");
    EXPECT_EQ(entries[2].rack, "AORSTY?");
    EXPECT_EQ(game.racksLeft[2], "ARST");
    EXPECT_EQ(game.record.totalOf(0), 93);
    EXPECT_EQ(game.record.totalOf(1), 18);
    const std::vector<std::pair<std::string, std::string>> pragmas = {
        {"title", "A short game written by hand"},
        {"description", "Every kind of move once: plays with a blank, an exchange, a pass, a phony taken back, a "
                        "challenge bonus, a time penalty and the end-of-game rack points"},
        {"id", "test 15"}};
    EXPECT_EQ(game.record.pragmas, pragmas);

    // The phony's tiles came off the board again; the blank stayed a blank.
    ASSERT_EQ(game.boards.size(), entries.size());
    EXPECT_FALSE(game.boards[4].isEmpty(10, 9));
    EXPECT_TRUE(game.boards[5].isEmpty(10, 9));
    EXPECT_EQ(boardText(game.boards.back()),
              ". . . . . . . . . . . . . . . \n"
              ". . . . . . . . . . . . . . . \n"
              ". . . . . . . . . . . . . . . \n"
              ". . . . . . . . . . . . . . . \n"
              ". . . . . . . . . . . . . . . \n"
              ". . . . . L E V Y . . . . . . \n"
              ". . . . . . . . O . . . . . . \n"
              ". . . . . . J U K E S . . . . \n"
              ". . . . . . I . E*. T . . . . \n"
              ". . . . . . N . . . A R . . . \n"
              ". . . . . . . . . . B E . . . \n"
              ". . . . . . . . . . . D . . . \n"
              ". . . . . . . . . . . . . . . \n"
              ". . . . . . . . . . . . . . . \n"
              ". . . . . . . . . . . . . . . \n");
}

TEST(GcgReader, WindowsLineEndsAndLatin1Read)
{
    // Guards the text: CR LF line ends; a file without the encoding pragma that is not UTF-8 is
    // read as ISO-8859-1 (names come out in UTF-8); #lexicon picks the letter values (French for ODS).
    const GcgGame crlf = loadOrFail("crlf-game.gcg");
    EXPECT_EQ(crlf.dicoref, "SOW");
    ASSERT_EQ(crlf.record.size(), 2u);
    EXPECT_EQ(crlf.record.players[1].name, "Kim");
    EXPECT_EQ(crlf.checks[1].line, 5);
    EXPECT_TRUE(crlf.allAgree());

    const GcgGame latin1 = loadOrFail("latin1-game.gcg");
    EXPECT_EQ(latin1.dicoref, "ODS");
    EXPECT_EQ(latin1.language, Language::French);
    ASSERT_EQ(latin1.record.players.size(), 2u);
    EXPECT_EQ(latin1.record.players[0], (Player{"Zo\u00e9", "Zo\u00e9 M\u00fcller"}));
    EXPECT_EQ(latin1.record.players[1].nick, "J\u00e9r\u00f4me");
    ASSERT_EQ(latin1.record.size(), 2u);
    EXPECT_EQ(latin1.record.entries()[1].player, 1);
    EXPECT_EQ(latin1.record.pragmas.front().second, "Partie fran\u00e7aise");
    EXPECT_EQ(latin1.checks[0].ourPoints, 40);  // J 8 and K 10 in French
    EXPECT_TRUE(latin1.allAgree());
}

TEST(GcgReader, ScoresThatDifferAreReportedAndTheReadGoesOn)
{
    // Guards the comparison: a play scored otherwise than by our rules and a total that does not
    // add up are reported with their lines; the rest of the game is still read.
    const GcgGame game = loadOrFail("score-does-not-add-up.gcg");
    ASSERT_EQ(game.checks.size(), 3u);
    EXPECT_FALSE(game.allAgree());
    EXPECT_EQ(game.checks[0].line, 3);
    EXPECT_EQ(game.checks[0].filePoints, 31);
    EXPECT_EQ(game.checks[0].ourPoints, 30);
    EXPECT_TRUE(game.checks[0].totalAgrees());
    EXPECT_TRUE(game.checks[1].pointsAgree());
    EXPECT_EQ(game.checks[1].fileTotal, 18);
    EXPECT_EQ(game.checks[1].total, 16);
    EXPECT_FALSE(game.checks[1].totalAgrees());
    EXPECT_TRUE(game.checks[2].pointsAgree() && game.checks[2].totalAgrees());
    EXPECT_EQ(game.record.totalOf(0), 31);  // the record keeps the file's points
}

struct BrokenFile {
    const char* file;
    GcgProblem problem;
    int line;
};

void PrintTo(const BrokenFile& b, std::ostream* out) { *out << b.file; }

class BrokenGcgFiles : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenGcgFiles, AreRefusedNamingTheLine)
{
    // Guards the faults a file may hold: each refuses the whole file with its line.
    const BrokenFile& b = GetParam();
    const GcgReadResult read = loadGcg(gcgFile(b.file));
    EXPECT_FALSE(read.game.has_value());
    EXPECT_EQ(read.error.problem, b.problem);
    EXPECT_EQ(read.error.line, b.line);
    EXPECT_NE(read.error.text().find("line " + std::to_string(b.line) + ": "), std::string::npos) << read.error.text();
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenGcgFiles,
                         ::testing::Values(BrokenFile{"truncated-line.gcg", GcgProblem::Truncated, 4},
                                           BrokenFile{"bad-position.gcg", GcgProblem::BadPosition, 4},
                                           BrokenFile{"position-off-the-board.gcg", GcgProblem::PositionOffBoard, 4},
                                           BrokenFile{"word-does-not-fit.gcg", GcgProblem::WordOffBoard, 4},
                                           BrokenFile{"word-overlaps-another-tile.gcg", GcgProblem::Overlap, 4},
                                           BrokenFile{"eight-tiles-on-a-rack.gcg", GcgProblem::RackTooLong, 2}));

struct BrokenText {
    const char* name;
    std::string text;
    GcgProblem problem;
    int line;
};

void PrintTo(const BrokenText& b, std::ostream* out) { *out << b.name; }

const std::string kJuke = "#player1 Ann Ann\n>Ann: AEJKRTU 8G JUKE +30 30\n";

std::string times(const std::string& line, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

const BrokenText kBrokenTexts[] = {
    {"NulByte", kJuke + std::string("#note a\0b\n", 10), GcgProblem::BinaryData, 3},
    {"ControlCharacters", "#player1 Ann Ann\n\x01\x02\x03\x04\n", GcgProblem::BinaryData, 2},
    {"HugeLine", kJuke + "#note " + std::string(20000, 'x') + "\n", GcgProblem::LineTooLong, 3},
    {"MoveWithoutPlayer", ">: AEJKRTU 8G JUKE +30 30\n", GcgProblem::NoPlayer, 1},
    {"MoveWithoutColon", "#player1 Ann Ann\n>Ann AEJKRTU 8G JUKE +30 30\n", GcgProblem::NoPlayer, 2},
    {"RackOnly", ">Ann: AEJKRTU\n", GcgProblem::Truncated, 1},
    {"WordWithoutPoints", ">Ann: AEJKRTU 8G JUKE\n", GcgProblem::Truncated, 1},
    {"BadRack", ">Ann: AE!KRTU 8G JUKE +30 30\n", GcgProblem::BadRack, 1},
    {"BadWord", ">Ann: AEJKRTU 8G JU-KE +30 30\n", GcgProblem::BadWord, 1},
    {"UnclosedParenthesis", kJuke + ">Ann: AEIRSTU H8 (UN +4 34\n", GcgProblem::BadWord, 3},
    {"BadPoints", ">Ann: AEJKRTU 8G JUKE +3x0 30\n", GcgProblem::BadPoints, 1},
    {"PlayThroughAnEmptySquare", ">Ann: AEJKRTU 8G J..E +30 30\n", GcgProblem::NothingThere, 1},
    {"NoTileLaid", kJuke + ">Ann: AEJKRTU 8G JUKE +30 60\n", GcgProblem::NoTileLaid, 3},
    {"EightTilesLaid", ">Ann: AEJKRTU 8A ABCDEFGH +30 30\n", GcgProblem::TooManyTiles, 1},
    {"ColumnPastO", ">Ann: AEJKRTU 8P JUKE +30 30\n", GcgProblem::PositionOffBoard, 1},
    {"RowZero", ">Ann: AEJKRTU G0 JUKE +30 30\n", GcgProblem::PositionOffBoard, 1},
    {"TwoColumnLetters", ">Ann: AEJKRTU 8GH JUKE +30 30\n", GcgProblem::BadPosition, 1},
    {"WordDownPastTheEdge", ">Ann: AEJKRTU H13 JUKE +30 30\n", GcgProblem::WordOffBoard, 1},
    {"NothingToWithdraw", "#player1 Ann Ann\n>Ann: AEJKRTU -- -30 0\n", GcgProblem::NothingToWithdraw, 2},
    {"UnknownMove", ">Ann: AEJKRTU ~X +0 0\n", GcgProblem::BadMove, 1},
    {"ExchangeOfEight", ">Ann: AEJKRTU -ABCDEFGH +0 0\n", GcgProblem::BadMove, 1},
    {"ExchangeOfZero", ">Ann: AEJKRTU -0 +0 0\n", GcgProblem::BadMove, 1},
    {"FiveHundredAndOneMoves", "#player1 Ann Ann\n" + times(">Ann: ABC - +0 0\n", 501), GcgProblem::TooManyMoves, 502},
    {"PlainText", "hello\nworld\n", GcgProblem::NoGame, 0},
    {"Empty", "", GcgProblem::NoGame, 0},
};

class BrokenGcgTexts : public ::testing::TestWithParam<BrokenText> {};

TEST_P(BrokenGcgTexts, AreRefusedNamingTheLine)
{
    // Guards malformed texts: binary data, huge lines, moves cut short or not understood,
    // positions and words that do not fit the board; the problem and its line are given.
    const BrokenText& b = GetParam();
    const GcgReadResult read = readGcg(b.text);
    EXPECT_FALSE(read.game.has_value());
    EXPECT_EQ(read.error.problem, b.problem);
    EXPECT_EQ(read.error.line, b.line);
    EXPECT_FALSE(read.error.text().empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, BrokenGcgTexts, ::testing::ValuesIn(kBrokenTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct LiberalText {
    const char* name;
    std::string text;
    std::size_t entries;
    const char* lastWord;
    const char* lastPosition;
};

void PrintTo(const LiberalText& l, std::ostream* out) { *out << l.name; }

const LiberalText kLiberalTexts[] = {
    {"LowerCasePositionAndNick", "#player1 Ann Ann\n>ann: aejkrtu 8g JUKE +30 30\n", 1, "JUKE", "H7"},
    {"NoRackNoTotal", ">Ann: 8G JUKE +30\n", 1, "JUKE", "H7"},
    {"BoardLetterAsItself", kJuke + ">Ann: AERT J8 EAT +5 35\n", 2, "EAT", "10H"},
    {"BoardLetterAsAFullStop", kJuke + ">Ann: AERT J8 .AT +5 35\n", 2, "EAT", "10H"},
    {"BoardLetterInParentheses", kJuke + ">Ann: AERT J8 (E)AT +5 35\n", 2, "EAT", "10H"},
    {"WordsAfterTheTotal", ">Ann: AEJKRTU 8G JUKE +30 30 a fine opening\n", 1, "JUKE", "H7"},
    {"TabsAndSpaces", "  >Ann:\tAEJKRTU   8G\tJUKE  +30   30  \n", 1, "JUKE", "H7"},
    {"UnsignedPoints", ">Ann: AEJKRTU 8G JUKE 30 30\n", 1, "JUKE", "H7"},
    {"ByteOrderMark", "\xEF\xBB\xBF#player1 Ann Ann\n>Ann: AEJKRTU 8G JUKE +30 30\n", 1, "JUKE", "H7"},
    {"CarriageReturnsAlone", "#player1 Ann Ann\r>Ann: AEJKRTU 8G JUKE +30 30\r\r", 1, "JUKE", "H7"},
    {"PassWithoutRack", kJuke + ">Bob: - +0 0\n", 2, "", ""},
    {"ExchangeByCount", kJuke + ">Bob: ABCDEFG -3 +0 0\n", 2, "", ""},
    {"LinesThatAreNoMoveIgnored", "Some header text\n" + kJuke, 1, "JUKE", "H7"},
    {"FiveHundredMoves", "#player1 Ann Ann\n" + times(">Ann: ABC - +0 0\n", 500), 500, "", ""},
};

class LiberalGcgTexts : public ::testing::TestWithParam<LiberalText> {};

TEST_P(LiberalGcgTexts, AreRead)
{
    // Guards what other programs write: any case, racks and totals left out, board letters
    // written three ways, comments after the total, extra white space, other line ends.
    const LiberalText& l = GetParam();
    const GcgReadResult read = readGcg(l.text);
    ASSERT_TRUE(read.game.has_value()) << read.error.text();
    ASSERT_EQ(read.game->record.size(), l.entries);
    const RecordEntry& last = read.game->record.entries().back();
    EXPECT_EQ(last.word, l.lastWord);
    EXPECT_EQ(last.position(), l.lastPosition);
    EXPECT_TRUE(read.game->allAgree());
    EXPECT_EQ(read.game->record.players.front().nick, "Ann");
}

INSTANTIATE_TEST_SUITE_P(Texts, LiberalGcgTexts, ::testing::ValuesIn(kLiberalTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GcgReader, PragmasMayFollowTheMovesAndUnknownOnesAreKept)
{
    // Guards pragmas anywhere: a player named after the moves, #lexicon at the end, an unknown
    // pragma kept as written.
    const GcgReadResult read =
        readGcg(">Ann: AEJKRTU 8G JUKE +40 40\n#player1 Ann Ann Smith\n#round-of-tournament 3\n#lexicon ODS8\n");
    ASSERT_TRUE(read.game.has_value()) << read.error.text();
    EXPECT_EQ(read.game->record.players, (std::vector<Player>{{"Ann", "Ann Smith"}}));
    EXPECT_EQ(read.game->record.pragmas,
              (std::vector<std::pair<std::string, std::string>>{{"round-of-tournament", "3"}}));
    EXPECT_EQ(read.game->dicoref, "ODS");
    EXPECT_TRUE(read.game->allAgree());
}

TEST(GcgReader, NoteLinesFollowingANoteJoinIt)
{
    // Guards notes of many lines: lines that are neither pragma nor move after a #note add to it,
    // each on a line of its own, however many they are.
    const GcgReadResult read = readGcg(kJuke + "#note First line\n" + times("and one more\n", 60000) + "#note last\n");
    ASSERT_TRUE(read.game.has_value()) << read.error.text();
    const std::string& note = read.game->record.entries().back().note;
    EXPECT_EQ(note.size(), 10 + 60000 * 13 + 5u);  // "First line", 60000 times "\nand one more", "\nlast"
    EXPECT_EQ(note.substr(0, 24), "First line\nand one more\n");
    EXPECT_EQ(note.substr(note.size() - 5), "\nlast");
}

TEST(GcgReader, EndRackPointsCountOnceTwiceOrAgainstThePlayer)
{
    // Guards the three ways files count the tiles left at the end: twice for the player who went
    // out, once, or taken off the player who kept them; any other figure is a difference.
    const std::string game = kJuke + "#player2 Bob Bob\n";
    struct Case {
        const char* line;
        int ours;
    };
    for (const Case c : {Case{">Ann: (AIOTU) +10 40\n", 10}, Case{">Ann: (AIOTU) +5 35\n", 5},
                         Case{">Bob: AIOTU (AIOTU) -5 -5\n", -5}, Case{">Ann: (AIOTU) +7 37\n", 5}}) {
        const GcgReadResult read = readGcg(game + c.line);
        ASSERT_TRUE(read.game.has_value()) << read.error.text();
        EXPECT_EQ(read.game->checks.back().ourPoints, c.ours) << c.line;
    }
}

TEST(GcgReader, ListGivenByTheCallerOverridesTheLexicon)
{
    // Guards the choice of letter values: --list wins over #lexicon; without either, SOW.
    const std::string text = "#lexicon CSW21\n" + kJuke;
    EXPECT_EQ(readGcg(text, "ODS").game->checks[0].ourPoints, 40);
    EXPECT_EQ(readGcg(text).game->checks[0].ourPoints, 30);
    EXPECT_EQ(readGcg(kJuke).game->dicoref, "SOW");
    struct Name {
        const char* lexicon;
        const char* dicoref;
    };
    for (const Name n : {Name{"CSW19", "SOW"}, Name{"sowpods", "SOW"}, Name{"TWL06", "TWL"}, Name{"NWL2020", "TWL"},
                         Name{"OTCWL2014", "TWL"}, Name{"ODS8", "ODS"}, Name{"FRA20", "ODS"}, Name{"OSPS44", ""}})
        EXPECT_EQ(dicorefForLexicon(n.lexicon), n.dicoref) << n.lexicon;
}

TEST(GcgReader, FilesThatAreNoGameFilesAreRefusedWithoutAReadingLine)
{
    // Guards the careful reader under the GCG reader: a missing file, a folder, a file over 1 MiB
    // (a sparse 100 MB file is refused without being read).
    ScratchFolder folder;
    EXPECT_EQ(loadGcg(folder.file("missing.gcg")).error.problem, GcgProblem::FileMissing);
    EXPECT_EQ(loadGcg(folder.path()).error.problem, GcgProblem::FileNotRegular);
    const fs::path big = folder.write("big.gcg", kJuke);
    fs::resize_file(big, 100u * 1024 * 1024);
    const GcgReadResult read = loadGcg(big);
    EXPECT_EQ(read.error.problem, GcgProblem::FileTooLarge);
    EXPECT_EQ(read.error.line, 0);
    EXPECT_NE(read.error.text().find("big.gcg"), std::string::npos);
}

TEST(GcgWriter, WritesTheFormatStrictly)
{
    // Guards the writer: the encoding pragma first, players, lexicon, kept pragmas, then one line
    // a move with '.' for board letters, '?' for blanks on racks, signed points and totals, and
    // notes on lines of their own.
    const GcgGame game = loadOrFail("short-game.gcg");
    EXPECT_EQ(gcgText(game.record),
              "#character-encoding UTF-8\n"
              "#player1 Ann Ann Smith\n"
              "#player2 Bob Robert Jones\n"
              "#lexicon TWL06\n"
              "#title A short game written by hand\n"
              "#description Every kind of move once: plays with a blank, an exchange, a pass, a phony taken back, a "
              "challenge bonus, a time penalty and the end-of-game rack points\n"
              "#id test 15\n"
              ">Ann: AEJKRTU 8G JUKE +30 30\n"
              "#note U on the centre doubles the word.\n"
              ">Bob: IIQUVVW -QVVW +0 0\n"
              ">Ann: AORSTY? I6 YO.e +11 41\n"
              "#note The blank stands for an E on a double letter: worth nothing.\n"
              "#note A second line of the same note.\n"
              ">Bob: EIILNUV - +0 0\n"
              ">Ann: ABDERST 9I .BDS +10 51\n"
              ">Ann: ABDERST -- -10 41\n"
              ">Bob: EIILNUV 6F LEV. +12 12\n"
              ">Bob: IINU (challenge) +5 17\n"
              ">Ann: ABDERST K8 STAB +28 69\n"
              ">Bob: AIINOTU G8 .IN +11 28\n"
              ">Ann: DER L10 RED +14 83\n"
              ">Ann: (AIOTU) +10 93\n"
              ">Bob: (time) -10 18\n");
}

TEST(GcgWriter, ExportThenImportGivesTheSameRecordAndBoard)
{
    // Guards the round trip on the hand-written files: the record read back from our own text
    // is the record written, and so is every board.
    for (const char* name : {"short-game.gcg", "crlf-game.gcg", "latin1-game.gcg", "score-does-not-add-up.gcg"}) {
        const GcgGame game = loadOrFail(name);
        const GcgReadResult again = readGcg(gcgText(game.record), game.dicoref);
        ASSERT_TRUE(again.game.has_value()) << name << ": " << again.error.text();
        EXPECT_EQ(again.game->record, game.record) << name;
        EXPECT_EQ(again.game->boards, game.boards) << name;
    }
}

TEST(GcgWriter, AutomaticGamesGoThereAndBackMoveForMove)
{
    // Guards the round trip on whole games played automatically, in both languages and many
    // seeds: the GCG read back gives the same record, the final board of the game, and our
    // scoring agrees with every move written.
    struct Game {
        const char* dicoref;
        const char* lexicon;
        Language language;
    };
    for (const Game g : {Game{"SOW", "SOWPODS", Language::English}, Game{"ODS", "ODS", Language::French}}) {
        WordLists lists;
        ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), g.dicoref));
        MoveSearch search(lists);
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            DrawBag bag(seed);
            const AutoPlay::Outcome outcome = AutoPlay(search, g.language).play(bag);
            GameRecord record;
            record.players = {Player{"Motrane", "Motrane"}};
            record.lexicon = g.lexicon;
            for (const AutoPlayTurn& turn : outcome.turns)
                record.add(turn.entry);
            const GcgReadResult read = readGcg(gcgText(record));
            ASSERT_TRUE(read.game.has_value()) << g.dicoref << " seed " << seed << ": " << read.error.text();
            EXPECT_EQ(read.game->dicoref, g.dicoref);
            EXPECT_EQ(read.game->record, record) << g.dicoref << " seed " << seed;
            ASSERT_FALSE(read.game->boards.empty());
            EXPECT_EQ(read.game->boards.back(), outcome.board) << g.dicoref << " seed " << seed;
            EXPECT_TRUE(read.game->allAgree()) << g.dicoref << " seed " << seed;
        }
    }
}

TEST(GcgImport, StepsFollowTheGameMoveByMove)
{
    // Guards importSteps: one state per record entry, with that entry's board, the record up to
    // it, the rack its player kept, the remaining letters less the board, and the bag untouched.
    const GcgGame game = loadOrFail("short-game.gcg");
    GameState before;
    before.bag = {"A01", "B02"};
    before.rack = "XYZ";
    const std::vector<GameState> steps = importSteps(game, before, Language::English);
    ASSERT_EQ(steps.size(), game.record.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_EQ(steps[k].board, game.boards[k]);
        EXPECT_EQ(steps[k].record.size(), k + 1);
        EXPECT_EQ(steps[k].bag, before.bag);
        EXPECT_EQ(steps[k].remaining.size(), 100u - static_cast<std::size_t>(steps[k].board.tileCount()));
    }
    EXPECT_EQ(steps[0].rack, "ART");
    EXPECT_EQ(steps[2].rack, "ARST");
    EXPECT_EQ(steps[2].remaining.substr(0, 2), "?A");  // the blank laid took one '?'
    EXPECT_EQ(steps.back().record, game.record);
}

}  // namespace

}  // namespace motrane::test
