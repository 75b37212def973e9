#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QRect>
#include <QString>

#include "solver/DuplicateGame.h"
#include "solver/GameRecord.h"

class QTimer;
class TFormSoluce;

namespace motrane {

class DuplicatePanel;
class DuplicateRecordModel;

// A duplicate game in the solver window. The panel takes the draw bag's place; each turn the
// rack shows on the rack and the countdown runs; the player lays a move on the board as usual
// and submits it (the button or Enter in the word field), passes, or lets the time run out,
// which submits what lies on the board. The proposal is checked and scored, then the board goes
// back to the game's board with the top played on it and outlined, and the record shows the turn.
// While a game shows, undo, the search, the candidate list and the draw bag are out of reach, and
// the game's tiles cannot be taken off the board.
class DuplicateController : public QObject {
    Q_OBJECT

public:
    DuplicateController(TFormSoluce& window, DuplicatePanel& panel, DuplicateRecordModel& record,
                        QObject* parent = nullptr);
    ~DuplicateController() override;

    // A turn waits for the player's proposal.
    bool playing() const;
    // The panel shows: a game is set up, played, or over and still shown.
    bool shown() const { return shown_; }
    const DuplicateGame* game() const { return game_.get(); }

    // The time per turn in minutes, 0 for no limit; a new value counts from the next turn.
    int minutes() const { return minutes_; }
    void setMinutes(int minutes);
    int secondsLeft() const { return secondsLeft_; }

    // "Partie duplicate": the panel takes the bag's place, ready to start a game.
    void open();
    // "Commencer": once an unsaved game on the board is dealt with, starts the game whose number
    // the panel holds, or one at random when it holds none. A number that is not one is told
    // and nothing changes. True when a game started.
    bool start();
    bool start(std::uint64_t seed);
    // The save button during a game: the game as a duplicate game file (number, list, answers so
    // far), in the file the player chooses. True when written.
    bool save();
    // A duplicate game file opened: once it is read, of the list in use and played again, and an
    // unsaved game on the board is dealt with, the game shows at the turn after its last answer
    // with its record, totals and a fresh countdown; a game over shows its summary. A file
    // refused is told and nothing changes. True when the game shows.
    bool resume(const QString& file);
    // "Valider" or Enter: the tiles laid on the board since the turn began are proposed.
    void submit();
    // "Passer".
    void pass();
    // The countdown: `seconds` more have gone by. At zero, what lies on the board is proposed.
    void elapse(int seconds);
    // "Arrêter": after the player says so, the game ends where it is.
    void stop();
    // "Retour au sac": the panel goes, the board keeps the tops played, as a game of the
    // window's own whose record is the tops.
    void back();
    // The game and the panel go with no question (the board is about to be replaced or the
    // word lists refilled).
    void abandon();

    // A tile of the game's board, which the player may not take off.
    bool protects(int x, int y) const;
    // The game shown as a record: the tops as the moves played, the player's answer and points
    // as each move's note, the summary as a note before the first move.
    GameRecord record(const std::string& lexicon) const;

    void retranslate();
    // While a game shows, the game record takes the candidate list's room too (the list has
    // nothing to show then); the window calls it again after each new arrangement.
    void spreadRecord();

    // A game number typed by the player: digits only, at most what a game number holds.
    static std::optional<std::uint64_t> gameNumber(const QString& text);

private:
    void play(std::unique_ptr<DuplicateGame> game);
    void answer(const DuplicateProposal& proposal);
    // What the panel says of an answered turn: the points or the refusal, and the top.
    QString resultText(const DuplicateTurn& turn) const;
    std::vector<ProposedTile> tilesLaid() const;
    void showTurn(const DuplicateTurn* answered, const Board& before);
    void showFigures();
    void startCountdown();
    void finish(bool stopped);
    void lock(bool locked);
    void narrowRecord();
    QString summaryText() const;

    TFormSoluce& window_;
    DuplicatePanel& panel_;
    DuplicateRecordModel& record_;
    QTimer* ticker_;
    std::unique_ptr<DuplicateGame> game_;
    bool stopped_ = false;
    bool shown_ = false;
    int minutes_ = 3;
    int secondsLeft_ = 0;
    QRect recordPlace_;
};

}  // namespace motrane
