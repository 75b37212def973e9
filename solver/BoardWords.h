#pragma once

#include <string>
#include <vector>

#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/Placement.h"

namespace motrane {

// A run of two tiles or more along one line of the board: its letters and where it lies.
struct BoardWord {
    std::string word;
    int x = 0;             // first square: column 1..15
    int y = 0;             // first square: row 1..15
    char direction = 'H';  // 'H' across, 'V' down

    int length() const { return static_cast<int>(word.size()); }
    friend bool operator==(const BoardWord&, const BoardWord&) = default;
};

// Every word the tiles on `board` spell: the runs across, row by row, then the runs down,
// column by column.
std::vector<BoardWord> boardWords(const Board& board);

// The words a move makes once `tiles` are laid on `board`: first the main word along the row's
// direction through its first square, then the cross word of each laid tile that forms one.
std::vector<BoardWord> wordsFormed(const Board& board, const Candidate& row, const std::vector<PlacedTile>& tiles);

}  // namespace motrane
