#include "app/solver/RackTile.h"

namespace motrane {

RackTile::RackTile(QWidget* parent)
    : QLabel(parent)
{
    setFixedSize(27, 27);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setCursor(Qt::WhatsThisCursor);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(234, 189, 149));
    setPalette(colours);
    QFont letter(QStringLiteral("Verdana"));
    letter.setStyleHint(QFont::SansSerif);
    letter.setPixelSize(19);
    letter.setBold(true);
    setFont(letter);
    hide();
}

void RackTile::setTile(const QString& tile)
{
    setText(tile);
    blank_ = tile == QLatin1String(" ");
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, blank_ ? QColor(255, 0, 0) : QColor(Qt::black));
    setPalette(colours);
    setVisible(!tile.isEmpty());
}

void RackTile::showLetter(const QString& letter)
{
    setText(letter);
}

}  // namespace motrane
