#pragma once

#include <random>
#include <string>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/LengthChoice.h"

namespace motrane {
class MoveSearch;
}

namespace motrane::test {

// A board and the tiles not on it ("?" for a blank), to draw racks from.
struct Position {
    Board board;
    std::string unseen;
};

// Plays `turns` turns of a game from an empty board, each time playing either the best row or
// one picked at random among all rows, so that boards differ widely.
Position randomGame(MoveSearch& search, Language language, std::mt19937_64& rng, int turns);

// Tiles thrown anywhere on the board, words or not, some of them blanks.
Position scatteredTiles(std::mt19937_64& rng, int tiles);

// A rack of `size` characters from `unseen` with exactly `blanks` blanks (as spaces) and
// `stops` full stops, in random order.
std::string randomRack(std::mt19937_64& rng, const std::string& unseen, int size, int blanks, int stops);

// One of the four length choices with random lengths.
LengthChoice randomLengthChoice(std::mt19937_64& rng);

// The board as the 15 lines of the saved game, for failure messages.
std::string showBoard(const Board& board);

}  // namespace motrane::test
