#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/DrawBag.h"
#include "solver/GameRecord.h"

namespace motrane {

class MoveSearch;

// One turn of automatic play: the rack searched and the move played, if any.
struct AutoPlayTurn {
    int number = 0;
    std::string rack;               // after the draw
    std::optional<Candidate> move;  // the first row of the sorted list; none when the list was empty
    int points = 0;                 // what the turn added to the score (the search's scoremax)
    int total = 0;                  // the score after this turn
    // The turn as a game record takes it: the move played (a play), or a pass when there was
    // none. Its player, turn number and total are left to GameRecord::add.
    RecordEntry entry;
};

// Automatic play: the game plays itself from an empty board and a full bag, each turn drawing,
// searching and playing the best row, until the bag is empty.
class AutoPlay {
public:
    enum class End { BagEmpty, NoMove, Stopped };

    struct Outcome {
        std::vector<AutoPlayTurn> turns;
        End end = End::BagEmpty;
        Board board;
        std::string rack;  // the tiles left on the rack, never played
        int score = 0;
    };

    AutoPlay(MoveSearch& search, Language language);

    // Plays one game with `bag`, which is refilled first with the tile set of the game's language. `onTurn` sees each turn as it ends.
    // The game ends after the turn that empties the bag; it also ends after a turn that plays
    // nothing while the bag still holds tiles, since every later turn would search the same
    // full rack on the same board again; and after the turn during which a stop is asked for.
    Outcome play(DrawBag& bag, const std::function<void(const AutoPlayTurn&)>& onTurn = {},
                 std::stop_token stop = {});

private:
    MoveSearch& search_;
    Language language_;
};

}  // namespace motrane
