#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Board.h"
#include "solver/Candidate.h"

namespace motrane {

// One rack tile that a candidate moves onto the board.
struct PlacedTile {
    int rackIndex;  // its position in the rack text, from 0
    int x, y;
    char letter;    // the letter it shows there
    bool blank;

    friend bool operator==(const PlacedTile&, const PlacedTile&) = default;
};

// The rack tiles a candidate row moves onto the board, as the preview lays them: for each
// letter of the word, in order, nothing on a square already showing that letter; otherwise the
// first unused rack tile of that letter, or failing one the first unused blank. Nullopt when the
// row does not fit the board or the rack.
std::optional<std::vector<PlacedTile>> previewTiles(const Board& board, std::string_view rack, const Candidate& row);

// Plays a candidate row ("Placer le mot choisi"): lays the previewed tiles and returns the rack
// text left (the unused tiles in their order); nullopt, leaving the board alone, when the row
// does not fit.
std::optional<std::string> place_lettres(Board& board, std::string_view rack, const Candidate& row);

}  // namespace motrane
