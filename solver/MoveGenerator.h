#pragma once

#include <memory>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/Move.h"
#include "solver/RackTiles.h"

namespace motrane {

namespace detail {
class WordGraph;
class MoveWalker;
}

// Receives the moves of MoveGenerator::generate one at a time.
class MoveVisitor {
public:
    virtual ~MoveVisitor() = default;
    // Called once for each move; `move` lives for the call only.
    virtual void visit(const Move& move) = 0;
};

// Every legal play of a rack on a board under the standard rules, for game play: one move for
// each distinct set of tiles laid (square, letter, blank or not), every word it forms in the
// word index, scored by the program's scoring rules (MoveScore). Reuses its buffers from call to
// call: after the first calls it allocates nothing. One generator serves one thread at a time.
class MoveGenerator {
public:
    // Generates from `graph` (MoveSearch::wordGraph(); it must outlive this object) with the
    // letter values of `language`.
    MoveGenerator(const detail::WordGraph& graph, Language language);
    ~MoveGenerator();
    MoveGenerator(const MoveGenerator&) = delete;
    MoveGenerator& operator=(const MoveGenerator&) = delete;

    // Replaces the contents of `moves` with every legal play of `rack` (at most 7 tiles) on
    // `board`, keeping the vector's capacity. Off the opening a move lays 1 to 7 tiles in one
    // line with no gap but board tiles, touches a board tile, and every word of two letters or
    // more it forms is in the index; its main word runs along its line through its tiles, and
    // a single tile forming words both ways is one move, across. On an empty board a move lays
    // 2 to 7 tiles covering the centre square, across or down. A blank gives one move for each
    // letter it may show and each square it may go on, besides the rack's own tile of that
    // letter. No pass is listed. The order is fixed by the board and the rack alone.
    void generate(const Board& board, const RackTiles& rack, std::vector<Move>& moves);

    // Gives `visitor` the same moves, in the same order, without keeping them.
    void generate(const Board& board, const RackTiles& rack, MoveVisitor& visitor);

    // For a search that lays moves and lifts them again on one board: keepBoard(board) prepares
    // the squares of `board` once for any rack; after each move laid on or lifted from it,
    // keptMoveChanged(board, move) (with `board` as it now is) updates the rows and columns of the
    // move's tiles only; generateOnKeptBoard(board, rack, moves) then lists what generate would,
    // in the same order, without looking at the whole board again. Any other generation in
    // between (generate) leaves the kept squares as they were.
    void keepBoard(const Board& board);
    void keptMoveChanged(const Board& board, const Move& move);
    void generateOnKeptBoard(const Board& board, const RackTiles& rack, std::vector<Move>& moves);

private:
    std::unique_ptr<detail::MoveWalker> walker_;
};

}  // namespace motrane
