/*
 * Draws a magnifying glass, a ring with a round-capped handle, at 16, 24 and 32 pixels, each in
 * dark grey for normal use and light grey for disabled use, so QIcon can pick the size nearest to
 * the one asked.
 */
#include "online/SearchIcon.h"

#include <QPainter>
#include <QPixmap>

namespace motrane {

namespace {

QPixmap lens(int size, const QColor& colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 16-unit grid and scaled by s: at 24 pixels s is 1.5, so the
    // ring's box is 12 pixels wide starting 3 pixels in.
    const qreal s = size / 16.0;
    painter.setPen(QPen(colour, 1.8 * s));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(2 * s, 2 * s, 8 * s, 8 * s));
    painter.setPen(QPen(colour, 2.6 * s, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9.5 * s, 9.5 * s), QPointF(13.5 * s, 13.5 * s));
    return pixmap;
}

}  // namespace

QIcon searchIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32}) {
        icon.addPixmap(lens(size, QColor(60, 60, 60)), QIcon::Normal);
        icon.addPixmap(lens(size, QColor(160, 160, 160)), QIcon::Disabled);
    }
    return icon;
}

}  // namespace motrane
