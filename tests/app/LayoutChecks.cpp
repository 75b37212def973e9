/*
 * Finds faults in how a widget's named controls are arranged by walking its tree of child widgets
 * depth first. At each level check gathers the visible children that isOurs accepts, reports each
 * one that leaves its parent's rectangle or that shortOf finds too small for its text, then
 * compares every pair of them for overlap and descends into each one not listed as opaque. All
 * problems go into the one list that layoutProblems creates and returns, in the order they are
 * met.
 */
#include "LayoutChecks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionButton>
#include <algorithm>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace {

// Unnamed widgets and those whose name starts with "qt_" are skipped, and check neither tests nor
// enters them.
bool isOurs(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The geometry is in the parent's coordinates, giving texts such as "Button1 (10,40 80x25)" that
// the layout tests match by prefix.
QString where(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(widget->objectName()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The room a control's text needs beyond the room it has, or nothing when it fits.
QSize shortOf(const QWidget* widget)
{
    // Positive components mean missing room, zero or negative mean the text fits. Labels that wrap
    // or show a picture are not measured; for the rest, a size hint of 44x17 on a 20x17 label
    // gives 24x0.
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return {};
        return label->sizeHint() - label->size();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool push = button->inherits("QPushButton");
        // The style's contents rectangle for the button's kind is the room its text gets; a button
        // that is neither a push nor a radio button is measured as a check box.
        const QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents
                                            : button->inherits("QRadioButton") ? QStyle::SE_RadioButtonContents
                                                                               : QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        QString caption = button->text();
        // The ampersand only marks the shortcut letter and is not drawn, so it must not count
        // towards the width.
        caption.remove(QLatin1Char('&'));
        // A 40-wide caption in a push button whose contents rectangle is 38 wide needs 42, so it
        // is 4 short.
        const QSize text(button->fontMetrics().horizontalAdvance(caption) + (push ? 2 : 0), button->fontMetrics().ascent());
        return text - room.size();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // QRect's right edge is inclusive, hence the + 1: a caption ending at 190 in a 200-wide
        // box gives 190 + 1 + 4 - 200 = -5 and fits; the height is never checked.
        const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The caption and the frame's rounded corner after it stay inside the box.
        return {caption.right() + 1 + 4 - group->width(), 0};
    }
    return {};
}

// Hidden children and child windows take no part: they are not checked, compared for overlap or
// entered.
void check(const QWidget* parent, const QStringList& opaque, QStringList& problems)
{
    QList<const QWidget*> shown;
    for (const QObject* object : parent->children()) {
        auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisibleTo(parent) || !isOurs(child))
            continue;
        shown << child;
        if (!parent->rect().contains(child->geometry()))
            problems << QStringLiteral("%1 sticks out of %2 (%3x%4)")
                            .arg(where(child), parent->objectName())
                            .arg(parent->width())
                            .arg(parent->height());
        const QSize missing = shortOf(child);
        // Each direction is clamped at zero in the message, since one may be short while the other
        // has room.
        if (missing.width() > 0 || missing.height() > 0)
            problems << QStringLiteral("%1 is %2 wide and %3 high short of its text")
                            .arg(where(child))
                            .arg(std::max(0, missing.width()))
                            .arg(std::max(0, missing.height()));
    }
    // Each pair is compared once; QRect edges are inclusive, so controls that only meet edge to
    // edge do not intersect.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(where(shown[i]), where(shown[j]));
    // Opaque controls are still checked against their siblings; only their insides are left alone.
    for (const QWidget* child : shown)
        if (!opaque.contains(child->objectName()))
            check(child, opaque, problems);
}

}  // namespace

QStringList layoutProblems(const QWidget* window, const QStringList& opaque)
{
    QStringList problems;
    check(window, opaque, problems);
    return problems;
}
