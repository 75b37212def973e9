#pragma once

#include <QPoint>
#include <QString>

class QGroupBox;
class QLabel;
class QMainWindow;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace motrane {

class ResultTabs;

// The main window's three arrangements (standard, compact, vertical) and the arrangement that a
// skin asks for. Every rule is computed from the heights and group caption bottoms that the skin
// in force gives the controls, which it finds by their names.
class MainWindowLayout {
public:
    enum class Arrangement { None, Standard, Compact, Vertical };

    // The compact layout's pages.
    static constexpr int kRackPage = 0;
    static constexpr int kCheckPage = 4;
    static constexpr int kResultsPage = 5;
    // The height of the "Résultats" page when the compact layout is entered.
    static constexpr int kResultsPageHeight = 530;

    explicit MainWindowLayout(QMainWindow* window);

    // The standard layout up to its window size: every group back on the window at its place,
    // the window fixed at 735 x 540, the results' pages and the status panels sized.
    void placeStandard();
    // The compact layout up to its first page: the page control shown and the groups on its pages.
    void placeCompact();
    // The vertical layout after the standard one: as tall as the work area, the results group as
    // wide as the word check group.
    void placeVertical();

    // Pulls the window inside the work area's height and, when `horizontally`, the screen's width.
    void keepOnScreen(bool horizontally);
    // Centres the window on the whole screen.
    void centreOnScreen();

    // What applying a skin arranges, for the arrangement in force: the controls at their skin's
    // heights, the query groups from top to bottom, the window's size (and for the vertical layout
    // its place), the status panels, the skin chooser and the hidden browser.
    // `oldHeight` is the compact "Résultats" page's height.
    void arrangeForSkin(Arrangement arrangement, int oldHeight);

    // Sizes the compact page control and the window for the page shown.
    void pageChange(int oldHeight);
    // The user resized the window on the compact "Résultats" page: the width stays, the height is
    // at least 400, and the summary grid, the search button and the pages follow the bottom edge.
    void resizeResultsPage();

    // Gives the tabs of `tabs` the width `width` each, frame included.
    static void setTabWidth(QTabWidget* tabs, int width);

private:
    template <class Control = QWidget>
    Control* control(const char* name) const;
    QGroupBox* group(const char* name) const;
    ResultTabs* resultTabs() const;

    void setNaturalHeights();
    void arrangeColumns();
    void arrangeQueryGroups(bool compact);
    void arrangeStatusPanels(bool halves);
    void releaseStatusPanels();
    void arrangeSkinChooser();
    void placeOnWindow(QWidget* control, int left, int top);
    void setTopOnWindow(QWidget* control, int top);
    QPoint windowPlace(const QWidget* control) const;
    int menuHeight() const;
    int sumOfQueryHeights() const;

    QMainWindow* window_;
};

}  // namespace motrane
