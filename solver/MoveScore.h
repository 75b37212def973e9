#pragma once

#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Placement.h"

namespace motrane {

// The scoring of moves: the move search scores every candidate with these pieces, and a move
// laid by a player is scored with them too, so that both always agree.

inline constexpr int kBingoTiles = 7;
inline constexpr int kBingoBonus = 50;

// What a tile laid on one empty square scores besides its letter: the square's premiums and,
// when the tile forms a word across the move's line, the points of that word's board letters.
struct SquareScoring {
    int letterMult = 1;
    int wordMult = 1;
    bool hasCross = false;  // a board tile lies next to the square across the move's line
    int crossBase = 0;      // the face values of the cross word's board letters
};

// The scoring of the empty square (x, y) for a tile laid by a move along `direction` ('H' or 'V').
SquareScoring squareScoring(const Board& board, int x, int y, char direction, Language language);

// A board tile counts at its face value, whatever square it lies on; a blank counts 0.
int boardTilePoints(const Board& board, int x, int y, Language language);

// What a laid tile worth `value` adds to its words: its letter premium counted; a blank adds 0.
inline int laidTilePoints(int value, bool blank, const SquareScoring& square)
{
    return blank ? 0 : value * square.letterMult;
}

// The points of the cross word a laid tile forms (0 when it forms none).
inline int crossWordPoints(int tilePoints, const SquareScoring& square)
{
    return square.hasCross ? (square.crossBase + tilePoints) * square.wordMult : 0;
}

// A move's points: its main word's sum times its word factor, its cross words, and the bonus
// for laying seven tiles.
inline int combinedPoints(int main, int factor, int cross, int tilesLaid)
{
    return main * factor + cross + (tilesLaid == kBingoTiles ? kBingoBonus : 0);
}

// The points of a move that lays `tiles` (all on empty squares of `before`, in one line, with no
// empty square between them) along `direction` ('H' across, 'V' down), scored with the pieces
// above: the main word through the tiles, each new tile taking its square's premiums; the cross
// word of every new tile that forms one, its new tile's premiums counting again; 50 more for
// seven tiles. A main run of one letter is no word and adds nothing. Words are not checked
// against any list.
int movePoints(const Board& before, const std::vector<PlacedTile>& tiles, char direction, Language language);

}  // namespace motrane
