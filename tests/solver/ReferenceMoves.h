#pragma once

#include <vector>

#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"
#include "solver/Board.h"
#include "solver/Move.h"
#include "solver/RackTiles.h"

namespace motrane::test {

// Every legal play of `rack` on `board` found the long way, as the rules state them: every line,
// every span of squares, every word of the list that fits the span's board letters, and every
// way of laying its other letters with the rack's tiles (each from the rack's own letters or a
// blank); the move must touch a board tile (or cover the centre on an empty board) and every word
// it forms must be in the list. Scored with movePoints. A move laid once is listed once: a single
// tile forming words both ways is found across first and kept so. Slow on purpose; the move
// generator must give exactly these moves.
std::vector<Move> referenceMoves(const WordLists& lists, const Board& board, const RackTiles& rack, Language language);

}  // namespace motrane::test
