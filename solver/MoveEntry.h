#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/GameRecord.h"
#include "solver/Placement.h"

namespace motrane {

class WordLists;

// The record entry of a candidate row played from the list with `rack` (the rack text, a space
// for a blank) on `before`: the word with the letters laid by blanks in lower case, which of
// its squares were already filled, the row's points. Its turn, player and total are left to
// GameRecord::add. Nullopt when the row does not fit the board or the rack.
std::optional<RecordEntry> entryForCandidate(const Board& before, std::string_view rack, const Candidate& row);

// Why the tiles laid by hand are no move.
enum class HandMoveProblem {
    None,
    NoNewTile,       // the board after holds no tile that the board before lacked
    TileChanged,     // a tile of the board before is gone or shows something else
    NotInOneLine,    // the new tiles are not all on one row or one column
    Gap,             // an empty square lies between two new tiles
    NotConnected,    // the tiles touch no tile already there (on an empty board: miss H8)
    NoWord,          // the tiles form no word of two letters or more
    TooManyTiles,    // more than seven new tiles
    NotOnRack,       // the rack lacks a tile laid (a blank needs a blank on the rack)
};

// A move laid on the board by hand, as the record takes it.
struct HandMove {
    HandMoveProblem problem = HandMoveProblem::None;
    RecordEntry entry;            // kind Play; turn, player and total are left to GameRecord::add
    std::vector<PlacedTile> tiles;  // the new tiles in word order (rackIndex -1 without a rack)
    std::vector<std::string> unknownWords;  // the words formed that the list lacks, main word first
    std::string rackAfter;        // the rack text less the tiles laid
};

// Compares the board before and after a move laid by hand and makes its record entry: the new
// tiles, in one line with no gap, touching the tiles already there (the first move covering
// H8); the main word along that line (for a single tile, across unless only the column makes a
// word); its points by movePoints; the words formed that `lists` does not hold. `rack` is the
// rack text before the move (a space for a blank); when it is empty the rack is not known, no
// tile is checked against it and the entry's rack holds the tiles laid.
HandMove entryForHandMove(const Board& before, const Board& after, std::string_view rack, Language language,
                          const WordLists& lists);

// A rack text (a space for a blank) as a record writes it ('?' for a blank), and back.
std::string recordRack(std::string_view rackText);
std::string rackText(std::string_view recordRack);

}  // namespace motrane
