/*
 * Builds the board panel and moves its children: the board picture, two direction arrows, a framed
 * rack picture with seven rack tiles, and a marks layer over the board. layOutRack stores each
 * slot's character and hint. RangeLettres later puts the tiles back on their rack slots from those
 * stored values, which undoes a previewTile move onto a square. Each step that shows an arrow or a
 * previewed tile raises the marks layer afterwards, so the marks stay on top. Board presses and
 * arrow clicks are passed on as this panel's own signals.
 */
#include "app/solver/BoardView.h"

#include "app/solver/BoardMarks.h"
#include "app/solver/DirectionArrow.h"
#include "app/solver/RackPicture.h"
#include "app/solver/RackTile.h"
#include "app/solver/TileHints.h"
#include "texts/NamedControl.h"

namespace motrane {

namespace {
const QColor kFelt(0, 66, 40);
}  // namespace

BoardView::BoardView(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette felt = palette();
    felt.setColor(QPalette::Window, kFelt);
    setPalette(felt);

    fond = makeControl<BoardPicture>(this, "fond", {1, 1, BoardPicture::kSide, BoardPicture::kSide});
    fleche_h = named(new DirectionArrow(Qt::Horizontal, this), "fleche_h");
    fleche_v = named(new DirectionArrow(Qt::Vertical, this), "fleche_v");
    fleche_h->hide();
    fleche_v->hide();

    // The frame is one pixel larger on each side than the rack picture created next, so its
    // 2-pixel line surrounds the rack.
    Shape1 = makeControl<QFrame>(this, "Shape1", {121, 429, 197, 35});
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(2);
    // The rack must exist before the tile loop, because rackSlot reads its position.
    chevalet = makeControl<RackPicture>(this, "chevalet", {122, 430, 195, 33});
    const std::array<const char*, kRackTiles> names = {"PS1", "PS2", "PS3", "PS4", "PS5", "PS6", "PS7"};
    for (int i = 0; i < kRackTiles; ++i)
        rackTiles_[i] = makeControl<RackTile>(this, names[i], QRect(rackSlot(i), QSize(27, 27)));
    PS1 = rackTiles_[0], PS2 = rackTiles_[1], PS3 = rackTiles_[2], PS4 = rackTiles_[3];
    PS5 = rackTiles_[4], PS6 = rackTiles_[5], PS7 = rackTiles_[6];

    // The marks lie over everything on the board, previewed tiles included.
    marks = makeControl<BoardMarks>(this, "marks", fond->geometry());
    marks->raise();

    connect(fond, &BoardPicture::squareClicked, this, &BoardView::squareClicked);
    connect(fond, &BoardPicture::tilePressed, this, &BoardView::tilePressed);
    connect(fleche_h, &DirectionArrow::clicked, this, &BoardView::arrowClicked);
    connect(fleche_v, &DirectionArrow::clicked, this, &BoardView::arrowClicked);
}

// Slot 6, the last, starts at x = 122 + 3 + 162 = 287 and ends at 314, inside the rack's right
// edge at 317.
QPoint BoardView::rackSlot(int index) const
{
    // Slot i lies 3 pixels into the rack, one tile width after the slot before.
    return {chevalet->x() + 3 + 27 * index, chevalet->y() + 3};
}

QPoint BoardView::squarePosition(int x, int y) const
{
    return fond->pos() + QPoint(BoardPicture::squareOrigin(x), BoardPicture::squareOrigin(y));
}

void BoardView::showArrow(int x, int y, bool horizontal, bool overTile)
{
    DirectionArrow* shown = horizontal ? fleche_h : fleche_v;
    DirectionArrow* other = horizontal ? fleche_v : fleche_h;
    shown->setOverTile(overTile);
    shown->move(squarePosition(x, y));
    shown->show();
    shown->raise();
    // Raising the arrow alone would put it over the marks, so the marks are raised again after it.
    marks->raise();
    other->hide();
}

void BoardView::hideArrows()
{
    fleche_h->hide();
    fleche_v->hide();
}

// isHidden reflects only explicit hide or show calls on each arrow, not whether the panel itself
// is on screen.
bool BoardView::arrowShown() const { return !fleche_h->isHidden() || !fleche_v->isHidden(); }

void BoardView::layOutRack(const QString& rack, Language language)
{
    // Characters past the seventh are dropped, and an empty rack gives a length of zero.
    rackLength_ = static_cast<int>(std::min<qsizetype>(rack.size(), kRackTiles));
    for (int i = 0; i < kRackTiles; ++i) {
        RackTile* tile = rackTiles_[i];
        // Each tile is hidden and sent back to its slot, which undoes any preview.
        tile->hide();
        PS_txt[i] = i < rackLength_ ? rack.mid(i, 1) : QString();
        tile->move(rackSlot(i));
        tile->setTile(PS_txt[i]);
        // Only the first character of a slot's text is passed to tileValueHint; empty slots get no
        // hint.
        rackHints_[i] = i < rackLength_ ? tileValueHint(PS_txt[i].at(0).toLatin1(), false, '.', language) : QString();
        tile->setToolTip(rackHints_[i]);
    }
}

void BoardView::RangeLettres()
{
    for (int i = 0; i < kRackTiles; ++i) {
        RackTile* tile = rackTiles_[i];
        tile->hide();
        tile->move(rackSlot(i));
        // The stored text and hint replace whatever letter and hint a preview gave the tile.
        tile->showLetter(PS_txt[i]);
        tile->setToolTip(rackHints_[i]);
        // Tiles beyond the rack's length stay hidden.
        tile->setVisible(i < rackLength_);
    }
}

void BoardView::clearRack()
{
    // With an empty rack no hint is computed, so the language passed is never used.
    layOutRack(QString(), Language::None);
}

void BoardView::previewTile(int index, int x, int y, QChar letter, const QString& hint)
{
    // rackTile indexes the array without a check, so index must be in 0..6.
    RackTile* tile = rackTile(index);
    tile->move(squarePosition(x, y));
    tile->showLetter(QString(letter));
    tile->setToolTip(hint);
    tile->show();
    tile->raise();
    marks->raise();
}

}  // namespace motrane
