/*
 * Paints the board from the cell source and turns mouse pixels back into squares. The whole widget
 * is filled with the margin colour and the grid area white; each empty square is then filled one
 * pixel inside its origin, so white stays as the grid lines. Tiles, 27 pixels on a 26-pixel pitch,
 * are painted last over those lines. Hit testing uses tilesCovering to find up to two candidate
 * squares per axis. Tooltips, the hand cursor and the press signals all rest on tileAt.
 */
#include "app/solver/BoardPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace motrane {

namespace {

constexpr int kSquares = 15;
// Square 15 begins at 380, and its 27-pixel tile ends here (380 + 27 - 1), which is also the
// grid's closing line.
constexpr int kLastPixel = BoardPicture::kMargin + BoardPicture::kPitch * kSquares;  // 406
// squareAt returns 0 below this pixel, so pixels 16 to 18 of square 1 ignore clicks, as does the
// margin.
constexpr int kFirstClickPixel = 19;

const QColor kMarginColour(0, 84, 52);
const QColor kSquareColour(18, 128, 74);
const QColor kGridColour(Qt::white);
const QColor kTileColour(255, 235, 193);
const QColor kTileEdge(168, 136, 86);
const QColor kBlankLetter(255, 0, 0);

// code is the whole content of an empty square of that premium; fill paints the square and ink its
// name.
struct Premium {
    char code;
    QColor fill;
    QColor ink;
    const char* name;  // the premium's French name, one line per word
};

const Premium kPremiums[] = {
    {'4', QColor(206, 36, 40), QColor(Qt::white), "MOT\nCOMPTE\nTRIPLE"},
    {'3', QColor(244, 166, 178), QColor(90, 20, 40), "MOT\nCOMPTE\nDOUBLE"},
    {'2', QColor(30, 78, 168), QColor(Qt::white), "LETTRE\nCOMPTE\nTRIPLE"},
    {'1', QColor(150, 206, 240), QColor(10, 50, 90), "LETTRE\nCOMPTE\nDOUBLE"},
};

// Only one-character cells can be premiums; "." or any other code gives null and a plain green
// square.
const Premium* premiumOf(const std::string& cell)
{
    if (cell.size() != 1)
        return nullptr;
    for (const Premium& premium : kPremiums) {
        if (premium.code == cell[0])
            return &premium;
    }
    return nullptr;
}

// Two characters with a capital first; the second character is "*" for a blank, which paintTile
// draws in red.
bool holdsTile(const std::string& cell)
{
    return cell.size() == 2 && cell[0] >= 'A' && cell[0] <= 'Z';
}

// The squares whose tiles cover pixel p on one axis, the one drawn last first.
std::array<int, 2> tilesCovering(int p)
{
    // The left or top margin holds no tile.
    if (p < BoardPicture::kMargin)
        return {0, 0};
    const int main = (p - BoardPicture::kMargin) / BoardPicture::kPitch + 1;
    // A square's origin pixel is also the last pixel of the previous tile. For example, p = 42
    // gives main 2 and before 1. At p = 406, main is 16 and is dropped, giving {0, 15}.
    const int before = p == BoardPicture::squareOrigin(main) ? main - 1 : 0;
    return {main <= kSquares ? main : 0, before};
}

// The 25 x 25 pixels between the grid lines at origin and origin + 26, which stay white.
QRect squareInside(int x, int y)
{
    return {BoardPicture::squareOrigin(x) + 1, BoardPicture::squareOrigin(y) + 1,
            BoardPicture::kPitch - 1, BoardPicture::kPitch - 1};
}

// Sized in pixels, not points. Each family is tried in turn when the one before is missing.
QFont smallFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial Narrow"));
    font.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void paintCoordinates(QPainter& painter)
{
    painter.setPen(Qt::white);
    painter.setFont(smallFont(11, true));
    // 407: the bottom and right margins run from here to the widget's edge (407 + 16 = 423 =
    // kSide).
    const int far = kLastPixel + 1;
    for (int n = 1; n <= kSquares; ++n) {
        const int from = BoardPicture::squareOrigin(n);
        const QString number = QString::number(n);
        const QString letter = QString(QChar('A' + n - 1));
        painter.drawText(QRect(from, 0, BoardPicture::kPitch, BoardPicture::kMargin), Qt::AlignCenter, number);
        painter.drawText(QRect(from, far, BoardPicture::kPitch, BoardPicture::kMargin), Qt::AlignCenter, number);
        painter.drawText(QRect(0, from, BoardPicture::kMargin, BoardPicture::kPitch), Qt::AlignCenter, letter);
        painter.drawText(QRect(far, from, BoardPicture::kMargin, BoardPicture::kPitch), Qt::AlignCenter, letter);
    }
}

void paintPremium(QPainter& painter, const QRect& square, const Premium& premium)
{
    painter.fillRect(square, premium.fill);
    painter.setPen(premium.ink);
    painter.setFont(smallFont(6, false));
    // The name's newlines give three centred lines in the 6-pixel font.
    painter.drawText(square, Qt::AlignCenter, QString::fromLatin1(premium.name));
}

// Ten vertices, 36 degrees apart, starting straight up and alternating outer radius 10 and inner
// radius 4.2: a five-pointed star.
void paintStar(QPainter& painter, const QRect& square, const QColor& fill)
{
    painter.fillRect(square, fill);
    const QPointF centre = QRectF(square).center();
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? 10.0 : 4.2;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 20, 40), 1));
    painter.setBrush(QColor(120, 24, 48));
    painter.drawPath(star);
    painter.restore();
}

