// Hand-worked positions, each guarding one rule of the searches, run through both the engine
// and the literal searches.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LiteralSolver.h"
#include "TestLists.h"
#include "solver/MoveSearch.h"

namespace motrane::test {

namespace {

// One board tile as a case writes it: its square, its letter, and whether it is a blank.
struct Tile {
    const char* square;  // row letter then column number, "H8"
    char letter;
    bool blank = false;
};

struct RuleCase {
    const char* rule;  // the rule guarded; also names the test
    Language language;
    // The whole word list, appended in order; a word given twice stays in the list twice.
    std::vector<std::string_view> words;
    std::vector<Tile> board;
    // Spaces are blanks, and full stops are tiles that no word uses.
    const char* rack;
    LengthChoice lengths;
    std::vector<std::string> rows;  // "WORD ROW COL DIR LEN PTS", in list order
    // The best score and the word reported for it; these are 0 and an empty word when no row is
    // listed.
    int scoremax;
    const char* best_mot;
};

// Short names keep the case table's lines short.
const Language F = Language::French;
const Language E = Language::English;

// An expected row reads "ZEBRE H 4 H 5 52": word ZEBRE, row H, column 4, laid across, 5 long, 52
// points. Rows are compared in list order, so the expected order is part of each rule.
const RuleCase kCases[] = {
    {"OpeningWordTakesTheColumnWhoseLetterOnTheDoubleLetterIsWorthMost", F, {"ZEBRE"}, {}, "ZEBRE",
     LengthChoice::all(), {"ZEBRE H 4 H 5 52", "ZEBRE D 8 V 5 52"}, 52, "ZEBRE"},
    {"FiveLetterOpeningTieGoesToColumnEight", F, {"ASTRE"}, {}, "ASTRE", LengthChoice::all(),
     {"ASTRE H 8 H 5 12", "ASTRE H 8 V 5 12"}, 12, "ASTRE"},
    {"TwoLetterOpeningStartsOnH8BothWaysEqualPointsSortAlphabeticallyBestIsFirstFound", F, {"HA", "AH"}, {},
     "HA", LengthChoice::all(), {"AH H 8 H 2 10", "AH H 8 V 2 10", "HA H 8 H 2 10", "HA H 8 V 2 10"}, 10,
     "HA"},
    {"FullStopIsATileNoWordUses", F, {"HA", "AH"}, {}, "H.A", LengthChoice::all(),
     {"AH H 8 H 2 10", "AH H 8 V 2 10", "HA H 8 H 2 10", "HA H 8 V 2 10"}, 10, "HA"},
    {"SevenTileOpeningEarnsFiftyAndTiesGoToTheLastColumnCompared", F, {"ARTISTE"}, {}, "ARTISTE",
     LengthChoice::all(), {"ARTISTE H 6 H 7 66", "ARTISTE F 8 V 7 66"}, 66, "ARTISTE"},
    {"SixTileOpeningEarnsNoBonus", F, {"ARISTE"}, {}, "ARISTE", LengthChoice::all(),
     {"ARISTE H 7 H 6 14", "ARISTE G 8 V 6 14"}, 14, "ARISTE"},
    {"RackLettersComeFirstAndTheBlankTakesTheLaterLetter", E, {"KAKAS"}, {}, "KAAS ", LengthChoice::all(),
     {"KAKAS H 4 H 5 26", "KAKAS D 8 V 5 26"}, 26, "KAKAS"},
    {"BlankFillsOnlyWhatTheRackLacks", F, {"ELLE"}, {}, "ELE ", LengthChoice::all(),
     {"ELLE H 7 H 4 6", "ELLE G 8 V 4 6"}, 6, "ELLE"},
    {"WordNeedingMoreTilesThanTheRackAndBlanksGiveIsNotListed", F, {"ELLE"}, {}, "LE ", LengthChoice::all(), {},
     0, ""},
    {"ParallelWordScoresItsCrossWordsAndWordPremiums", F, {"JEU", "ET"}, {{"C3", 'T'}}, "JEU", LengthChoice::all(),
     {"JEU B 2 H 3 22", "JEU B 2 V 3 22", "ET C 2 H 2 2", "ET B 3 V 2 2"}, 22, "JEU"},
    {"CrossWordMissingFromTheListRejectsTheMove", F, {"JEU"}, {{"C3", 'T'}}, "JEU", LengthChoice::all(), {}, 0,
     ""},
    {"BlankOnTripleWordStillTriplesOnTripleLetterScoresNothing", F, {"ZA"}, {{"A2", 'A'}, {"F3", 'A'}}, " B",
     LengthChoice::all(), {"ZA A 1 H 2 3", "ZA F 2 H 2 1", "ZA E 3 V 2 1"}, 3, "ZA"},
    {"BoardBlankIsWorthNothing", F, {"ET"}, {{"H8", 'E', true}}, "T", LengthChoice::all(),
     {"ET H 8 H 2 1", "ET H 8 V 2 1"}, 1, "ET"},
    {"SevenRackTilesThroughABoardLetterEarnFiftySixDoNot", F, {"ARTISTES", "ARTISTE"}, {{"H8", 'S'}}, "ARTISTE",
     LengthChoice::all(),
     {"ARTISTES H 1 H 8 77", "ARTISTES A 8 V 8 77", "ARTISTES H 4 H 8 59", "ARTISTES D 8 V 8 59",
      "ARTISTE H 4 H 7 8", "ARTISTE D 8 V 7 8"},
     77, "ARTISTES"},
    {"WordsExtendBoardWordsAtEitherEnd", F, {"CHAT", "CHATS", "SCHAT"},
     {{"H6", 'C'}, {"H7", 'H'}, {"H8", 'A'}, {"H9", 'T'}}, "S", LengthChoice::all(),
     {"CHATS H 6 H 5 10", "SCHAT H 5 H 5 10"}, 10, "CHATS"},
    {"AllLengthsListCrossingAndParallelMoves", F, {"ART", "AT", "TA"}, {{"A1", 'A'}}, "RTA", LengthChoice::all(),
     {"TA B 1 H 2 6", "TA A 2 V 2 6", "ART A 1 H 3 3", "ART A 1 V 3 3", "AT A 1 H 2 2", "AT A 1 V 2 2"}, 6,
     "TA"},
    {"LongestWordsEndEachSearchAtItsFirstProductiveLength", F, {"ART", "AT", "TA"}, {{"A1", 'A'}}, "RTA",
     LengthChoice::longest(), {"TA B 1 H 2 6", "TA A 2 V 2 6", "ART A 1 H 3 3", "ART A 1 V 3 3"}, 6, "TA"},
    {"ExactLengthKeepsThatLengthInBothSearches", F, {"ART", "AT", "TA"}, {{"A1", 'A'}}, "RTA",
     LengthChoice::exactly(2), {"TA B 1 H 2 6", "TA A 2 V 2 6", "AT A 1 H 2 2", "AT A 1 V 2 2"}, 6, "TA"},
    {"LengthRangeReadsEitherOrder", F, {"ART", "AT", "TA"}, {{"A1", 'A'}}, "RTA", LengthChoice::range(3, 3),
     {"ART A 1 H 3 3", "ART A 1 V 3 3"}, 3, "ART"},
    {"WordListedTwiceGivesItsRowsTwiceInSearchOrder", F, {"HE", "ET", "HE"}, {{"H8", 'E'}}, "HAT",
     LengthChoice::all(),
     {"HE H 7 H 2 5", "HE G 8 V 2 5", "HE H 7 H 2 5", "HE G 8 V 2 5", "ET H 8 H 2 2", "ET H 8 V 2 2"}, 5, "HE"},
    {"ExactLengthAboveTheRackTilesListsNothingOnAnEmptyBoard", F, {"HA", "AH", "HAHAH"}, {}, "HA",
     LengthChoice::exactly(5), {}, 0, ""},
};

using Solve = std::function<SearchResult(const WordLists&, const Board&, const SearchRequest&)>;

// A search to check, under a name that starts each test's name.
struct Implementation {
    const char* name;
    Solve solve;
};

// Each solver is built afresh from the lists on every call.
const Implementation kImplementations[] = {
    {"Engine", [](const WordLists& l, const Board& b, const SearchRequest& r) { return MoveSearch(l).search(b, r); }},
    {"Literal",
     [](const WordLists& l, const Board& b, const SearchRequest& r) { return LiteralSolver(l).search(b, r); }},
};

// Combine runs every case through both implementations: 21 cases give 42 tests.
class SearchRules : public ::testing::TestWithParam<std::tuple<Implementation, RuleCase>> {};

// Joins the row's first six texts with spaces, the same layout as RuleCase::rows.
std::string rowText(const Candidate& row)
{
    const auto t = row.texts();
    return t[0] + " " + t[1] + " " + t[2] + " " + t[3] + " " + t[4] + " " + t[5];
}

TEST_P(SearchRules, ListsExactlyTheExpectedRows)
{
    // Guards the rule that names the case (see kCases), for both implementations.
    const auto& [implementation, c] = GetParam();
    WordLists lists;
    // The lists are emptied first, and then each word goes under its own length. finishLength is
    // called on every length from kMinWordLength to kMaxWordLength, empty ones included, and only
    // after all appends.
    lists.VidageMemoire();
    for (std::string_view word : c.words)
        lists.append(static_cast<int>(word.size()), word);
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        lists.finishLength(n);
    Board board;
    // Squares are written as "H8": the letter is the row and the number is the column, passed to
    // poser as (column, row). So "C3" gives (3, 3) and "A2" gives (2, 1).
    for (const Tile& t : c.board)
        board.poser(std::stoi(t.square + 1), t.square[0] - 'A' + 1, t.letter, t.blank);

    // The request is built from the case's rack, lengths and language; the board and lists are
    // built fresh for each test.
    const SearchResult result = implementation.solve(lists, board, SearchRequest{c.rack, c.lengths, c.language});

    std::vector<std::string> rows;
    for (const Candidate& row : result.rows)
        rows.push_back(rowText(row));
    // The rows are compared as whole lists, so a wrong order, a duplicate or a missing row each
    // fails the test.
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(result.scoremax, c.scoremax);
    EXPECT_EQ(result.best_mot, c.best_mot);
    // Every case rack holds a letter or a full stop, so a search always runs.
    EXPECT_FALSE(result.noLetters);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchRules, ::testing::Combine(::testing::ValuesIn(kImplementations), ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             // This gives names such as Engine_FullStopIsATileNoWordUses.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).rule;
                         });

class RackWithoutLetters : public ::testing::TestWithParam<Implementation> {};

TEST_P(RackWithoutLetters, RunsNoSearch)
{
    // Guards: a rack holding only blanks (or nothing) starts no search and lists nothing.
    WordLists lists;
    fillLists(lists, {"HA", "AH"});
    // The empty rack, and racks of one and of two blanks.
    for (const char* rack : {"", " ", "  "}) {
        const SearchResult result = GetParam().solve(lists, Board(), SearchRequest{rack, LengthChoice::all(), F});
        EXPECT_TRUE(result.noLetters) << "'" << rack << "'";
        EXPECT_TRUE(result.rows.empty());
    }
}

// The test names are just Engine and Literal.
INSTANTIATE_TEST_SUITE_P(Both, RackWithoutLetters, ::testing::ValuesIn(kImplementations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace motrane::test
