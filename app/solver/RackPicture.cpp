/*
 * Paints the fixed 195 x 33 wooden rack behind the rack tiles: a brown gradient running from light
 * at the top to dark at the bottom, faint grain lines, a dark front lip along the bottom and a
 * light top edge.
 */
#include "app/solver/RackPicture.h"

#include <QLinearGradient>
#include <QPainter>

namespace motrane {

RackPicture::RackPicture(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(195, 33);
}

void RackPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient wood(0, 0, 0, height());
    wood.setColorAt(0.0, QColor(196, 140, 82));
    wood.setColorAt(0.55, QColor(160, 104, 52));
    wood.setColorAt(1.0, QColor(112, 68, 30));
    painter.fillRect(rect(), wood);

    // Grain: a few faint lines along the rack.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 76, 36, 70), 1));
    for (int line = 0; line < 5; ++line) {
        // The lines start at y 5, 11, 17, 23 and 29; odd lines end 1.5 pixels lower at the right
        // edge, even ones 1 pixel higher.
        const qreal y = 5 + line * 6;
        painter.drawLine(QPointF(0, y), QPointF(width(), y + (line % 2 ? 1.5 : -1.0)));
    }
    // The front lip that holds the tiles.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off again here, so the 4-pixel lip and the top edge fall on whole pixels.
    painter.fillRect(QRect(0, height() - 4, width(), 4), QColor(96, 58, 24));
    painter.setPen(QColor(222, 178, 120));
    painter.drawLine(0, 0, width() - 1, 0);
}

}  // namespace motrane
