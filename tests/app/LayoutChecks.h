#pragma once

#include <QStringList>

class QWidget;

// What is wrong with the arrangement of `window`'s named controls, one line a problem: a visible
// control that sticks out of its parent, overlaps a visible sibling, or is too small for its own
// text (caption, label, group title). Controls without a name are Qt's own parts and are left
// alone, and so is everything inside the controls named in `opaque` (pictures made of parts that
// lie over one another on purpose).
QStringList layoutProblems(const QWidget* window, const QStringList& opaque = {});
