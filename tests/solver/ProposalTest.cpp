// A player's proposal in a duplicate game: tiles from the rack, in one line, joined to the board,
// every word in the list, scored as the move search scores.
#include <sstream>

#include <gtest/gtest.h>

#include "TestLists.h"
#include "solver/DuplicateFile.h"
#include "solver/MoveSearch.h"
#include "solver/Proposal.h"

namespace motrane::test {

namespace {

// Words laid on an empty board, "CHAT H 6 H|E G 9 V": word, row letter, column, direction.
Board boardOf(const std::string& words)
{
    Board board;
    std::istringstream in(words);
    for (std::string item; std::getline(in, item, '|');) {
        std::istringstream fields(item);
        std::string word, row, dir;
        int column = 0;
        fields >> word >> row >> column >> dir;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const int x = dir == "H" ? column + static_cast<int>(i) : column;
            const int y = (row[0] - 'A' + 1) + (dir == "H" ? 0 : static_cast<int>(i));
            board.poser(x, y, word[i], false);
        }
    }
    return board;
}

struct ProposalCase {
    const char* name;
    const char* board;     // words on the board, as boardOf reads them
    const char* rack;      // a space is a blank
    const char* proposal;  // as a proposal file line: "WORD ROW COL DIR", tiles "H8=A H9=b", or "-"
    ProposalFault fault;
    int points;
    const char* detail;    // the unknown words, the whole word, the letter or the square concerned
};

void PrintTo(const ProposalCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kChat = "CHAT H 6 H";

class Proposals : public ::testing::TestWithParam<ProposalCase> {
protected:
    static void SetUpTestSuite()
    {
        lists_ = new WordLists;
        fillLists(*lists_, {"AS", "ET", "MA", "TA", "MAT", "TAS", "CHAT", "CHATS", "ELEVE", "ZEBRE", "ETE"});
    }
    static void TearDownTestSuite() { delete lists_; }
    static WordLists* lists_;
};
WordLists* Proposals::lists_ = nullptr;

std::string detailOf(const ProposalVerdict& v)
{
    switch (v.fault) {
    case ProposalFault::UnknownWord: {
        std::string words;
        for (const std::string& w : v.words)
            words += (words.empty() ? "" : ",") + w;
        return words;
    }
    case ProposalFault::NotWholeWord:
        return v.word;
    case ProposalFault::NotOnRack:
    case ProposalFault::BadLetter:
        return std::string(1, v.letter);
    case ProposalFault::BoardLetterDiffers:
        return std::string(1, v.letter) + " " + rowLetter(v.y) + std::to_string(v.x);
    case ProposalFault::OffBoard:
    case ProposalFault::SquareTaken:
    case ProposalFault::Gap:
    case ProposalFault::BlankWithoutLetter:
        return std::string(1, static_cast<char>('A' + v.y - 1)) + std::to_string(v.x);
    default:
        return "";
    }
}

TEST_P(Proposals, AreRefusedWithTheirReasonOrScoredAsLaid)
{
    // Guards the check of a proposal: the first broken rule is named, with the word, letter or
    // square concerned; an accepted one scores the points of the tiles as the player laid them.
    const ProposalCase& c = GetParam();
    std::string error;
    const auto proposal = DuplicateFile::parseProposal(c.proposal, error);
    ASSERT_TRUE(proposal) << error;
    const Board board = boardOf(c.board);
    ProposalVerdict verdict;
    if (proposal->kind == DuplicateProposal::Kind::Written)
        verdict = checkProposedWord(board, c.rack, *lists_, Language::French, proposal->word, proposal->x, proposal->y,
                                    proposal->direction);
    else
        verdict = checkProposal(board, c.rack, *lists_, Language::French, proposal->tiles);
    EXPECT_EQ(verdict.fault, c.fault);
    EXPECT_EQ(verdict.points, c.points);
    EXPECT_EQ(detailOf(verdict), c.detail);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Proposals,
    ::testing::Values(
        ProposalCase{"ExtendsABoardWord", kChat, "SEM", "CHATS H 6 H", ProposalFault::None, 3 + 4 + 1 + 1 + 1, ""},
        ProposalCase{"BlankExtendsABoardWord", kChat, "E M", "CHATs H 6 H", ProposalFault::None, 3 + 4 + 1 + 1, ""},
        ProposalCase{"SameMoveAsTiles", kChat, "SEM", "H10=S", ProposalFault::None, 10, ""},
        ProposalCase{"FirstMoveThroughTheCentre", "", "MATE", "MAT H 7 H", ProposalFault::None, (2 + 1 + 1) * 2, ""},
        ProposalCase{"FirstMoveDownThroughTheCentre", "", "MATE", "MAT G 8 V", ProposalFault::None, (2 + 1 + 1) * 2, ""},
        ProposalCase{"BlankWhereThePlayerPutIt", "", "ELEV ", "ELEVe H 4 H", ProposalFault::None, (2 + 1 + 1 + 4 + 0) * 2, ""},
        ProposalCase{"CapitalsAreTilesNotBlanks", "", "ELEV ", "ELEVE H 4 H", ProposalFault::NotOnRack, 0, "E"},
        ProposalCase{"BlankOnTheDoubleLetter", "", "ELEV ", "eLEVE H 4 H", ProposalFault::None, (0 + 1 + 1 + 4 + 1) * 2, ""},
        ProposalCase{"SingleTileFormingTwoWords", "MA H 7 H|E G 9 V", "TZ", "MAT H 7 H", ProposalFault::None, (2 + 1 + 1) + (1 + 1), ""},
        ProposalCase{"SingleTileWrittenDown", "MA H 7 H|E G 9 V", "TZ", "ET G 9 V", ProposalFault::None, 6, ""},
        ProposalCase{"SingleTileOneWordUnknown", "MA H 7 H|E G 9 V", "SZ", "H9=S", ProposalFault::UnknownWord, 0, "MAS,ES"},
        ProposalCase{"TilesNotOnTheRack", kChat, "AEM", "CHATS H 6 H", ProposalFault::NotOnRack, 0, "S"},
        ProposalCase{"SecondTileOfALetterNotOnTheRack", "", "MA", "I9=A H8=A", ProposalFault::NotOnRack, 0, "A"},
        ProposalCase{"BlankNotOnTheRack", kChat, "S", "CHATs H 6 H", ProposalFault::NotOnRack, 0, "?"},
        ProposalCase{"BlankWithoutLetter", kChat, " ", "CHAT? H 6 H", ProposalFault::BlankWithoutLetter, 0, "H10"},
        ProposalCase{"BlankTileWithoutLetter", kChat, " ", "H10=?", ProposalFault::BlankWithoutLetter, 0, "H10"},
        ProposalCase{"UnknownWord", kChat, "Z", "CHATZ H 6 H", ProposalFault::UnknownWord, 0, "CHATZ"},
        ProposalCase{"NotJoined", kChat, "MA", "MA A 1 H", ProposalFault::NotJoined, 0, ""},
        ProposalCase{"Gap", kChat, "MAT", "J11=M J13=A", ProposalFault::Gap, 0, "J12"},
        ProposalCase{"GapFilledByABoardLetter", kChat, "ST", "G9=T I9=S", ProposalFault::UnknownWord, 0, "TTS"},
        ProposalCase{"TwoLines", kChat, "MA", "I10=M J11=A", ProposalFault::NotInLine, 0, ""},
        ProposalCase{"FirstMoveOffTheCentre", "", "MAT", "MAT A 1 H", ProposalFault::NotOnCentre, 0, ""},
        ProposalCase{"FirstMoveOneTile", "", "A", "H8=A", ProposalFault::NoWord, 0, ""},
        ProposalCase{"OnATakenSquare", kChat, "S", "H6=S", ProposalFault::SquareTaken, 0, "H6"},
        ProposalCase{"TwoTilesOnOneSquare", kChat, "SS", "H10=S H10=S", ProposalFault::SquareTaken, 0, "H10"},
        ProposalCase{"WordDisagreesWithTheBoard", kChat, "IS", "CHITS H 6 H", ProposalFault::BoardLetterDiffers, 0, "A H8"},
        ProposalCase{"PartOfALongerWord", kChat, "S", "HATS H 7 H", ProposalFault::NotWholeWord, 0, "CHATS"},
        ProposalCase{"NoTileLaid", kChat, "S", "CHAT H 6 H", ProposalFault::NoTileLaid, 0, ""},
        ProposalCase{"OffTheBoard", kChat, "MAT", "MAT A 14 H", ProposalFault::OffBoard, 0, "A16"},
        ProposalCase{"NotALetter", kChat, "S", "CHAT4 H 6 H", ProposalFault::BadLetter, 0, "4"},
        ProposalCase{"Pass", kChat, "S", "-", ProposalFault::Pass, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Proposal, AcceptedMoveNamesItsWordAsTheCandidateListWould)
{
    // Guards what the window shows of an accepted proposal: the main word, its first square and
    // direction, and the word as laid with a blank in lower case.
    WordLists lists;
    fillLists(lists, {"CHAT", "CHATS"});
    const ProposalVerdict v = checkProposal(boardOf(kChat), " ", lists, Language::French, {{10, 8, 'S', true}});
    ASSERT_TRUE(v.accepted());
    EXPECT_EQ(v.move, (Candidate{"CHATS", 6, 8, 'H', 5, 9}));
    EXPECT_EQ(v.laid, "CHATs");
}

TEST(Proposal, TheTopProposedScoresTheTopsPoints)
{
    // Guards the agreement of the two: every candidate of a search, proposed as a player would lay
    // it, is accepted with the row's points.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    Board board = boardOf("QUIET H 4 H|ZONE D 8 V");
    const std::string rack = "RS TAIE";
    const SearchResult result = search.search(board, SearchRequest{rack, LengthChoice::all(), Language::English});
    ASSERT_GT(result.rows.size(), 20u);
    for (const Candidate& row : result.rows) {
        const auto tiles = previewTiles(board, rack, row);
        ASSERT_TRUE(tiles);
        const std::string laid = laidWord(board, row, *tiles);
        const ProposalVerdict v =
            checkProposedWord(board, rack, lists, Language::English, laid, row.x, row.y, row.direction);
        ASSERT_TRUE(v.accepted()) << laid << ' ' << row.x << ' ' << row.y << ' ' << row.direction;
        EXPECT_EQ(v.points, row.points) << laid;
        EXPECT_EQ(v.move.word, row.word);
    }
}

}  // namespace

}  // namespace motrane::test
