/*
 * A label drawn underlined in the link colour, with a pointing-hand cursor, that opens its address
 * through QDesktopServices on a left-button release inside it.
 */
#include "app/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace motrane {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label cancels the click, and an empty address opens nothing; the base
    // handler still runs either way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && !address_.isEmpty())
        QDesktopServices::openUrl(QUrl(address_));
    QLabel::mouseReleaseEvent(event);
}

}  // namespace motrane
