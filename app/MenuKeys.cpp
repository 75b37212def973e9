/*
 * Wires keyboard shortcuts to a menu bar's visible menus. F10 opens the first menu, and refresh
 * gives each menu the first capital letter of its accent-stripped title that no earlier menu has
 * taken, bound to Alt plus that letter. Refresh rebuilds every shortcut from scratch. Open looks
 * the menus up again on each call, so an index is read against the bar's current visible menus.
 */
#include "app/MenuKeys.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace motrane {

namespace {

// The menus of the bar, in its order.
QList<QAction*> menuActions(const QMenuBar* bar)
{
    QList<QAction*> menus;
    for (QAction* action : bar->actions())
        if (action->menu() && action->isVisible())
            menus << action;
    return menus;
}

// The letters A..Z of `title`, accents taken off, in capitals.
std::vector<char> lettersOf(const QString& title)
{
    std::vector<char> letters;
    // Form D splits an accented letter into its base letter and a combining mark, so "É" gives 'E'
    // and the mark, outside A..Z, is dropped.
    for (const QChar c : title.normalized(QString::NormalizationForm_D).toUpper())
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            letters.push_back(static_cast<char>(c.unicode()));
    return letters;
}

}  // namespace

MenuKeys::MenuKeys(QMenuBar* bar, QWidget* window)
    : QObject(window)
    , bar_(bar)
    , window_(window)
    , firstMenu_(new QShortcut(QKeySequence(Qt::Key_F10), window))
{
    connect(firstMenu_, &QShortcut::activated, this, [this] { open(0); });
    refresh();
}

void MenuKeys::refresh()
{
    // The old shortcuts go first, so a renamed or removed menu no longer answers its former key.
    for (QShortcut* shortcut : menuShortcuts_)
        delete shortcut;
    menuShortcuts_.clear();
    letters_.clear();
    const QList<QAction*> menus = menuActions(bar_);
    for (int i = 0; i < menus.size(); ++i) {
        char letter = 0;
        for (const char candidate : lettersOf(menus[i]->menu()->title())) {
            if (std::find(letters_.begin(), letters_.end(), candidate) == letters_.end()) {
                letter = candidate;
                break;
            }
        }
        letters_.push_back(letter);
        if (letter == 0)
            continue;
        // Qt::Key_A to Qt::Key_Z are consecutive codes, so 'E' gives Key_A + 4, which is Key_E.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'))), window_);
        connect(shortcut, &QShortcut::activated, this, [this, i] { open(i); });
        menuShortcuts_.push_back(shortcut);
    }
}

void MenuKeys::open(int menu)
{
    const QList<QAction*> menus = menuActions(bar_);
    if (menu >= menus.size() || !bar_->isEnabled() || !bar_->isVisible() || !menus[menu]->isEnabled())
        return;
    bar_->setActiveAction(menus[menu]);
}

}  // namespace motrane
