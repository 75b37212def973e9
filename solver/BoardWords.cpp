/*
 * Finds words on the board by walking runs of adjacent tiles. boardWords scans every line for the
 * first tile of each run. wordsFormed lays a move's tiles on a copy of the board and reads the
 * main run and then each laid tile's cross run. Both rely on runThrough, which drops any run of a
 * single tile.
 */
#include "solver/BoardWords.h"

namespace motrane {

namespace {

constexpr int kSize = Board::kSize;

// Squares outside 1..15 count as empty edges for every walk.
bool inside(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }

// The run of tiles along `direction` that holds (x, y); empty when it is shorter than two tiles.
BoardWord runThrough(const Board& board, int x, int y, char direction)
{
    // Any direction other than 'H' steps down the column.
    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    // Backs up to the run's first tile so that the run reads from its start, whichever tile it was
    // given.
    while (inside(x - dx, y - dy) && !board.isEmpty(x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    BoardWord run{std::string(), x, y, direction};
    for (int cx = x, cy = y; inside(cx, cy) && !board.isEmpty(cx, cy); cx += dx, cy += dy)
        run.word += board.letter(cx, cy);
    // A lone tile is no word; the empty text tells callers to skip it.
    if (run.word.size() < 2)
        run.word.clear();
    return run;
}

}  // namespace

std::vector<BoardWord> boardWords(const Board& board)
{
    std::vector<BoardWord> words;
    for (char direction : {'H', 'V'}) {
        for (int line = 1; line <= kSize; ++line) {
            for (int along = 1; along <= kSize; ++along) {
                const int x = direction == 'H' ? along : line;
                const int y = direction == 'H' ? line : along;
                // The square just before (x, y) along the line; when it holds a tile, (x, y) is
                // not a run start.
                const int px = direction == 'H' ? x - 1 : x;
                const int py = direction == 'H' ? y : y - 1;
                // A run is met once, at its first tile.
                if (board.isEmpty(x, y) || (inside(px, py) && !board.isEmpty(px, py)))
                    continue;
                BoardWord run = runThrough(board, x, y, direction);
                if (!run.word.empty())
                    words.push_back(std::move(run));
            }
        }
    }
    return words;
}

std::vector<BoardWord> wordsFormed(const Board& board, const Candidate& row, const std::vector<PlacedTile>& tiles)
{
    // The move is laid on a copy so that the caller's board stays as it was.
    Board after = board;
    for (const PlacedTile& tile : tiles)
        after.poser(tile.x, tile.y, tile.letter, tile.blank);
    std::vector<BoardWord> words;
    // A first square off the board or still empty after laying gives no words at all.
    if (!inside(row.x, row.y) || after.isEmpty(row.x, row.y))
        return words;
    // If the main run is a single tile it is dropped, and only cross words can follow.
    if (BoardWord main = runThrough(after, row.x, row.y, row.direction); !main.word.empty())
        words.push_back(std::move(main));
    const char across = row.direction == 'H' ? 'V' : 'H';
    // A laid tile with no neighbour across gives a run of one, which is dropped.
    for (const PlacedTile& tile : tiles) {
        if (BoardWord cross = runThrough(after, tile.x, tile.y, across); !cross.word.empty())
            words.push_back(std::move(cross));
    }
    return words;
}

}  // namespace motrane
