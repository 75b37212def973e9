/*
 * Writes translated interface texts into a widget tree. applyTexts walks the table rows and finds
 * each row's control by object name under the root. It picks the French or English string and
 * hands it to one of three setters chosen by the row's kind. Each setter tries the Qt classes it
 * knows in a fixed order and reports whether any matched, so a row whose control is absent or of
 * an unhandled class adds to the returned missing count.
 */
#include "texts/TextApplier.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

namespace motrane {

namespace {

// findChild searches descendants only, so the root itself is tested first; a null result means no
// object under root, root included, has that name.
QObject* findControl(QObject* root, const char* name)
{
    if (root->objectName() == QLatin1String(name))
        return root;
    return root->findChild<QObject*>(QString::fromLatin1(name));
}

// A page of a tab widget takes its caption from the tab bar that holds it.
bool setTabCaption(QWidget* page, const QString& text)
{
    // The walk goes upward because a page's direct parent is normally the tab widget's internal
    // stack, not the QTabWidget itself. The first tab widget met decides: if the page is not one
    // of its tabs, nothing is set and no further ancestor is tried.
    for (QWidget* p = page->parentWidget(); p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            const int index = tabs->indexOf(page);
            if (index >= 0) {
                tabs->setTabText(index, text);
                return true;
            }
            return false;
        }
    }
    return false;
}

bool setCaption(QObject* control, const QString& text)
{
    // Order matters: QMenu is a QWidget, so it and the specific widget classes are tried before
    // the generic QWidget case, which handles only windows and tab pages.
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
        return true;
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        return true;
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
        return true;
    }
    // showMessage with no timeout keeps the text until another message replaces or clears it.
    if (auto* status = qobject_cast<QStatusBar*>(control)) {
        status->showMessage(text);
        return true;
    }
    // A plain widget that is not a window succeeds only as a tab page; any other counts as
    // missing.
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        if (widget->isWindow()) {
            widget->setWindowTitle(text);
            return true;
        }
        return setTabCaption(widget, text);
    }
    return false;
}

bool setHint(QObject* control, const QString& text)
{
    // Any QWidget takes a tooltip, so a hint fails only for objects that are neither actions nor
    // widgets.
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->setToolTip(text);
        return true;
    }
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        widget->setToolTip(text);
        return true;
    }
    return false;
}

bool setColumn0(QObject* control, const QString& text)
{
    // A QTreeWidget's header lives in its header item. Other views go through their model, whose
    // setHeaderData returns false unless the model accepts header edits, so a view with no model
    // or a fixed header counts as missing.
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        tree->headerItem()->setText(0, text);
        return true;
    }
    auto* view = qobject_cast<QAbstractItemView*>(control);
    if (!view || !view->model())
        return false;
    return view->model()->setHeaderData(0, Qt::Horizontal, text);
}

}  // namespace

int applyTexts(QObject* root, std::span<const ControlText> texts, Language language)
{
    // No language or no root writes nothing and reports zero missing, however many rows the table
    // holds.
    if (language == Language::None || !root)
        return 0;
    int missing = 0;
    for (const ControlText& row : texts) {
        QObject* control = findControl(root, row.control);
        // Only French takes the French column; every other language value reaching here takes the
        // English text.
        const QString text = QString::fromUtf8(language == Language::French ? row.french : row.english);
        bool done = false;
        if (control) {
            switch (row.kind) {
            case ControlText::Kind::Caption:
                done = setCaption(control, text);
                break;
            case ControlText::Kind::Hint:
                done = setHint(control, text);
                break;
            case ControlText::Kind::Column0:
                done = setColumn0(control, text);
                break;
            }
        }
        // A row is missing both when no control has its name and when the control's class does not
        // take that kind of text.
        if (!done)
            ++missing;
    }
    return missing;
}

}  // namespace motrane
