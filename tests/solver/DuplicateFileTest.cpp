// The duplicate game file: the list, the number and the player's answers, read back by playing
// the game again; the one-line form of an answer; and the game as a game record.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TestLists.h"
#include "solver/DuplicateFile.h"
#include "solver/DuplicateRecord.h"
#include "solver/MoveEntry.h"
#include "solver/MoveSearch.h"

namespace motrane::test {

namespace {

struct AnswerCase {
    const char* text;
    const char* written;  // how proposalText writes it back; nullptr when it is refused
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class AnswerText : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerText, ReadsPassesWrittenMovesAndTilesAndRefusesTheRest)
{
    // Guards the answer's line: "-", "WORD ROW COL DIR" (row A-O and H/V in either case, column
    // 1-15), or "H8=A H9=b"; anything else is refused with a reason.
    const AnswerCase& c = GetParam();
    std::string error;
    const auto proposal = DuplicateFile::parseProposal(c.text, error);
    if (!c.written) {
        EXPECT_FALSE(proposal);
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_TRUE(proposal) << error;
    EXPECT_EQ(DuplicateFile::proposalText(*proposal), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerText,
    ::testing::Values(AnswerCase{"-", "-"}, AnswerCase{"  -  ", "-"}, AnswerCase{"ZEBRE H 4 H", "ZEBRE H 4 H"},
                      AnswerCase{"zeBRe\th  4 v", "zeBRe H 4 V"}, AnswerCase{"CHAT? O 15 V", "CHAT? O 15 V"},
                      AnswerCase{"H8=A H9=b", "H8=A H9=b"}, AnswerCase{"h8=A O15=?", "H8=A O15=?"},
                      AnswerCase{"", nullptr}, AnswerCase{"--", nullptr}, AnswerCase{"ZEBRE H 4", nullptr},
                      AnswerCase{"ZEBRE H 4 H X", nullptr}, AnswerCase{"ZEBRE P 4 H", nullptr},
                      AnswerCase{"ZEBRE HH 4 H", nullptr}, AnswerCase{"ZEBRE H 0 H", nullptr},
                      AnswerCase{"ZEBRE H 16 H", nullptr}, AnswerCase{"ZEBRE H 4x H", nullptr},
                      AnswerCase{"ZEBRE H 4 D", nullptr}, AnswerCase{"H8=AB", nullptr}, AnswerCase{"H8=", nullptr},
                      AnswerCase{"8H=A", nullptr}, AnswerCase{"H8=A ZEBRE", nullptr}));

class DuplicateFileGames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(loadLists(lists_, smallListsDir(), "ODS")); }

    // A game answered in every way: the top, a pass, a refused word, tiles laid, for `turns` turns.
    std::unique_ptr<DuplicateGame> played(std::uint64_t seed, int turns)
    {
        auto game = std::make_unique<DuplicateGame>(search_, lists_, Language::French, seed);
        for (int i = 0; i < turns && !game->over(); ++i) {
            const DuplicateTurn& turn = *game->current();
            switch (i % 4) {
            case 0:
                game->propose(DuplicateProposal::written(turn.topLaid, turn.top->x, turn.top->y, turn.top->direction));
                break;
            case 1:
                game->propose(DuplicateProposal::pass());
                break;
            case 2:
                game->propose(DuplicateProposal::written("ZZZZ", 1, 1, 'V'));
                break;
            default:
                game->propose(DuplicateProposal::laid({{8, 8, 'A', false}, {9, 9, 0, true}}));
                break;
            }
        }
        return game;
    }

    WordLists lists_;
    MoveSearch search_{lists_};
};

TEST_F(DuplicateFileGames, SavedGameReplaysToTheSameTurnsAndSummary)
{
    // Guards the round trip: the text read back and played again gives the same racks, tops,
    // answers, verdicts and totals, and is written back byte for byte.
    const auto game = played(31, 9);
    ASSERT_EQ(game->summary().turns, 9);
    const std::string text = DuplicateFile::text(DuplicateFile::fromGame(*game, "ODS"));
    EXPECT_EQ(text.rfind("Motrane duplicate game 1\nlist\tODS\nseed\t31\n1\t", 0), 0u) << text;
    std::string error;
    const auto saved = DuplicateFile::read(text, error);
    ASSERT_TRUE(saved) << error;
    const auto again = DuplicateFile::replay(*saved, search_, lists_, error);
    ASSERT_TRUE(again) << error;
    ASSERT_EQ(again->turns().size(), game->turns().size());
    for (std::size_t i = 0; i < game->turns().size(); ++i) {
        const DuplicateTurn& a = game->turns()[i];
        const DuplicateTurn& b = again->turns()[i];
        EXPECT_EQ(a.rack, b.rack);
        EXPECT_EQ(a.top, b.top);
        EXPECT_EQ(a.proposed, b.proposed);
        EXPECT_EQ(a.verdict.fault, b.verdict.fault);
        EXPECT_EQ(a.playerTotal, b.playerTotal);
    }
    EXPECT_EQ(again->summary(), game->summary());
    EXPECT_EQ(DuplicateFile::text(DuplicateFile::fromGame(*again, "ODS")), text);
}

TEST_F(DuplicateFileGames, SaveAndLoadGoThroughTheFile)
{
    // Guards the file itself: written whole, read back through the careful reader.
    const auto game = played(5, 4);
    const auto file = std::filesystem::temp_directory_path() / ("motrane-duplicate-" + std::to_string(::getpid()) + ".mtd");
    std::string error;
    ASSERT_TRUE(DuplicateFile::save(file, *game, "ODS", error)) << error;
    const auto saved = DuplicateFile::load(file, error);
    std::filesystem::remove(file);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->seed, 5u);
    EXPECT_EQ(saved->summary, game->summary());
    EXPECT_FALSE(DuplicateFile::load(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    DuplicateFileProblem problem;
    EXPECT_FALSE(DuplicateFile::load(file, problem));
    EXPECT_EQ(problem.code, DuplicateProblem::FileMissing);
    EXPECT_EQ(englishText(problem), error);
}

TEST_F(DuplicateFileGames, GameThatDoesNotReplayAsSavedIsRefused)
{
    // Guards the check on reading: a summary the answers do not give, or answers past the game's
    // end, say that the game was not played with this list.
    const auto game = played(8, 3);
    SavedDuplicate saved = DuplicateFile::fromGame(*game, "ODS");
    std::string error;
    saved.summary.playerTotal += 1;
    EXPECT_FALSE(DuplicateFile::replay(saved, search_, lists_, error));
    EXPECT_NE(error.find("word list"), std::string::npos) << error;
    saved = DuplicateFile::fromGame(*game, "ODS");
    saved.answers.resize(200);
    error.clear();
    EXPECT_FALSE(DuplicateFile::replay(saved, search_, lists_, error));
    EXPECT_NE(error.find("ends before turn"), std::string::npos) << error;
}

TEST_F(DuplicateFileGames, ReplayNamesItsProblemWithTheTurnOrTheList)
{
    // Guards the codes the window turns into the player's language: the turn past the end, a
    // summary not reached, a list that does not exist; none of them is one line's.
    const auto game = played(8, 3);
    SavedDuplicate saved = DuplicateFile::fromGame(*game, "ODS");
    DuplicateFileProblem problem;
    saved.summary.topTotal += 1;
    EXPECT_FALSE(DuplicateFile::replay(saved, search_, lists_, problem));
    EXPECT_EQ(problem.code, DuplicateProblem::EndsOtherwise);
    EXPECT_EQ(problem.line, 0u);

    saved = DuplicateFile::fromGame(*game, "ODS");
    const std::size_t played = saved.answers.size();
    saved.answers.resize(200);
    EXPECT_FALSE(DuplicateFile::replay(saved, search_, lists_, problem));
    EXPECT_EQ(problem.code, DuplicateProblem::EndsBeforeTurn);
    EXPECT_GT(std::stoul(problem.detail), played);
    EXPECT_EQ(englishText(problem), "the game ends before turn " + problem.detail + ": was it played with another word list?");

    saved.list = "XYZ";
    EXPECT_FALSE(DuplicateFile::replay(saved, search_, lists_, problem));
    EXPECT_EQ(problem.code, DuplicateProblem::UnknownList);
    EXPECT_EQ(problem.detail, "XYZ");
    EXPECT_EQ(englishText(problem), "unknown word list 'XYZ'");
}

TEST_F(DuplicateFileGames, RecordHoldsTheTopsWithThePlayersAnswersAsNotes)
{
    // Guards the game record: one entry per turn answered, the top as the move played (rack, word
    // as laid, square, the letters already on the board, points, running total), the note made
    // from the turn.
    const auto game = played(17, 6);
    const GameRecord record = duplicateRecord(*game, Player{"Top", "Top"}, "ODS", [](const DuplicateTurn& turn) {
        return DuplicateFile::proposalText(turn.proposed) + " +" + std::to_string(turn.verdict.points);
    });
    ASSERT_EQ(record.players.size(), 1u);
    EXPECT_EQ(record.lexicon, "ODS");
    ASSERT_EQ(record.size(), 6u);
    Board board;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const RecordEntry& entry = record.entries()[i];
        const DuplicateTurn& turn = game->turns()[i];
        EXPECT_EQ(entry.turn, static_cast<int>(i) + 1);
        EXPECT_EQ(entry.kind, MoveKind::Play);
        EXPECT_EQ(entry.rack, recordRack(turn.rack));
        EXPECT_EQ(entry.word, turn.topLaid);
        EXPECT_EQ(entry.points, turn.top->points);
        EXPECT_EQ(entry.total, turn.topTotal);
        EXPECT_EQ(entry.note, DuplicateFile::proposalText(turn.proposed) + " +" + std::to_string(turn.verdict.points));
        for (std::size_t k = 0; k < entry.word.size(); ++k) {
            const int x = entry.direction == 'H' ? entry.x + static_cast<int>(k) : entry.x;
            const int y = entry.direction == 'H' ? entry.y : entry.y + static_cast<int>(k);
            EXPECT_EQ(entry.wasOnBoard(k), !board.isEmpty(x, y)) << entry.word << ' ' << k;
        }
        for (const PlacedTile& tile : turn.topTiles)
            board.poser(tile.x, tile.y, tile.letter, tile.blank);
    }
    EXPECT_EQ(board, game->board());
}

struct BadFileCase {
    const char* name;
    const char* text;
    const char* error;  // the start of the message
    DuplicateProblem code;
    std::size_t line;
    const char* detail;
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class BadDuplicateFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadDuplicateFile, IsRefusedNamingTheLine)
{
    // Guards the reader: each fault is named with its line; nothing is half read.
    const BadFileCase& c = GetParam();
    std::string error;
    EXPECT_FALSE(DuplicateFile::read(c.text, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    DuplicateFileProblem problem;
    EXPECT_FALSE(DuplicateFile::read(c.text, problem));
    EXPECT_EQ(problem.code, c.code);
    EXPECT_EQ(problem.line, c.line);
    EXPECT_EQ(problem.detail, c.detail);
    EXPECT_EQ(englishText(problem), error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDuplicateFile,
    ::testing::Values(
        BadFileCase{"Empty", "", "line 1:", DuplicateProblem::NotDuplicateFile, 1, ""},
        BadFileCase{"AnotherFile", ". . . . \r\n", "line 1:", DuplicateProblem::NotDuplicateFile, 1, ""},
        BadFileCase{"UnknownList", "Motrane duplicate game 1\nlist\tXYZ\nseed\t1\nsummary\t0\t0\t0\t0\n", "line 2:", DuplicateProblem::BadList, 2, ""},
        BadFileCase{"SeedNotANumber", "Motrane duplicate game 1\nlist\tODS\nseed\tabc\nsummary\t0\t0\t0\t0\n", "line 3:", DuplicateProblem::BadSeed, 3, ""},
        BadFileCase{"TurnsOutOfOrder", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n2\t-\nsummary\t1\t0\t0\t0\n", "line 4: expected turn 1<TAB>", DuplicateProblem::BadTurnLine, 4, "1"},
        BadFileCase{"BadAnswer", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n1\t-\n2\tZEBRE Q 4 H\nsummary\t2\t0\t0\t0\n", "line 5: the row 'Q' is not a letter from A to O", DuplicateProblem::BadRow, 5, "Q"},
        BadFileCase{"BadColumn", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n1\tZEBRE H 16 H\nsummary\t1\t0\t0\t0\n", "line 4: the column '16'", DuplicateProblem::BadColumn, 4, "16"},
        BadFileCase{"BadDirection", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n1\t-\n2\t-\n3\tZEBRE H 4 X\nsummary\t3\t0\t0\t0\n", "line 6: the direction 'X'", DuplicateProblem::BadDirection, 6, "X"},
        BadFileCase{"BadTile", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n1\tH8=A H9\nsummary\t1\t0\t0\t0\n", "line 4: 'H9' is not a square", DuplicateProblem::BadTile, 4, "H9"},
        BadFileCase{"EmptyAnswer", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n1\t \nsummary\t1\t0\t0\t0\n", "line 4: no move", DuplicateProblem::NoMove, 4, ""},
        BadFileCase{"AnswerOfAnotherForm", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n1\tZEBRE H 4\nsummary\t1\t0\t0\t0\n", "line 4: expected WORD ROW COL DIR", DuplicateProblem::BadMoveForm, 4, ""},
        BadFileCase{"NoSummary", "Motrane duplicate game 1\nlist\tODS\nseed\t1\n1\t-\n", "line 5:", DuplicateProblem::SummaryMissing, 5, ""},
        BadFileCase{"ShortSummary", "Motrane duplicate game 1\nlist\tODS\nseed\t1\nsummary\t0\t0\n", "line 4:", DuplicateProblem::BadSummary, 4, ""},
        BadFileCase{"AfterTheSummary", "Motrane duplicate game 1\nlist\tODS\nseed\t1\nsummary\t0\t0\t0\t0\nmore\n", "line 5:", DuplicateProblem::TextAfterSummary, 5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DuplicateFile, CarriageReturnsAndAFinalLineWithoutEndAreRead)
{
    // Guards line ends: CR LF reads as LF, and the last line needs no line end.
    std::string error;
    const auto saved = DuplicateFile::read("Motrane duplicate game 1\r\nlist\tSOW\r\nseed\t18446744073709551615\r\n"
                                           "1\tH8=A\r\nsummary\t1\t0\t12\t0",
                                           error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->seed, 18446744073709551615u);
    EXPECT_EQ(saved->list, "SOW");
    ASSERT_EQ(saved->answers.size(), 1u);
    EXPECT_EQ(saved->answers[0].tiles, (std::vector<ProposedTile>{{8, 8, 'A', false}}));
    EXPECT_EQ(saved->summary, (DuplicateSummary{1, 0, 12, 0}));
}

}  // namespace

}  // namespace motrane::test
