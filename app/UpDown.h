#pragma once

#include <QWidget>

class QToolButton;

namespace motrane {

// A pair of small arrow buttons that step a position within a range, beside the edit that
// shows the position.
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    int position() const { return position_; }
    // Moves to `position`, kept within the range; signals only a real move.
    void setPosition(int position);

signals:
    void positionChanged(int position);

private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

}  // namespace motrane
