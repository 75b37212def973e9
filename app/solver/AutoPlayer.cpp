/*
 * Drives self-play as a loop split across asynchronous steps: turn() draws and starts a search,
 * then the window reports its end through searchEnded(), which plays and scores the best row and
 * schedules the next turn on a timer.
 */
#include "app/solver/AutoPlayer.h"

#include <QTimer>

namespace motrane {

AutoPlayer::AutoPlayer(Table& table, QObject* parent)
    : QObject(parent)
    , table_(table)
{
}

void AutoPlayer::start()
{
    running_ = true;
    turn();
}

void AutoPlayer::stop()
{
    running_ = false;
}

void AutoPlayer::turn()
{
    if (!running_)
        return;
    table_.drawTiles();
    if (!table_.searchRack()) {
        // Blanks alone: no search, nothing played, nothing scored.
        searchEnded(0);
        return;
    }
    turnRunning_ = true;
}

void AutoPlayer::searchEnded(int points)
{
    turnRunning_ = false;
    const bool moved = table_.playBestRow();
    // Reaching here after stop() still plays and scores the row; ended is signalled afterwards
    // only if the bag is now empty.
    if (!moved)
        table_.passTurn();
    emit scored(points);
    if (table_.bagEmpty()) {
        end(true);
        return;
    }
    if (!running_)
        return;
    if (!moved) {
        end(true);
        return;
    }
    // Queued rather than called directly, so the move is drawn before the next draw.
    QTimer::singleShot(kTurnPauseMs, this, &AutoPlayer::turn);
}

void AutoPlayer::turnAbandoned()
{
    // Ignored when no search is under way, so a drop after searchEnded() never ends the game
    // twice.
    if (!turnRunning_)
        return;
    turnRunning_ = false;
    end(false);
}

void AutoPlayer::end(bool finished)
{
    running_ = false;
    emit ended(finished);
}

}  // namespace motrane
