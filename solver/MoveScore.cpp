/*
 * Scores a move by laying its tiles on a copy of the board, measuring the whole run of letters
 * along the move's line, then adding the main word and each new tile's cross word with the shared
 * pieces of MoveScore.h. squareScoring gives one empty square's premiums and the board points of
 * the cross word it would join.
 */
#include "solver/MoveScore.h"

namespace motrane {

namespace {
constexpr int kSize = Board::kSize;

// Board coordinates run from 1 to kSize inclusive.
bool inside(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }
}  // namespace

int boardTilePoints(const Board& board, int x, int y, Language language)
{
    return board.isBlank(x, y) ? 0 : letterValue(board.letter(x, y), language);
}

SquareScoring squareScoring(const Board& board, int x, int y, char direction, Language language)
{
    SquareScoring s;
    const char code = Board::premiumCode(x, y);
    s.letterMult = code == '1' ? 2 : code == '2' ? 3 : 1;
    s.wordMult = code == '3' ? 2 : code == '4' ? 3 : 1;
    // The cross word runs across the line: down for a move across, across for a move down.
    const int dx = direction == 'H' ? 0 : 1;
    const int dy = direction == 'H' ? 1 : 0;
    // Both directions from the square count only board tiles, since the square itself is still
    // empty in `board`.
    for (int step : {-1, 1}) {
        for (int cx = x + step * dx, cy = y + step * dy; inside(cx, cy) && !board.isEmpty(cx, cy);
             cx += step * dx, cy += step * dy) {
            s.hasCross = true;
            s.crossBase += boardTilePoints(board, cx, cy, language);
        }
    }
    return s;
}

int movePoints(const Board& before, const std::vector<PlacedTile>& tiles, char direction, Language language)
{
    if (tiles.empty())
        return 0;
    // The copy lets the run take in the new tiles, while premiums and board letters are read from
    // `before`.
    Board after = before;
    for (const PlacedTile& t : tiles)
        after.poser(t.x, t.y, t.letter, t.blank);
    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    int x = tiles.front().x;
    int y = tiles.front().y;
    // Backs up to the run's first letter, e.g. new tiles at columns 5 and 6 beside a board tile at
    // 4 start the run at 4.
    while (inside(x - dx, y - dy) && !after.isEmpty(x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    int runLength = 0;
    for (int cx = x, cy = y; inside(cx, cy) && !after.isEmpty(cx, cy); cx += dx, cy += dy)
        ++runLength;
    // A lone tile scores only its cross word.
    const bool mainWord = runLength >= 2;

    int main = 0;
    int factor = 1;
    int cross = 0;
    for (int i = 0; i < runLength; ++i, x += dx, y += dy) {
        // Board tiles count their face value and never their square's premium.
        if (!before.isEmpty(x, y)) {
            main += boardTilePoints(before, x, y, language);
            continue;
        }
        const SquareScoring square = squareScoring(before, x, y, direction, language);
        const int points = laidTilePoints(letterValue(after.letter(x, y), language), after.isBlank(x, y), square);
        if (mainWord) {
            main += points;
            factor *= square.wordMult;
        }
        cross += crossWordPoints(points, square);
    }
    return combinedPoints(main, factor, cross, static_cast<int>(tiles.size()));
}

}  // namespace motrane
