#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "lexicon/LetterValues.h"
#include "solver/GameHistory.h"
#include "solver/GcgReader.h"

namespace motrane {

class WordLists;

// What Enter after a typed word did.
struct ConfirmedWord {
    bool move = false;     // the tiles typed made a move: the record holds it
    std::string rack;      // the rack after the move
    QString status;        // what the status bar says, in the interface language
};

// The game of the solver window as a history of whole states: each change of the board is one
// step (a word typed is one step however many letters it has), undo and redo move along the
// steps, and a recorded move leads back to the board right after it. The window shows each
// state the controller gives back; the controller never touches a widget.
class GameController : public QObject {
    Q_OBJECT

public:
    explicit GameController(QObject* parent = nullptr);

    // Starts again from `state`, forgetting every step.
    void reset(GameState state);
    // The rack typed since the last step, kept in the current state before the next change, so
    // that undo gives it back: the window calls it first thing in every change, and before undo
    // when nothing can be redone. The steps redo would bring back are forgotten.
    void keepRack(const std::string& rack);
    // A change of the game, as one step; a state equal to the current one is no change.
    void step(StepKind kind, GameState state);
    // An imported game, one step a move from `before` (an import leaves the bag alone); a game
    // with no move is one step to an empty board. The last state is the current one.
    void importGame(const GcgGame& game, const GameState& before, Language language);
    // The word being typed at the arrow changed: its first change is a step, the next ones
    // change that step, until endTyping().
    void typed(GameState state);
    // The word typed is over: the next letter starts another step.
    void endTyping() { typing_ = false; }
    bool typing() const { return typing_; }
    // The state before the word being typed, while one is.
    const std::optional<GameState>& typingBase() const { return typingBase_; }
    // Enter after a word typed at the arrow: when the tiles typed since the word began make a
    // move (in one line, touching the tiles there, from the rack when one is given), the move
    // joins the record, the rack loses its tiles, and the word stays one step. `now` is the game
    // with the word on the board.
    ConfirmedWord confirmWord(GameState now, Language language, const WordLists& lists);

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // One step back or forward: the state to show, or nullopt at either end.
    std::optional<GameState> undo();
    std::optional<GameState> redo();
    // The state right after entry `entry` of recordInView(); nullopt when that step is gone.
    std::optional<GameState> goToEntry(std::size_t entry);

    const GameState& current() const { return history_.current(); }
    // The current record with `entry` added for the player whose turn it is: the one after the
    // player of the last play, pass or exchange. A record with no player gets `nick`.
    GameRecord recordWith(RecordEntry entry, const std::string& nick) const;
    // The moves of the game as far as redo reaches, and how many of them the board holds.
    const GameRecord& recordInView() const { return history_.recordInView(); }
    std::size_t played() const { return history_.current().record.size(); }

    // Who makes the moves of the window's games: automatic play, or the player at the board.
    static std::string playerNick(bool automatic, Language language);
    // The remaining letters of a board: the full set of `language` less the tiles on it.
    static std::string remainingLetters(const Board& board, Language language);

    // The tips of the undo and redo buttons in `language`: what each would take back or bring
    // back, and its shortcut.
    QString undoTip(Language language) const;
    QString redoTip(Language language) const;

signals:
    // After every step, undo, redo, jump or reset: the record and the buttons follow.
    void changed();

private:
    GameHistory history_;
    bool typing_ = false;
    std::optional<GameState> typingBase_;
};

}  // namespace motrane
