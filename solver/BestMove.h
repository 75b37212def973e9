#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/Placement.h"

namespace motrane {

// A move and the tiles it lays, each blank on the square where it scores most.
struct BestMove {
    Candidate row;  // its points those of `tiles`
    std::vector<PlacedTile> tiles;
};

// The highest-scoring move among `rows`, the candidate list of a search of `board` with `rack`.
// A row lays its blanks where the candidate list's rule puts them (the rack's own tiles on the
// earliest squares); a blank standing for a letter the move also lays from a rack tile may as
// well go on another square of that letter, and here each row is scored with its blanks where
// they score most. Equal points go to the word first in alphabetical order, then to the row
// listed first; equal placements of blanks to the list's own. Nullopt when no row fits.
std::optional<BestMove> bestMove(const Board& board, std::string_view rack, const std::vector<Candidate>& rows,
                                 Language language);

}  // namespace motrane
