#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Move.h"
#include "solver/RackTiles.h"

namespace motrane {

namespace detail {
class WordGraph;
class EndgameSearch;
}

// A classic game once the bag is empty: the board, the rack of the side to move, the other
// rack, and the turns in a row that scored nothing so far.
struct EndgamePosition {
    Board board;
    RackTiles rack;   // the side to move
    RackTiles other;  // the opponent
    int scorelessTurns = 0;
};

// How long and how wide the solver may search.
struct EndgameLimits {
    double seconds = 0;                // stop after this much time and give the best found; 0: no limit
    std::size_t tableBytes = 64u << 20;  // memory for the positions already searched
    bool allBestMoves = false;         // also list every first move that reaches the best value
};

// What the solver knows so far, or in the end.
struct EndgameResult {
    bool complete = false;   // the value is exact: the search reached every end of the game
    int depth = 0;           // turns looked ahead in the last search completed
    int value = 0;           // the spread the side to move gains from now to the end with best play
    std::vector<Move> line;  // the best line, the side to move first; a move of no tiles is a pass
    std::vector<Move> bestMoves;  // when asked and complete: every first move worth `value`
    std::uint64_t nodes = 0;      // positions visited
    double seconds = 0;
};

// Called on the searching thread after each completed depth with the result so far.
using EndgameProgress = std::function<void(const EndgameResult&)>;

// Searches both sides' moves to the end of the game (a rack played out, or six scoreless turns in
// a row; the racks left counted by the end-of-game rules) and finds the move with the best
// guaranteed final spread. Iterative deepening over a negamax alpha-beta search (principal
// variation search), the moves of each position ordered by going out first, then by points less
// the tiles they keep, with the previous best move and two killers a depth first, and a fixed-size
// transposition table. The same position gives the same result on every complete run. One solver
// serves one thread at a time; it may run on any thread.
class EndgameSolver {
public:
    // Solves with the moves of `graph` (MoveSearch::wordGraph(); it must outlive this object) and
    // the letter values of `language`.
    EndgameSolver(const detail::WordGraph& graph, Language language);
    ~EndgameSolver();
    EndgameSolver(const EndgameSolver&) = delete;
    EndgameSolver& operator=(const EndgameSolver&) = delete;

    // Solves `position` (the bag empty, both racks as they are) until the value is exact, the
    // time limit passes or `stop` is requested; either of the last two is answered within 100 ms
    // with the best line of the deepest search completed (complete = false).
    EndgameResult solve(const EndgamePosition& position, const EndgameLimits& limits = {},
                        std::stop_token stop = {}, const EndgameProgress& progress = {});

private:
    std::unique_ptr<detail::EndgameSearch> search_;
};

}  // namespace motrane
