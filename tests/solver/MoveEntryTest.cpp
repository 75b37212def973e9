// Record entries of moves: laid by hand (the tiles found by comparing the boards, the word, its
// points, the words the list lacks, the refusals) and played from the candidate list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestLists.h"
#include "solver/MoveEntry.h"

namespace motrane::test {

namespace {

struct Tile {
    int x, y;
    char letter;
    bool blank = false;
};

struct HandCase {
    const char* name;
    bool chat;  // the board before holds CHAT across H6-H9; otherwise it is empty
    std::vector<Tile> laid;
    const char* rack;
    HandMoveProblem problem;
    const char* word = "";
    const char* position = "";
    unsigned through = 0;
    int points = 0;
    std::vector<std::string> unknown = {};
    const char* rackAfter = "";
    const char* recordRack = "";
};

void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

Board chatBoard()
{
    Board board;
    const char* word = "CHAT";
    for (int i = 0; i < 4; ++i)
        board.poser(6 + i, 8, word[i], false);
    return board;
}

using P = HandMoveProblem;

const HandCase kHandCases[] = {
    // C3 H4 A1 T1 S1, no premium under the S.
    {"ExtendsAWordAcross", true, {{10, 8, 'S'}}, "SAB", P::None, "CHATS", "H6", 0b1111, 10, {}, "AB", "SAB"},
    // T1, A on the double letter I9 2, S1; TAS is not in the list.
    {"GoesDownThroughALetter", true, {{9, 9, 'A'}, {9, 10, 'S'}}, "AS", P::None, "TAS", "9H", 0b1, 4, {"TAS"}, "", "AS"},
    {"SingleTileTakesTheColumnWhenOnlyItMakesAWord", true, {{6, 9, 'A'}}, "A", P::None, "CA", "6H", 0b1, 4, {"CA"}, "", "A"},
    {"BlankLaidShowsLowerCaseAndTakesTheRackBlank", true, {{10, 8, 'S', true}}, "B ", P::None, "CHATs", "H6", 0b1111, 9, {},
     "B", "B?"},
    {"UnknownRackRecordsTheTilesLaid", true, {{10, 8, 'S'}}, "", P::None, "CHATS", "H6", 0b1111, 10, {}, "", "S"},
    // A1 S1 doubled by H8.
    {"FirstMoveCoversTheCentre", false, {{8, 8, 'A'}, {9, 8, 'S'}}, "SA", P::None, "AS", "H8", 0, 4, {}, "", "SA"},
    {"NothingNewIsNoMove", true, {}, "A", P::NoNewTile},
    {"TilesOnTwoLinesAreNoMove", true, {{10, 8, 'S'}, {11, 9, 'A'}}, "", P::NotInOneLine},
    {"EmptySquareBetweenTilesIsNoMove", true, {{10, 8, 'S'}, {12, 8, 'A'}}, "", P::Gap},
    {"TilesAwayFromTheGameAreNoMove", true, {{1, 1, 'A'}, {2, 1, 'S'}}, "", P::NotConnected},
    {"FirstMoveMissingTheCentreIsNoMove", false, {{1, 1, 'A'}, {2, 1, 'S'}}, "", P::NotConnected},
    {"LoneTileOnTheCentreIsNoWord", false, {{8, 8, 'A'}}, "", P::NoWord},
    {"EightTilesAreTooMany", true, {{2, 9, 'A'}, {3, 9, 'A'}, {4, 9, 'A'}, {5, 9, 'A'}, {6, 9, 'A'}, {7, 9, 'A'}, {8, 9, 'A'}, {9, 9, 'A'}},
     "", P::TooManyTiles},
    {"LetterMissingFromTheRackIsRefused", true, {{10, 8, 'S'}}, "AB", P::NotOnRack},
    {"BlankWithoutABlankOnTheRackIsRefused", true, {{10, 8, 'S', true}}, "S", P::NotOnRack},
};

class HandMoves : public ::testing::TestWithParam<HandCase> {
protected:
    static void SetUpTestSuite() { fillLists(lists_, {"CHAT", "CHATS", "AS", "TA"}); }
    static WordLists lists_;
};
WordLists HandMoves::lists_;

TEST_P(HandMoves, BoardsComparedIntoOneEntryOrARefusal)
{
    // Guards entryForHandMove: the new tiles in one line with no gap, touching the game (or
    // covering H8 first), taken from the rack, make one entry with the main word, the squares
    // already filled, our points and the words the list lacks; anything else is refused.
    const HandCase& c = GetParam();
    const Board before = c.chat ? chatBoard() : Board{};
    Board after = before;
    for (const Tile& t : c.laid)
        after.poser(t.x, t.y, t.letter, t.blank);
    const HandMove move = entryForHandMove(before, after, c.rack, Language::French, lists_);
    ASSERT_EQ(move.problem, c.problem);
    if (c.problem != P::None)
        return;
    EXPECT_EQ(move.entry.kind, MoveKind::Play);
    EXPECT_EQ(move.entry.word, c.word);
    EXPECT_EQ(move.entry.position(), c.position);
    EXPECT_EQ(move.entry.through, c.through);
    EXPECT_EQ(move.entry.points, c.points);
    EXPECT_EQ(move.unknownWords, c.unknown);
    EXPECT_EQ(move.rackAfter, c.rackAfter);
    EXPECT_EQ(move.entry.rack, c.recordRack);
    EXPECT_EQ(move.tiles.size(), c.laid.size());
}

INSTANTIATE_TEST_SUITE_P(Moves, HandMoves, ::testing::ValuesIn(kHandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HandMoves, TileTakenAwayOrChangedIsNoMove)
{
    // Guards the comparison: a move only adds tiles; one changed or removed refuses it.
    WordLists lists;
    fillLists(lists, {"CHAT"});
    const Board before = chatBoard();
    Board changed = before;
    changed.poser(7, 8, 'X', false);
    changed.poser(10, 8, 'S', false);
    EXPECT_EQ(entryForHandMove(before, changed, "", Language::French, lists).problem, P::TileChanged);
    Board blank = before;
    blank.poser(6, 8, 'C', true);
    EXPECT_EQ(entryForHandMove(before, blank, "", Language::French, lists).problem, P::TileChanged);
    Board removed = before;
    removed.vide_case(9, 8);
    EXPECT_EQ(entryForHandMove(before, removed, "", Language::French, lists).problem, P::TileChanged);
}

TEST(CandidateEntry, PlayedRowKeepsItsPointsBlanksAndTheSquaresAlreadyFilled)
{
    // Guards entryForCandidate: a blank shows in lower case, the board letters are marked, the
    // rack is written with '?' for its blank; a row the rack cannot lay gives no entry.
    const Board board = chatBoard();
    const Candidate row{"CHATS", 6, 8, 'H', 5, 9};
    const auto entry = entryForCandidate(board, "B ", row);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->word, "CHATs");
    EXPECT_EQ(entry->position(), "H6");
    EXPECT_EQ(entry->gcgPosition(), "8F");
    EXPECT_EQ(entry->through, 0b1111u);
    EXPECT_EQ(entry->points, 9);
    EXPECT_EQ(entry->rack, "B?");
    EXPECT_FALSE(entryForCandidate(board, "B", row).has_value());
    const Candidate down{"TAS", 9, 8, 'V', 3, 4};
    const auto entryDown = entryForCandidate(board, "SA", down);
    ASSERT_TRUE(entryDown.has_value());
    EXPECT_EQ(entryDown->word, "TAS");
    EXPECT_EQ(entryDown->position(), "9H");
    EXPECT_EQ(entryDown->through, 0b1u);
}

TEST(CandidateEntry, RackTextsGoBetweenSpacesAndQuestionMarks)
{
    // Guards the two rack notations: the window's space for a blank, the record's '?'.
    EXPECT_EQ(recordRack("ab c"), "AB?C");
    EXPECT_EQ(rackText("AB?c"), "AB C");
}

}  // namespace

}  // namespace motrane::test
