#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "solver/DuplicateGame.h"
#include "solver/GameRecord.h"

namespace motrane {

// A duplicate game as a game record, as the record panel shows it and GCG writes it: one player,
// `top`, whose moves are the tops; one entry per turn answered, with the rack, the top as laid
// (blanks in lower case), its square and points, the running total, and `note(turn)` as the
// entry's note, where the window puts the player's proposal, its points and what it came to.
GameRecord duplicateRecord(const DuplicateGame& game, const Player& top, std::string_view lexicon,
                           const std::function<std::string(const DuplicateTurn&)>& note);

}  // namespace motrane
