/*
 * Draws a rack tile as a raised tan label, hidden until it is given a tile. setTile sets its text,
 * decides whether it is a blank and repaints it. paintInk writes the face and ink colours into
 * both the palette and a style sheet, so a skin keeps them.
 */
#include "app/solver/RackTile.h"

#include "app/solver/OwnFont.h"

namespace motrane {

const QColor RackTile::kFace(234, 189, 149);
const QColor RackTile::kBlankInk(255, 0, 0);

RackTile::RackTile(QWidget* parent)
    : QLabel(parent)
{
    setFixedSize(27, 27);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setCursor(Qt::WhatsThisCursor);
    setAutoFillBackground(true);
    QFont letter(QStringLiteral("Verdana"));
    letter.setStyleHint(QFont::SansSerif);
    letter.setPixelSize(19);
    letter.setBold(true);
    setFont(letter);
    paintInk();
    hide();
}

void RackTile::paintInk()
{
    // The tile's own rules: a skin's style sheet keeps its colours and letters.
    const QColor ink = blank_ ? kBlankInk : QColor(Qt::black);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kFace);
    colours.setColor(QPalette::WindowText, ink);
    setPalette(colours);
    // The border colours run top, right, bottom, left: the top and left sides are 25% lighter than
    // the face and the right and bottom sides darker, which draws the tile raised.
    setStyleSheet(fontRules(font()) +
                  QStringLiteral(" color: %1; background-color: %2; border: 1px solid; border-color: %3 %4 %4 %3;")
                      .arg(ink.name(), kFace.name(), kFace.lighter(125).name(), kFace.darker(150).name()));
}

void RackTile::setTile(const QString& tile)
{
    setText(tile);
    // Only a single space counts as a blank; any other text paints in black.
    blank_ = tile == QLatin1String(" ");
    paintInk();
    // An empty text hides the tile, so a rack of fewer than seven tiles shows fewer tiles.
    setVisible(!tile.isEmpty());
}

void RackTile::showLetter(const QString& letter)
{
    // Only the text changes: blank_ and the colours stay as setTile left them, so a blank that
    // shows a letter stays red.
    setText(letter);
}

}  // namespace motrane
