#pragma once

#include <QRect>
#include <QWidget>

class QLineEdit;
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

// A new edit of `parent` for a number of at most two digits, centred, showing `value`.
QLineEdit* makeNumberEdit(QWidget* parent, const char* name, const QRect& geometry, int value);

// The up-down of `edit`: a new sibling of the edit, 15 wide just right of it and as tall, stepping
// from `minimum` to `maximum`, at `position`.
UpDown* makeUpDownBeside(QLineEdit* edit, const char* name, int minimum, int maximum, int position);

}  // namespace motrane
