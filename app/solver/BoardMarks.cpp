#include "app/solver/BoardMarks.h"

#include <QPainter>

#include "app/solver/BoardPicture.h"

namespace motrane {

namespace {

// The pixels a word's tiles cover.
QRect wordArea(const BoardWord& word)
{
    const int across = word.direction == 'H' ? word.length() - 1 : 0;
    const int down = word.direction == 'H' ? 0 : word.length() - 1;
    const QPoint first(BoardPicture::squareOrigin(word.x), BoardPicture::squareOrigin(word.y));
    return {first.x(), first.y(), BoardPicture::kTile + BoardPicture::kPitch * across,
            BoardPicture::kTile + BoardPicture::kPitch * down};
}

}  // namespace

const QColor BoardMarks::kRefusedColour(220, 0, 0);

BoardMarks::BoardMarks(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void BoardMarks::setOutlines(std::vector<BoardWord> words)
{
    if (words == outlines_)
        return;
    outlines_ = std::move(words);
    update();
}

void BoardMarks::setRefused(std::vector<BoardWord> words)
{
    if (words == refused_)
        return;
    refused_ = std::move(words);
    update();
}

QColor BoardMarks::accentColour() const
{
    return accent_.isValid() ? accent_ : palette().color(QPalette::Active, QPalette::Highlight);
}

void BoardMarks::setAccentColour(const QColor& colour)
{
    accent_ = colour;
    update();
}

void BoardMarks::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Under each refused word: a line across the bottom of its tiles, or down their right edge.
    for (const BoardWord& word : refused_) {
        const QRect area = wordArea(word);
        if (word.direction == 'H')
            painter.fillRect(area.left() + 3, area.bottom() - 3, area.width() - 6, 2, kRefusedColour);
        else
            painter.fillRect(area.right() - 3, area.top() + 3, 2, area.height() - 6, kRefusedColour);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < outlines_.size(); ++i) {
        // The main word's frame is the heavier one, on the tiles' edge; a cross word's frame lies
        // just inside, so that the two stay apart where they meet.
        const bool main = i == 0;
        const qreal width = main ? 3.0 : 2.0;
        const qreal inset = main ? width / 2 : width / 2 + 2;
        painter.setPen(QPen(accentColour(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QRectF area = QRectF(wordArea(outlines_[i])).adjusted(inset, inset, -inset, -inset);
        painter.drawRoundedRect(area, 3, 3);
    }
}

}  // namespace motrane
