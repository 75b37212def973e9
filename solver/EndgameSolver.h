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
    bool complete = false;   // the value is exact: every line was searched to the end of the game
    bool sure = false;       // not complete, but `value` is exact for the first move of `line`: the
                             // side to move is sure of at least that much
    int depth = 0;           // turns looked ahead: 1 for the first look; once complete, the longest line searched
    int value = 0;           // the spread the side to move gains from now to the end with best play
                             // (an estimate when neither complete nor sure)
    std::vector<Move> line;  // the best line, the side to move first; a move of no tiles is a pass
    std::vector<Move> bestMoves;  // when asked and complete: every first move worth `value`
    std::uint64_t nodes = 0;      // positions visited
    double seconds = 0;
};

// Called on the searching thread with the result so far: after the first look, each time the
// search to the end finds a better first move, and once complete.
using EndgameProgress = std::function<void(const EndgameResult&)>;

// Searches both sides' moves to the end of the game (a rack played out, or six scoreless turns in
// a row; the racks left counted by the end-of-game rules) and finds the move with the best
// guaranteed final spread. A look one turn ahead first, then a negamax alpha-beta search
// (principal variation search) to the end of the game: the moves of each position ordered by going
// out first, then by points less the tiles they keep, with the position's best move found before
// and two killers a depth first; a fixed-size table of the positions searched (Zobrist keys of the
// board, both racks, the side to move and the scoreless turns); the moves generated on squares
// kept in step with the moves laid. The same position gives the same result on every complete run.
// One solver serves one thread at a time; it may run on any thread.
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
    // with the best line known so far (complete = false).
    EndgameResult solve(const EndgamePosition& position, const EndgameLimits& limits = {},
                        std::stop_token stop = {}, const EndgameProgress& progress = {});

private:
    std::unique_ptr<detail::EndgameSearch> search_;
};

}  // namespace motrane
