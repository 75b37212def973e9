#pragma once

#include <QObject>
#include <vector>

class QMenuBar;
class QShortcut;
class QWidget;

namespace motrane {

// Opens the menus of a window's menu bar from the keyboard, as desktop programs do, without a
// mark in their titles: F10 opens the first menu, Alt with a letter the menu that letter stands
// for (the first letter of its title not taken by a menu before it). Nothing opens while the
// menu bar is disabled.
class MenuKeys : public QObject {
    Q_OBJECT

public:
    MenuKeys(QMenuBar* bar, QWidget* window);

    // Gives the menus their letters again, after their titles or the menus themselves changed.
    void refresh();
    // The letter of each menu of the bar, in the bar's order (0 for a menu without one).
    const std::vector<char>& letters() const { return letters_; }

private:
    void open(int menu);

    QMenuBar* bar_;
    QWidget* window_;
    QShortcut* firstMenu_;
    std::vector<QShortcut*> menuShortcuts_;
    std::vector<char> letters_;
};

}  // namespace motrane
