// Generated positions aimed at what the engine does its own way: moves read leftwards from a
// run of board letters or from a square that forms a cross word, blanks taken on the squares to
// their left, dense boards whose runs hem each other in, racks of repeated letters, and word
// lists holding a word on several lines or out of alphabetical order. The engine must list
// exactly what the literal searches list.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CompareResults.h"
#include "LiteralSolver.h"
#include "RandomPositions.h"
#include "TestLists.h"
#include "solver/MoveSearch.h"

namespace motrane::test {

namespace {

// The small SOW lists with every fifth word listed again at the end of its list, and the lists
// of 3, 5 and 8 letters read backwards.
void repeatedAndUnordered(WordLists& lists)
{
    WordLists small;
    loadLists(small, smallListsDir(), "SOW");
    lists.VidageMemoire();
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        std::vector<std::string_view> words(small.words(n).begin(), small.words(n).end());
        if (n == 3 || n == 5 || n == 8)
            std::reverse(words.begin(), words.end());
        for (std::string_view w : words)
            lists.append(n, w);
        for (std::size_t i = 0; i < words.size(); i += 5)
            lists.append(n, words[i]);
        lists.finishLength(n);
    }
}

struct Sweep {
    const char* name;
    bool unusualLists;
    int minTiles, maxTiles;  // scattered tiles; 0 for positions from random games
    bool repeatedLetters;    // racks of pairs of letters and two blanks
    int positions;
};

void PrintTo(const Sweep& sweep, std::ostream* out) { *out << sweep.name; }

// A rack of seven: two blanks and letters taken in pairs where the pool allows.
std::string pairsAndBlanks(std::mt19937_64& rng, const std::string& unseen)
{
    std::string rack = "  ";
    while (rack.size() < 7) {
        const char c = unseen[rng() % unseen.size()];
        if (c == '?')
            continue;
        rack += c;
        if (rack.size() < 7 && std::count(unseen.begin(), unseen.end(), c) > 1)
            rack += c;
    }
    std::shuffle(rack.begin(), rack.end(), rng);
    return rack;
}

class EngineMatchesLiteralOnHardPositions : public ::testing::TestWithParam<Sweep> {};

TEST_P(EngineMatchesLiteralOnHardPositions, SameRowsOrderAndBest)
{
    // Guards the engine's own ways (leftward reading, blanks on the left, runs hemming each other
    // in, repeated and unordered lines) against the literal searches.
    const Sweep& sweep = GetParam();
    WordLists lists;
    if (sweep.unusualLists)
        ASSERT_NO_FATAL_FAILURE(repeatedAndUnordered(lists));
    else
        ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch engine(lists);
    LiteralSolver literal(lists);
    std::mt19937_64 rng(7919u + static_cast<unsigned>(sweep.minTiles) * 31 + (sweep.repeatedLetters ? 5 : 0));
    int rowsSeen = 0;
    for (int p = 0; p < sweep.positions; ++p) {
        const Position position =
            sweep.maxTiles > 0
                ? scatteredTiles(rng, sweep.minTiles + static_cast<int>(rng() % (sweep.maxTiles - sweep.minTiles + 1)))
                : randomGame(engine, Language::English, rng, 2 + static_cast<int>(rng() % 12));
        for (int r = 0; r < 3; ++r) {
            SearchRequest request;
            request.language = Language::English;
            request.rack = sweep.repeatedLetters ? pairsAndBlanks(rng, position.unseen)
                                                 : randomRack(rng, position.unseen, 7, r, 0);
            request.lengths = r == 0 ? LengthChoice::all() : randomLengthChoice(rng);
            const SearchResult slow = literal.search(position.board, request);
            ASSERT_TRUE(sameResults(engine.search(position.board, request), slow, position.board, request));
            rowsSeen += static_cast<int>(slow.rows.size());
        }
    }
    EXPECT_GT(rowsSeen, sweep.positions) << "the sweep found almost nothing to compare";
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, EngineMatchesLiteralOnHardPositions,
    ::testing::Values(Sweep{"DenseBoards", false, 40, 90, false, 40},
                      Sweep{"RepeatedLettersAndTwoBlanks", false, 0, 0, true, 40},
                      Sweep{"RepeatedAndUnorderedLines", true, 0, 0, false, 40},
                      Sweep{"RepeatedLinesDenseBoards", true, 25, 60, true, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeftOfABoardLetter, TheBlankTakesTheLaterOfTwoEqualLetters)
{
    // Guards the blank rule for tiles laid left of a board letter (read right to left by the
    // engine): ELLE on H2-H5 through the board's E on H5, rack E, L and a blank. The rack's L
    // goes on H3 and the blank on H4, a double-letter square that then adds nothing:
    // (1 + 1 + 0 + 1) x 1 = 3, not the 4 of a blank on H3.
    WordLists lists;
    fillLists(lists, {"ELLE"});
    Board board;
    board.poser(5, 8, 'E', false);
    const SearchRequest request{"EL ", LengthChoice::all(), Language::French};
    for (const SearchResult& result : {MoveSearch(lists).search(board, request), LiteralSolver(lists).search(board, request)}) {
        const auto row = std::find_if(result.rows.begin(), result.rows.end(), [](const Candidate& c) {
            return c.word == "ELLE" && c.x == 2 && c.y == 8 && c.direction == 'H';
        });
        ASSERT_NE(row, result.rows.end());
        EXPECT_EQ(row->points, 3);
    }
}

}  // namespace

}  // namespace motrane::test