// The tile starts at the square's origin and spans 27 pixels, covering the grid lines on all four
// sides.
void paintTile(QPainter& painter, int x, int y, const std::string& cell)
{
    const QRect tile(BoardPicture::squareOrigin(x), BoardPicture::squareOrigin(y), BoardPicture::kTile,
                     BoardPicture::kTile);
    painter.fillRect(tile, kTileColour);
    painter.setPen(QColor(255, 250, 232));
    // Light top and left edges; the darker frame is shrunk by one pixel so it stays inside the 27
    // pixels.
    painter.drawLine(tile.left() + 1, tile.top() + 1, tile.right() - 1, tile.top() + 1);
    painter.drawLine(tile.left() + 1, tile.top() + 1, tile.left() + 1, tile.bottom() - 1);
    painter.setPen(kTileEdge);
    painter.drawRect(tile.adjusted(0, 0, -1, -1));

    painter.setFont(BoardPicture::tileFont());
    painter.setPen(cell[1] == '*' ? kBlankLetter : QColor(Qt::black));
    painter.drawText(tile, Qt::AlignCenter, QString(QChar(cell[0])));
}

}  // namespace

BoardPicture::BoardPicture(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kSide, kSide);
    // Safe to skip background erasing because paintEvent first fills the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the hand shows over the tiles
}

QFont BoardPicture::tileFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(14);
    font.setBold(true);
    return font;
}

QColor BoardPicture::tileColour() { return kTileColour; }

int BoardPicture::squareAt(int p)
{
    if (p < kFirstClickPixel || p > kLastPixel)
        return 0;
    // Square n takes pixels 26n - 9 through 26n + 16, so each origin pixel goes to the square
    // before it. For example, pixel 42 gives 51 / 26 = 1, and pixel 43 gives 2.
    return std::clamp((p + 9) / kPitch, 1, kSquares);
}

void BoardPicture::setCells(CellSource cells)
{
    cells_ = std::move(cells);
    update();
}

std::string BoardPicture::cell(int x, int y) const
{
    // Without a source, every square reads as an empty plain square.
    return cells_ ? cells_(x, y) : std::string(".");
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kMarginColour);
    // 391 pixels, from 16 through 406, so the last grid line is included.
    painter.fillRect(QRect(kMargin, kMargin, kLastPixel - kMargin + 1, kLastPixel - kMargin + 1), kGridColour);
    paintCoordinates(painter);

    for (int y = 1; y <= kSquares; ++y) {
        for (int x = 1; x <= kSquares; ++x) {
            const std::string content = cell(x, y);
            if (holdsTile(content))
                continue;
            const QRect square = squareInside(x, y);
            const Premium* premium = premiumOf(content);
            // The centre always gets the star, keeping its premium's fill when the cell holds one.
            if (x == 8 && y == 8)
                paintStar(painter, square, premium ? premium->fill : kSquareColour);
            else if (premium)
                paintPremium(painter, square, *premium);
            else
                painter.fillRect(square, kSquareColour);
        }
    }
    // Tiles last: each overlaps the grid line it shares with its neighbours.
    for (int y = 1; y <= kSquares; ++y) {
        for (int x = 1; x <= kSquares; ++x) {
            const std::string content = cell(x, y);
            if (holdsTile(content))
                paintTile(painter, x, y, content);
        }
    }
}

std::optional<QPoint> BoardPicture::tileAt(QPoint pixel) const
{
    // Lower rows, then further-right columns, are tried first, matching the paint order, so the
    // visible tile wins in an overlap. Zeros from tilesCovering are skipped.
    for (int y : tilesCovering(pixel.y())) {
        for (int x : tilesCovering(pixel.x())) {
            if (x != 0 && y != 0 && holdsTile(cell(x, y)))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

QString BoardPicture::toolTipAt(QPoint pixel) const
{
    // With no tile here, or no hint source, the widget's own tooltip is used.
    if (const auto square = tileAt(pixel); square && hints_)
        return hints_(square->x(), square->y());
    return toolTip();
}

bool BoardPicture::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = toolTipAt(help->pos());
        // The event is taken here; an empty hint hides any tooltip still showing.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event)
{
    // Flooring maps a fractional position to the pixel it lies in, as tileAt expects.
    const QPoint pixel(static_cast<int>(std::floor(event->position().x())),
                       static_cast<int>(std::floor(event->position().y())));
    if (tileAt(pixel))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint pixel(static_cast<int>(std::floor(event->position().x())),
                       static_cast<int>(std::floor(event->position().y())));
    // Tiles are checked before squares, so a press anywhere on a visible tile reports that tile,
    // including its overlap pixels.
    if (const auto square = tileAt(pixel)) {
        emit tilePressed(square->x(), square->y(), event->button());
        return;
    }
    const int x = squareAt(pixel.x());
    const int y = squareAt(pixel.y());
    // Ignored outside the clickable range on either axis.
    if (x == 0 || y == 0)
        return;
    emit squareClicked(x, y, event->button());
}

}  // namespace motrane
