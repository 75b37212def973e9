#include "app/solver/DirectionArrow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace motrane {

DirectionArrow::DirectionArrow(Qt::Orientation direction, QWidget* parent)
    : QWidget(parent)
    , direction_(direction)
{
    setFixedSize(27, 27);
    setCursor(Qt::PointingHandCursor);
}

void DirectionArrow::setOverTile(bool overTile)
{
    if (overTile_ == overTile)
        return;
    overTile_ = overTile;
    update();
}

void DirectionArrow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face(255, 214, 64);
    const QColor edge(150, 100, 0);
    if (overTile_) {
        // A frame around the tile and a small arrow in its lower right corner; the rest of the
        // square is left unpainted, so the letter shows through.
        painter.setPen(QPen(face, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(edge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(rect(), face);
        painter.setPen(edge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    // An arrow pointing right, turned a quarter for the down arrow.
    const QPolygonF arrow({{5, 10.5}, {14, 10.5}, {14, 5}, {22.5, 13.5}, {14, 22}, {14, 16.5}, {5, 16.5}});
    painter.setRenderHint(QPainter::Antialiasing);
    if (overTile_) {
        // A quarter of the size, in the corner, clear of the letter.
        painter.translate(20, 20);
        painter.scale(0.26, 0.26);
    }
    if (direction_ == Qt::Vertical) {
        painter.translate(27, 0);
        painter.rotate(90);
    }
    painter.setPen(QPen(QColor(90, 50, 0), 1));
    painter.setBrush(QColor(170, 20, 20));
    painter.drawPolygon(arrow);
}

void DirectionArrow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace motrane
