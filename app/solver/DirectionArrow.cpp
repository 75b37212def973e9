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

void DirectionArrow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 214, 64));
    painter.setPen(QColor(150, 100, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // An arrow pointing right, turned a quarter for the down arrow.
    const QPolygonF arrow({{5, 10.5}, {14, 10.5}, {14, 5}, {22.5, 13.5}, {14, 22}, {14, 16.5}, {5, 16.5}});
    painter.setRenderHint(QPainter::Antialiasing);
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
