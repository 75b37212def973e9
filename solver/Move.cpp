/*
 * Applies a move to a board and to a rack. playMove and unplayMove walk the same laid tiles, so
 * the second undoes the first. tilesUsed and leaveAfter count letters by their offset from 'A' and
 * count blanks apart, whatever letter a blank shows.
 */
#include "solver/Move.h"

namespace motrane {

static_assert(sizeof(Move) <= 24, "a move stays small enough to keep millions of them");

void playMove(Board& board, const Move& move)
{
    for (int i = 0; i < move.tileCount; ++i)
        board.poser(move.tileX(i), move.tileY(i), move.letters[i], move.isBlank(i));
}

void unplayMove(Board& board, const Move& move)
{
    for (int i = 0; i < move.tileCount; ++i)
        board.vide_case(move.tileX(i), move.tileY(i));
}

RackTiles tilesUsed(const Move& move)
{
    RackTiles used;
    for (int i = 0; i < move.tileCount; ++i) {
        if (move.isBlank(i))
            ++used.blanks;
        else
            ++used.letters[move.letters[i] - 'A'];
    }
    return used;
}

RackTiles leaveAfter(const RackTiles& rack, const Move& move)
{
    RackTiles leave = rack;
    for (int i = 0; i < move.tileCount; ++i) {
        if (move.isBlank(i))
            --leave.blanks;
        else
            --leave.letters[move.letters[i] - 'A'];
    }
    return leave;
}

std::string moveWord(const Board& board, const Move& move)
{
    std::string word;
    const int dx = move.direction == 'H' ? 1 : 0;
    const int dy = move.direction == 'H' ? 0 : 1;
    int t = 0;
    // Walks every square of the main word. Because tiles are stored in board order along the line,
    // t only has to step forward. For example, across from column 5 with length 4 and tiles on
    // columns 5 and 7, columns 6 and 8 are read from the board.
    for (int i = 0, x = move.x, y = move.y; i < move.length; ++i, x += dx, y += dy) {
        // The move's own tile when it lies here, else the board's letter.
        const bool laid = t < move.tileCount && move.tileX(t) == x && move.tileY(t) == y;
        word += laid ? move.letters[t++] : board.letter(x, y);
    }
    return word;
}

}  // namespace motrane
