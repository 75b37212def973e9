// The points of one given move: the rules the move search scores with, checked on hand-worked
// moves and against every row the search lists on random positions.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RandomPositions.h"
#include "TestLists.h"
#include "solver/MoveScore.h"
#include "solver/MoveSearch.h"

namespace motrane::test {

namespace {

struct Square {
    int x, y;
    char letter;
    bool blank = false;
};

struct ScoreCase {
    const char* rule;
    Language language;
    std::vector<Square> board;
    std::vector<Square> laid;
    char direction;
    int points;
};

std::vector<PlacedTile> placed(const std::vector<Square>& squares)
{
    std::vector<PlacedTile> tiles;
    for (const Square& s : squares)
        tiles.push_back(PlacedTile{-1, s.x, s.y, s.letter, s.blank});
    return tiles;
}

class MoveScoreCases : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(MoveScoreCases, HandWorkedMoves)
{
    const ScoreCase& c = GetParam();
    Board board;
    for (const Square& s : c.board)
        board.poser(s.x, s.y, s.letter, s.blank);
    EXPECT_EQ(movePoints(board, placed(c.laid), c.direction, c.language), c.points) << c.rule;
}

const Language F = Language::French;
const Language E = Language::English;

const ScoreCase kScoreCases[] = {
    // JEU on B2-B4 (J on a double word) over a T on C3: 20 for JEU, 2 for ET.
    {"MainWordAndCrossWord", F, {{3, 3, 'T'}}, {{2, 2, 'J'}, {3, 2, 'E'}, {4, 2, 'U'}}, 'H', 22},
    // ZEBRE from H4: Z on the double letter H4, E on the double word H8: (20+1+3+1+1) x 2.
    {"OpeningWithLetterAndWordPremiums", F, {}, {{4, 8, 'Z'}, {5, 8, 'E'}, {6, 8, 'B'}, {7, 8, 'R'}, {8, 8, 'E'}},
     'H', 52},
    {"SevenTilesEarnFifty", F, {},
     {{6, 8, 'A'}, {7, 8, 'R'}, {8, 8, 'T'}, {9, 8, 'I'}, {10, 8, 'S'}, {11, 8, 'T'}, {12, 8, 'E'}}, 'H', 66},
    {"BoardBlankCountsNothing", F, {{8, 8, 'E', true}}, {{9, 8, 'T'}}, 'H', 1},
    {"BoardLetterOnAPremiumCountsItsFaceValue", E, {{8, 8, 'Q'}}, {{9, 8, 'I'}}, 'H', 11},
    // A blank Z on the triple letter F6 scores 0: ZA down is worth 1, the cross word AA 2.
    {"BlankOnALetterPremiumScoresNothing", E, {{7, 7, 'A'}}, {{6, 6, 'Z', true}, {6, 7, 'A'}}, 'V', 3},
    // Down the left edge from A1 to H1, both ends on triple words: 9 x 8.
    {"TwoTripleWordsMultiplyByNine", E, {{1, 2, 'E'}, {1, 3, 'E'}, {1, 4, 'E'}, {1, 5, 'E'}, {1, 6, 'E'}, {1, 7, 'E'}},
     {{1, 1, 'A'}, {1, 8, 'A'}}, 'V', 72},
    {"SingleLetterMainRunIsNoWord", F, {{8, 7, 'A'}}, {{8, 8, 'S'}}, 'H', 4},
    // An S on H9 after the A on H8 and under the O on G9 makes AS across and OS down, whichever
    // direction the move is given.
    {"LoneTileMakingTwoWordsAcross", E, {{8, 8, 'A'}, {9, 7, 'O'}}, {{9, 8, 'S'}}, 'H', 4},
    {"LoneTileMakingTwoWordsDown", E, {{8, 8, 'A'}, {9, 7, 'O'}}, {{9, 8, 'S'}}, 'V', 4},
};

INSTANTIATE_TEST_SUITE_P(Rules, MoveScoreCases, ::testing::ValuesIn(kScoreCases),
                         [](const auto& info) { return std::string(info.param.rule); });

TEST(MoveScore, AgreesWithEveryRowTheSearchLists)
{
    // Guards movePoints against the search's own scoring: every row of every search on random
    // positions (games and scattered tiles), both languages, racks with blanks, scores the same.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    std::mt19937_64 rng(15);
    int rows = 0;
    for (int game = 0; game < 30; ++game) {
        const Language language = game % 2 ? Language::French : Language::English;
        const Position position = game % 5 == 4 ? scatteredTiles(rng, 5 + static_cast<int>(rng() % 25))
                                                : randomGame(search, language, rng, static_cast<int>(rng() % 12));
        const std::string rack = randomRack(rng, position.unseen, 7, static_cast<int>(rng() % 3), 0);
        const SearchResult result = search.search(position.board, SearchRequest{rack, LengthChoice::all(), language});
        for (const Candidate& row : result.rows) {
            const auto tiles = previewTiles(position.board, rack, row);
            ASSERT_TRUE(tiles.has_value());
            ASSERT_EQ(movePoints(position.board, *tiles, row.direction, language), row.points)
                << row.word << ' ' << row.y << ' ' << row.x << ' ' << row.direction << " rack '" << rack << "'\n"
                << showBoard(position.board);
            ++rows;
        }
    }
    EXPECT_GT(rows, 1000);
}

}  // namespace

}  // namespace motrane::test
