/*
 * Turns a QFont into style sheet rules and sets a widget's font both ways, the font itself and
 * those rules, so a skin's style sheet does not replace it; it also gives the system's fixed-pitch
 * font at a chosen point size.
 */
#include "app/solver/OwnFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace motrane {

QString fontRules(const QFont& font)
{
    // The pixel size wins when one is set, since pixelSize() is -1 for a font sized in points: a
    // 19-pixel font writes "19px", an 11-point one "11pt".
    const QString size = font.pixelSize() > 0 ? QStringLiteral("%1px").arg(font.pixelSize())
                                               : QStringLiteral("%1pt").arg(font.pointSize());
    return QStringLiteral("font-family: \"%1\"; font-size: %2; font-weight: %3;")
        .arg(font.family(), size, font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
}

void setOwnFont(QWidget* widget, const QFont& font)
{
    widget->setFont(font);
    widget->setStyleSheet(fontRules(font));
}

QFont fixedPitchFont(int pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
    return font;
}

}  // namespace motrane
