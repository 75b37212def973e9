/*
 * Paints the banner: a vertical green gradient over the whole widget and, when the word is not
 * empty, a centred row of cream rounded tiles, one per character, each with its letter in bold
 * black.
 */
#include "app/TileBanner.h"

#include <algorithm>

#include <QPainter>

namespace motrane {

TileBanner::TileBanner(QString word, QWidget* parent) : QWidget(parent), word_(std::move(word)) {}

void TileBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient felt(rect().topLeft(), rect().bottomLeft());
    felt.setColorAt(0, QColor(24, 96, 56));
    felt.setColorAt(1, QColor(12, 60, 34));
    p.fillRect(rect(), felt);
    if (word_.isEmpty())
        return;
    const int gap = 4;
    // Tiles as large as the banner allows, at most 34 pixels.
    const int tile = std::min({34, height() - 8, (width() - 16 - gap * int(word_.size() - 1)) / int(word_.size())});
    const int total = int(word_.size()) * tile + int(word_.size() - 1) * gap;
    int x = (width() - total) / 2;
    const int y = (height() - tile) / 2;
    QFont f = font();
    f.setBold(true);
    // The letter is 10/17 of the tile: 20 pixels on a 34-pixel tile.
    f.setPixelSize(tile * 10 / 17);
    p.setFont(f);
    for (const QChar c : word_) {
        const QRect r(x, y, tile, tile);
        p.setPen(QColor(150, 120, 70));
        p.setBrush(QColor(243, 226, 184));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, QString(c));
        x += tile + gap;
    }
}

}  // namespace motrane
