// The words the tiles spell: on the board as it lies, and those a move would make.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/BoardWords.h"

namespace motrane {

namespace {

// Lays `word` from (x, y) along `direction`; a lower-case letter is a blank.
void lay(Board& board, const std::string& word, int x, int y, char direction)
{
    for (char c : word) {
        const bool blank = c >= 'a' && c <= 'z';
        board.poser(x, y, blank ? static_cast<char>(c - 'a' + 'A') : c, blank);
        direction == 'H' ? ++x : ++y;
    }
}

struct BoardCase {
    const char* what;
    std::vector<BoardWord> laid;  // words laid in order (blanks in lower case)
    std::vector<BoardWord> expected;
};

class BoardWordsOfPosition : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardWordsOfPosition, ListsEveryRunOfTwoTilesOrMore)
{
    // Guards the run finder behind the marks of refused words: runs across first, then down; a lone
    // tile is no word; runs touching the edges and blanks count by the letter they show.
    const BoardCase& c = GetParam();
    Board board;
    for (const BoardWord& w : c.laid)
        lay(board, w.word, w.x, w.y, w.direction);
    EXPECT_EQ(boardWords(board), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, BoardWordsOfPosition,
    ::testing::Values(
        BoardCase{"empty board", {}, {}},
        BoardCase{"one tile", {{"A", 8, 8, 'H'}}, {}},
        BoardCase{"one word across", {{"CHAT", 3, 3, 'H'}}, {{"CHAT", 3, 3, 'H'}}},
        BoardCase{"a cross", {{"CHAT", 3, 3, 'H'}, {"HOP", 4, 3, 'V'}},
                  {{"CHAT", 3, 3, 'H'}, {"HOP", 4, 3, 'V'}}},
        BoardCase{"two runs on a line, edges touched", {{"AB", 1, 15, 'H'}, {"CD", 14, 15, 'H'}},
                  {{"AB", 1, 15, 'H'}, {"CD", 14, 15, 'H'}}},
        BoardCase{"a whole column", {{"ABCDEFGHIJKLMNO", 15, 1, 'V'}}, {{"ABCDEFGHIJKLMNO", 15, 1, 'V'}}},
        BoardCase{"blank shows its letter", {{"zOO", 8, 8, 'H'}}, {{"ZOO", 8, 8, 'H'}}},
        BoardCase{"parallel words make two-letter words down",
                  {{"AB", 5, 5, 'H'}, {"CD", 5, 6, 'H'}},
                  {{"AB", 5, 5, 'H'}, {"CD", 5, 6, 'H'}, {"AC", 5, 5, 'V'}, {"BD", 6, 5, 'V'}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(WordsFormed, MainWordFirstThenEveryCrossWord)
{
    // Guards the preview outlines: the main word runs through the board letters it extends, and each
    // laid tile that touches a tile across the move's direction makes a cross word.
    Board board;
    lay(board, "TO", 6, 7, 'H');  // G6 G7: beside the move's row, touching none of its squares
    lay(board, "SE", 8, 9, 'H');  // I8 I9: right under the two laid tiles
    const Candidate row{"ES", 8, 8, 'H', 2, 0};
    const std::vector<PlacedTile> tiles{{0, 8, 8, 'E', false}, {1, 9, 8, 'S', false}};
    const std::vector<BoardWord> expected{{"ES", 8, 8, 'H'}, {"ES", 8, 8, 'V'}, {"SE", 9, 8, 'V'}};
    EXPECT_EQ(wordsFormed(board, row, tiles), expected);
}

TEST(WordsFormed, MainWordTakesInTheBoardLettersAtBothEnds)
{
    // Guards the main word's extent: it spans the board letters before and after the laid tiles.
    Board board;
    lay(board, "T", 3, 3, 'H');
    lay(board, "S", 6, 3, 'H');
    const Candidate row{"TETS", 3, 3, 'H', 4, 0};
    const std::vector<PlacedTile> tiles{{0, 4, 3, 'E', false}, {1, 5, 3, 'T', true}};
    const std::vector<BoardWord> expected{{"TETS", 3, 3, 'H'}};
    EXPECT_EQ(wordsFormed(board, row, tiles), expected);
    // The board itself is not changed.
    EXPECT_TRUE(board.isEmpty(4, 3));
}

TEST(WordsFormed, DownMoveCrossWordsRunAcross)
{
    // Guards the direction: a move down makes its cross words across.
    Board board;
    lay(board, "A", 2, 2, 'H');
    const Candidate row{"BE", 3, 2, 'V', 2, 0};
    const std::vector<PlacedTile> tiles{{0, 3, 2, 'B', false}, {1, 3, 3, 'E', false}};
    const std::vector<BoardWord> expected{{"BE", 3, 2, 'V'}, {"AB", 2, 2, 'H'}};
    EXPECT_EQ(wordsFormed(board, row, tiles), expected);
}

}  // namespace

}  // namespace motrane
