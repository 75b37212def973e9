#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "solver/GameState.h"

namespace motrane {

// What one step of the history changed.
enum class StepKind {
    Start,          // the state the history began from
    TileLaid,       // a tile laid by hand on one square
    TileRemoved,    // a tile taken off the board by hand
    BlankSwitched,  // a board tile turned into a blank or back
    WordTyped,      // a word typed in "Placer un mot": one step per word, not per letter
    MovePlayed,     // a row of the candidate list played
    AutomaticTurn,  // one turn of automatic play
    RackDrawn,      // "Tirage"
    BoardCleared,   // "Vider le plateau": undoing it gives the whole game back, record included
    GameLoaded,     // a saved game (.mtp) loaded
    GcgImported,    // a GCG file imported
};

// The undo and redo history of the board solver: a line of game states, the current one
// among them. The window uses it thus:
//  - after every change of the game (a tile laid, a word typed, a move played, a clear...),
//    push(kind, the new state); for a word typed letter by letter, push the first letter's
//    state as WordTyped and amend() with each following letter, so that the word is one step;
//  - Ctrl+Z: if canUndo(), show undo(); Ctrl+Shift+Z or Ctrl+Y: if canRedo(), show redo();
//    undoKind() and redoKind() name the steps for the menu's texts;
//  - the record panel shows recordInView(): the moves up to the current one and those redo
//    would bring back; a double click on row k shows goTo(*stepAfterEntry(k)).
// At most `capacity` steps are kept: past it the oldest are forgotten (a whole game is a few
// hundred steps).
class GameHistory {
public:
    static constexpr std::size_t kDefaultCapacity = 1000;

    explicit GameHistory(GameState start = {}, std::size_t capacity = kDefaultCapacity);

    // Forgets every step and starts again from `start`.
    void reset(GameState start);

    // Adds a step after the current one; the steps that redo would have brought back are forgotten.
    void push(StepKind kind, GameState after);
    // Replaces the current state without adding a step (the next letters of a typed word);
    // the steps that redo would have brought back are forgotten.
    void amend(GameState after);

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < steps_.size(); }
    // What undo would take back and what redo would bring back (Start when nothing).
    StepKind undoKind() const;
    StepKind redoKind() const;
    // Moves one step back or forward and returns the state there; stays put at either end.
    const GameState& undo();
    const GameState& redo();

    const GameState& current() const { return steps_[current_].state; }
    // The kind of the step that led to the current state.
    StepKind currentKind() const { return steps_[current_].kind; }

    // Steps kept, the start included, and the current one's index among them (0 is the oldest).
    std::size_t size() const { return steps_.size(); }
    std::size_t currentIndex() const { return current_; }
    // Makes step `index` (0 … size() - 1) the current one and returns its state.
    const GameState& goTo(std::size_t index);

    // The record of the current game as far as redo reaches: the current record and the moves
    // that redo would add to it, up to a step that starts another record (a clear, a load).
    const GameRecord& recordInView() const;
    // The step at which entry `entry` of recordInView() was added: going there shows the board
    // right after that move. None when that step is no longer kept.
    std::optional<std::size_t> stepAfterEntry(std::size_t entry) const;

private:
    struct Step {
        StepKind kind;
        GameState state;
    };
    // The last step reached by redo whose record still extends the current one.
    std::size_t viewEnd() const;

    std::deque<Step> steps_;
    std::size_t current_ = 0;
    std::size_t capacity_;
};

}  // namespace motrane
