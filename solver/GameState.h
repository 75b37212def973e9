#pragma once

#include <string>
#include <vector>

#include "solver/Board.h"
#include "solver/GameRecord.h"

namespace motrane {

// Everything one step of a game changes, as plain values: what the board solver window shows
// and the history keeps. The window copies its board, rack, remaining letters, draw bag and
// record into one of these after each change, and writes one back after undo, redo or goTo.
struct GameState {
    Board board;
    std::string rack;                // the rack text: capitals, a space for each blank
    std::vector<std::string> bag;    // the draw bag's tile names in bag order ("A01" … "JO2")
    std::string remaining;           // the remaining letters, sorted, '?' for a blank
    GameRecord record;

    friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace motrane
