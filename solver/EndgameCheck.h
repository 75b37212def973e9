#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Move.h"
#include "solver/RackTiles.h"

namespace motrane {

// Why a position cannot be solved as an endgame, checked before any search.
struct EndgameProblem {
    enum class Kind {
        None,
        EmptyRack,         // the side to move holds no tile
        BoardNotOfSet,     // the board holds more tiles of a kind than the list's set
        RacksNotOfSet,     // the racks and the board together hold more of a kind than the set
        BagNotEmpty,       // tiles of the set are neither on the board nor on a rack
    };
    Kind kind = Kind::None;
    char tile = 0;  // the letter concerned ('A'..'Z', '?' for the blank), when one is
    int count = 0;  // BoardNotOfSet, RacksNotOfSet: how many the set holds; BagNotEmpty: tiles left

    // The problem in plain English for the command line; empty for none.
    std::string text() const;
};

// Checks that `board`, `rack` (the side to move) and `other` together hold exactly the tile set
// of `language`, the bag being empty, and that the side to move has a tile to play.
EndgameProblem checkEndgame(const Board& board, const RackTiles& rack, const RackTiles& other, Language language);

// The tiles of the set of `language` that are neither on `board` nor on `rack`; nullopt when the
// board and the rack hold more of a kind than the set.
std::optional<std::string> unseenTiles(const Board& board, const RackTiles& rack, Language language);

// The scores once `line` (the side to move first) is played from `scores` ({side to move, other}),
// the racks left counted at the end of the game.
std::array<int, 2> scoresAfterLine(const RackTiles& rack, const RackTiles& other, const std::vector<Move>& line,
                                   std::array<int, 2> scores, int scorelessTurns, Language language);

}  // namespace motrane
