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
// The player's answer to a turn as the record writes it: the word (letters of blanks in lower
// case) and its first square in the notation of its direction, row letter first across ("H4"),
// column number first down ("4H"). A refused answer too: tiles that make no move give their
// letters in line order from the first one's square (down when they stand in one column), a
// written move its word and square. Empty for a pass.
std::string answerNotation(const DuplicateTurn& turn);

GameRecord duplicateRecord(const DuplicateGame& game, const Player& top, std::string_view lexicon,
                           const std::function<std::string(const DuplicateTurn&)>& note);

}  // namespace motrane
