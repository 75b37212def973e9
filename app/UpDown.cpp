/*
 * Builds UpDown, a stacked pair of auto-repeating arrow buttons that step an integer position by
 * one within its range and signal each real move. Helpers make a two-digit centred number edit and
 * place an UpDown right beside it, under the same parent. UpDown does not write to the edit
 * itself.
 */
#include "app/UpDown.h"

#include <algorithm>

#include <QLineEdit>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Contrast.h"
#include "texts/NamedControl.h"

namespace motrane {

namespace {

// A button of the pair: the style draws the button, we draw its arrow, in the button's text
// colour made readable on the button's face (4.5:1), whatever the skin.
class ArrowButton : public QToolButton {
public:
    ArrowButton(Qt::ArrowType arrow, QWidget* parent) : QToolButton(parent) { setArrowType(arrow); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // The arrow is taken out of the option, so the style draws only the button face and the
        // arrow is painted below by hand.
        option.arrowType = Qt::NoArrow;
        option.features &= ~QStyleOptionToolButton::Arrow;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        const QColor face = palette().color(QPalette::Button);
        // Enabled: the button text colour adjusted for the face. Disabled: the palette's disabled
        // button text, as it is.
        const QColor ink = isEnabled() ? readableOn(palette().color(QPalette::ButtonText), face)
                                       : palette().color(QPalette::Disabled, QPalette::ButtonText);
        // A triangle as wide as half the button, at most 7 pixels, centred.
        const QRectF room = rect();
        // Example: a 15 x 13 button gives min(15, 26) / 4 = 3.75, capped to 3.5, so the triangle
        // is 7 wide and 3.5 tall.
        const qreal half = std::min<qreal>(3.5, std::min(room.width(), room.height() * 2) / 4);
        const QPointF centre = room.center() + QPointF(0.5, 0.5);
        // For the up arrow the tip is negative, which puts the base below the centre and the point
        // above it.
        const qreal tip = arrowType() == Qt::UpArrow ? -half / 2 : half / 2;
        const QPointF corners[3] = {{centre.x() - half, centre.y() - tip}, {centre.x() + half, centre.y() - tip},
                                    {centre.x(), centre.y() + tip}};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(corners, 3);
    }
};

QToolButton* arrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new ArrowButton(arrow, parent);
    // Holding a button repeats its click, so the position keeps stepping. NoFocus leaves keyboard
    // focus where it was.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setIconSize(QSize(7, 7));
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , up_(arrowButton(Qt::UpArrow, this))
    , down_(arrowButton(Qt::DownArrow, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { setPosition(position_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setPosition(position_ - 1); });
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // The maximum never drops below the minimum: setRange(5, 2) gives 5..5.
    maximum_ = std::max(minimum, maximum);
    // The current position is clamped into the new range and may signal the move.
    setPosition(position_);
}

void UpDown::setPosition(int position)
{
    const int kept = std::clamp(position, minimum_, maximum_);
    // A clamped step at either end, or the same value, emits nothing.
    if (kept == position_)
        return;
    position_ = kept;
    emit positionChanged(position_);
}

QLineEdit* makeNumberEdit(QWidget* parent, const char* name, const QRect& geometry, int value)
{
    auto* edit = makeControl<QLineEdit>(parent, name, geometry);
    edit->setMaxLength(2);
    edit->setAlignment(Qt::AlignCenter);
    edit->setText(QString::number(value));
    return edit;
}

UpDown* makeUpDownBeside(QLineEdit* edit, const char* name, int minimum, int maximum, int position)
{
    // QRect::right() is the last pixel of the edit, so the up-down starts on the first pixel after
    // it.
    const QRect beside(edit->geometry().right() + 1, edit->y(), 15, edit->height());
    auto* upDown = makeControl<UpDown>(edit->parentWidget(), name, beside);
    // The range is set before the position, so the position is clamped into the new range and not
    // the default 0..100.
    upDown->setRange(minimum, maximum);
    upDown->setPosition(position);
    return upDown;
}

}  // namespace motrane
