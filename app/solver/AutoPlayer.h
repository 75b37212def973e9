#pragma once

#include <QObject>

namespace motrane {

// Automatic play in the solver window: the game plays itself turn after turn (a draw, a search,
// the first row of the sorted list played) until the bag is empty after a turn, or a turn plays
// nothing while the bag still holds tiles (every later turn would search the same rack on the
// same board), or the player stops it; a stop asked during a turn still plays that turn's best
// row. The window lends its hands through Table and shows what the signals say.
class AutoPlayer : public QObject {
    Q_OBJECT

public:
    // What a turn asks of the window.
    class Table {
    public:
        // Completes the rack from the bag.
        virtual void drawTiles() = 0;
        // Starts the search of the rack; false when the rack cannot be searched (blanks alone).
        virtual bool searchRack() = 0;
        // Plays the first row of the finished search as the turn's move; false when there is none.
        virtual bool playBestRow() = 0;
        // The turn played nothing: the record says so.
        virtual void passTurn() = 0;
        virtual bool bagEmpty() const = 0;

    protected:
        ~Table() = default;
    };

    // The pause between two turns, so that each move is seen.
    static constexpr int kTurnPauseMs = 120;

    explicit AutoPlayer(Table& table, QObject* parent = nullptr);

    bool running() const { return running_; }
    // The search of a turn is under way.
    bool turnRunning() const { return turnRunning_; }

    // Plays the first turn; the window has emptied the board and refilled the bag.
    void start();
    // No turn after the one under way, which still ends with its best row; nothing is signalled.
    void stop();
    // The search of the turn under way ended; `points` are those of its best row (0 for none).
    void searchEnded(int points);
    // The search of the turn under way was dropped (the board or the rack changed): the game ends.
    void turnAbandoned();

signals:
    // A turn ended, adding `points` to the score.
    void scored(int points);
    // The game is over: `finished` when it reached its end, rather than being stopped.
    void ended(bool finished);

private:
    void turn();
    void end(bool finished);

    Table& table_;
    bool running_ = false;
    bool turnRunning_ = false;
};

}  // namespace motrane
