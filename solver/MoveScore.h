#pragma once

#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Placement.h"

namespace motrane {

// The points of a move that lays `tiles` (all on empty squares of `before`, in one line) along
// `direction` ('H' across, 'V' down), by the rules the move search scores with: the main word
// through the tiles, each new tile taking its square's premiums; the cross word of every new
// tile that forms one, its new tile's premiums counting again; 50 more for seven tiles. A main
// run of one letter is no word and adds nothing. Words are not checked against any list.
int movePoints(const Board& before, const std::vector<PlacedTile>& tiles, char direction, Language language);

}  // namespace motrane
