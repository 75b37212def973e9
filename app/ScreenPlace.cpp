#include "app/ScreenPlace.h"

#include <algorithm>
#include <cstdlib>

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace motrane {

namespace {

// How long a window stands still after a move before it snaps: a window manager that moves it
// while the player drags is left to finish the drag.
constexpr int kSettleMs = 150;

// The place `start` takes when the span `start`..`start + size` lies near an edge of `low`..`high`.
int snapped(int start, int size, int low, int high, int distance)
{
    const int end = start + size;
    if (start != low && std::abs(start - low) <= distance)
        return low;
    if (end != high && std::abs(end - high) <= distance)
        return high - size;
    return start;
}

}  // namespace

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect room = screen ? screen->availableGeometry() : whole;
    const QRect frame = window->frameGeometry();
    // On a screen too small for the window, its title bar stays in reach.
    window->move(std::max(room.x(), whole.x() + (whole.width() - frame.width()) / 2),
                 std::max(room.y(), whole.y() + (whole.height() - frame.height()) / 2));
}

EdgeSnap::EdgeSnap(QWidget* window, int distance) : QObject(window), window_(window), distance_(distance)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &EdgeSnap::snap);
    window_->installEventFilter(this);
}

bool EdgeSnap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Move && !snapping_ && window_->isVisible())
        settle_.start();
    return QObject::eventFilter(watched, event);
}

void EdgeSnap::snap()
{
    const QScreen* screen = window_->screen();
    if (!screen || !window_->isVisible() || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const int x = snapped(frame.x(), frame.width(), area.x(), area.x() + area.width(), distance_);
    const int y = snapped(frame.y(), frame.height(), area.y(), area.y() + area.height(), distance_);
    if (x == frame.x() && y == frame.y())
        return;
    snapping_ = true;
    window_->move(x, y);
    snapping_ = false;
}

}  // namespace motrane
