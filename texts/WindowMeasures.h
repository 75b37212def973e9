#pragma once

class QGroupBox;
class QWidget;

namespace motrane {

// The measures the window layout rules are written in. All are pixels on the screen, taken after
// the window has its current size and place; a window's outer edges include its frame.

// Screen left (top) edge of `control` minus the outer left (top) edge of the window holding it.
int leftOffset(const QWidget* control);
int topOffset(const QWidget* control);
// Distance from the top of `bar` (a status or progress bar) to the outer bottom edge of its window.
int bottomBand(const QWidget* bar);
// Screen top edge of `control`.
int screenTop(const QWidget* control);
// Bottom of the caption area of `box` as the current style draws it, in the box's coordinates.
int captionBottom(const QGroupBox* box);

// The top that centres `control` on `on`: on.top + (on.height - control.height) / 2, in the
// coordinates of `control`'s parent (the two may have different parents).
int centredTop(const QWidget* control, const QWidget* on);
// The top of `on`, in the coordinates of `control`'s parent.
int sameTop(const QWidget* control, const QWidget* on);

// Moves `control` vertically, or gives it a height or a width, keeping everything else; a
// control held to a fixed size is held to the new one.
void setTop(QWidget* control, int top);
void setHeight(QWidget* control, int height);
void setWidth(QWidget* control, int width);
// The height the current style gives `control` (its size hint).
int naturalHeight(const QWidget* control);

// The window's outer size, frame included, and the outer size to give it.
int outerWidth(const QWidget* window);
int outerHeight(const QWidget* window);
// Gives `window` the outer size `width` × `height`; fixed (no resizing by the user) or not.
void setOuterSize(QWidget* window, int width, int height, bool fixed);

}  // namespace motrane
