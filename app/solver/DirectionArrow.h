#pragma once

#include <QWidget>

namespace motrane {

// The 27 x 27 arrow shown over the start square: across (pointing right) or down.
class DirectionArrow : public QWidget {
    Q_OBJECT

public:
    DirectionArrow(Qt::Orientation direction, QWidget* parent = nullptr);

    Qt::Orientation direction() const { return direction_; }
    // Over a tile the arrow is drawn as a frame and a small arrow in a corner, so that the
    // tile's letter stays in view; over an empty square it covers the square.
    void setOverTile(bool overTile);
    bool overTile() const { return overTile_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::Orientation direction_;
    bool overTile_ = false;
};

}  // namespace motrane
