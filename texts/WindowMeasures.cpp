/*
 * Measures and moves widgets in screen pixels for the window layout rules. It converts between a
 * control's place inside its window, the window's outer frame and screen coordinates. Frame
 * thickness comes from the gap between frameGeometry and geometry, so offsets and outer sizes
 * include the window-system frame once it exists. The setters keep a control's other dimensions
 * and keep fixed-size constraints fixed.
 */
#include "texts/WindowMeasures.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace motrane {

namespace {

// The frame's thickness on each side; none before the window system has framed the window.
QMargins frameOf(const QWidget* window)
{
    // Example: frame at x 100, y 80 and client area at x 108, y 110 give left 8 and top 30. The
    // right and bottom sides compare the inclusive right() and bottom() edges the same way.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QPoint inWindow(const QWidget* control)
{
    const QWidget* window = control->window();
    // mapTo needs an ancestor of the control, so the window itself is taken as its own origin.
    return control == window ? QPoint(0, 0) : control->mapTo(window, QPoint(0, 0));
}

// `y` in `from`'s parent coordinates, given in `to`'s parent coordinates.
int parentTop(const QWidget* to, const QWidget* from)
{
    const QWidget* fromParent = from->parentWidget();
    const QWidget* toParent = to->parentWidget();
    // A shared parent, or a missing one, needs no conversion, and from's y is returned as it
    // stands. Otherwise the position goes through screen coordinates. Example: y 40 under a parent
    // at screen y 200 is y 90 under a parent at screen y 150.
    if (fromParent == toParent || !fromParent || !toParent)
        return from->y();
    return toParent->mapFromGlobal(fromParent->mapToGlobal(from->pos())).y();
}

}  // namespace

int leftOffset(const QWidget* control) { return inWindow(control).x() + frameOf(control->window()).left(); }
int topOffset(const QWidget* control) { return inWindow(control).y() + frameOf(control->window()).top(); }

int bottomBand(const QWidget* bar)
{
    const QWidget* window = bar->window();
    // Window height minus the bar's top in the window is the band inside the client area; adding
    // the bottom frame reaches the outer edge. Example: height 600, bar at 570, frame 4 give 34.
    return window->height() - inWindow(bar).y() + frameOf(window).bottom();
}

int screenTop(const QWidget* control) { return control->mapToGlobal(QPoint(0, 0)).y(); }

int captionBottom(const QGroupBox* box)
{
    // The option is filled the way a group box paints itself, so the label rectangle matches the
    // drawn caption, the check box included when the box is checkable.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // y plus height is one past the label's last row, the same as QRect::bottom() + 1.
    return label.y() + label.height();
}

int centredTop(const QWidget* control, const QWidget* on)
{
    // Example: on at y 100, 25 high, and a control 20 high give 100 + 5 / 2 = 102. Division
    // truncates, and a control taller than on gets a top above on's.
    return parentTop(control, on) + (on->height() - control->height()) / 2;
}

int sameTop(const QWidget* control, const QWidget* on) { return parentTop(control, on); }

void setTop(QWidget* control, int top) { control->move(control->x(), top); }
void setHeight(QWidget* control, int height)
{
    // A control held to a fixed height is held to the new one.
    if (control->minimumHeight() == control->maximumHeight())
        control->setFixedHeight(height);
    else
        control->resize(control->width(), height);
}

void setWidth(QWidget* control, int width)
{
    // Equal minimum and maximum width mean a fixed width, which is replaced, since resize stays
    // inside the min/max bounds.
    if (control->minimumWidth() == control->maximumWidth())
        control->setFixedWidth(width);
    else
        control->resize(width, control->height());
}
int naturalHeight(const QWidget* control) { return control->sizeHint().height(); }

int outerWidth(const QWidget* window) { return window->frameGeometry().width(); }
int outerHeight(const QWidget* window) { return window->frameGeometry().height(); }

void setOuterSize(QWidget* window, int width, int height, bool fixed)
{
    const QMargins frame = frameOf(window);
    // The margins measured now turn the outer size into a client size. Before the window is framed
    // the margins are zero, so the outer size is used as the client size.
    const QSize inner(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
    if (fixed) {
        window->setFixedSize(inner);
    } else {
        // Limits are cleared first because a window fixed earlier would clamp the resize to its
        // old size.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(inner);
    }
}

}  // namespace motrane
