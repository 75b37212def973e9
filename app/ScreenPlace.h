#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace motrane {

// Moves the window `window` so that its frame stands in the middle of its whole screen; on a
// screen too small for it, its top left corner stays in the screen's work area.
void centreOnScreen(QWidget* window);

// Makes a window snap to the edges of its screen's work area: once the player has moved it and it
// has stood still for a moment, an outer edge that lies within `distance` pixels of an edge of the
// work area goes onto that edge. Other moves of the window are left alone.
class EdgeSnap : public QObject {
    Q_OBJECT

public:
    static constexpr int kDistance = 5;

    explicit EdgeSnap(QWidget* window, int distance = kDistance);

    // Puts the window on the edges it lies near, now.
    void snap();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    int distance_;
    QTimer settle_;
    bool snapping_ = false;
};

}  // namespace motrane
