/*
 * Sizes and places the main window's controls for three arrangements (standard, compact on tab
 * pages, vertical) and re-measures them when a skin changes. Every control is looked up by object
 * name through control(), which stops the program with qFatal when a name is missing. Window
 * client coordinates count from the top of the menu strip, and placeOnWindow and windowPlace
 * convert them to and from the central widget's coordinates. arrangeForSkin sets natural heights,
 * aligns the group columns and stacks the groups, then sizes the window for the arrangement.
 * pageChange and resizeResultsPage size the compact page control and the window to the current
 * page. settle runs before measuring so that the layouts have placed the strip, client area and
 * status bar.
 */
#include "app/MainWindowLayout.h"

#include <algorithm>
#include <initializer_list>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>

#include "app/ScreenPlace.h"
#include "app/finder/ResultTabs.h"
#include "texts/WindowMeasures.h"

namespace motrane {

namespace {

// Radio choices stand one under another at this pitch; none is taller than it.
constexpr int kChoicePitch = 17;
// Controls keep this far from the left edge of their group.
constexpr int kColumnMargin = 8;
// The compact page control lies this far under the menu bar.
constexpr int kUnderMenu = 2;

// This is the bottom edge in the parent's coordinates.
int bottomOf(const QWidget* control) { return control->y() + control->height(); }

QRect screenOf(const QWidget* window)
{
    // Without a screen, a 1024 by 768 screen is assumed.
    const QScreen* screen = window->screen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect workAreaOf(const QWidget* window)
{
    const QScreen* screen = window->screen();
    // availableGeometry leaves out the parts of the screen reserved by the desktop, such as
    // panels.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Lets the window's layouts place the menu strip, the client area and the status bar now, so
// that what is measured next is where it will be shown.
void settle(QMainWindow* window)
{
    // activate() applies the layouts now instead of waiting for the event loop.
    if (window->layout())
        window->layout()->activate();
    if (window->statusBar() && window->statusBar()->layout())
        window->statusBar()->layout()->activate();
}

}  // namespace

MainWindowLayout::MainWindowLayout(QMainWindow* window) : window_(window)
{
    // The rules give the window its size; neither the window's layout nor the client area's size
    // may hold it to another.
    if (window_->layout())
        window_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    if (QWidget* central = window_->centralWidget()) {
        // These limits undo the fixed size that the standard placement gives the client area, so
        // the window's size can set it.
        central->setMinimumSize(0, 0);
        central->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // The summary grid shows its five rows whole: nothing to scroll.
    auto* summary = control<QTableWidget>("StringGrid1");
    summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The skin chooser is placed by its rule, not by a row layout.
    QWidget* strip = control("bsSkinPanel1");
    // Deleting a layout leaves its widgets where they are; arrangeSkinChooser places them from
    // then on.
    delete strip->layout();
}

template <class Control>
Control* MainWindowLayout::control(const char* name) const
{
    // findChild searches all descendants and returns the first one with this name and type.
    auto* found = window_->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("The main window has no control %s", name);
    return found;
}

QGroupBox* MainWindowLayout::group(const char* name) const { return control<QGroupBox>(name); }

ResultTabs* MainWindowLayout::resultTabs() const { return control<ResultTabs>("GroupBox7"); }

// The window's client coordinates are those of the client area under the menu strip, shifted by
// the strip's height: they hold even before the window's layout has moved the client area.
void MainWindowLayout::placeOnWindow(QWidget* widget, int left, int top)
{
    QWidget* central = window_->centralWidget();
    // For example, with a 22-pixel strip, window top 24 becomes top 2 in the central widget.
    const QPoint inCentral(left, top - menuHeight());
    // A widget on a tab page is moved in its own parent's coordinates, mapped from the central
    // widget's.
    widget->move(widget->parentWidget() == central ? inCentral : widget->parentWidget()->mapFrom(central, inCentral));
}

void MainWindowLayout::setTopOnWindow(QWidget* widget, int top)
{
    placeOnWindow(widget, windowPlace(widget).x(), top);
}

QPoint MainWindowLayout::windowPlace(const QWidget* widget) const
{
    return widget->mapTo(window_->centralWidget(), QPoint(0, 0)) + QPoint(0, menuHeight());
}

int MainWindowLayout::menuHeight() const { return control("bsSkinPanel1")->height(); }

int MainWindowLayout::sumOfQueryHeights() const
{
    int sum = 0;
    // GroupBox2 is left out because it stands beside GroupBox1 at the same height.
    for (const char* name : {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "btnLancerRech"})
        sum += control(name)->height();
    return sum;
}

void MainWindowLayout::setTabWidth(QTabWidget* tabs, int width)
{
    QTabBar* bar = tabs->tabBar();
    if (bar->count() == 0)
        return;
    // The style adds its padding and border around the width asked for, and the skin in force
    // decides how much: ask, measure, and ask again for the difference.
    int content = width;
    // The loop makes at most four tries. For example, if asking for 100 gives a 108-pixel tab, the
    // next request is 92; if that gives 100, the loop stops.
    for (int attempt = 0; attempt < 4; ++attempt) {
        bar->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; padding-left: 1px; padding-right: 1px; }").arg(content));
        bar->ensurePolished();
        const int given = bar->tabRect(0).width();
        if (given == width)
            return;
        // The request never drops below 1 pixel.
        content = std::max(1, content + width - given);
    }
}

// ---------------------------------------------------------------- the three layouts

void MainWindowLayout::placeStandard()
{
    QWidget* central = window_->centralWidget();
    // The groups come back from the compact pages onto the central widget.
    for (const char* name : {"GroupBox3", "GroupBox1", "GroupBox2", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"}) {
        QWidget* box = control(name);
        if (box->parentWidget() != central)
            box->setParent(central);
        box->show();
    }
    control("PageControl3")->hide();
    // The client area must be settled before places relative to the menu strip are computed.
    settle(window_);

    // The design's places, as the groups' own widths give them: the second letter's group ends
    // where the column does, the results stand 8 pixels right of the column.
    const int column = control("GroupBox3")->width();
    // With a 280-pixel column, the results group's left edge is 294.
    const struct {
        const char* name;
        int left;
        int top;
    } places[] = {{"GroupBox3", 6, 24},   {"GroupBox1", 6, 88},
                  {"GroupBox2", 6 + column - control("GroupBox2")->width(), 88},
                  {"GroupBox4", 6, 204},  {"GroupBox5", 6, 294}, {"GroupBox6", 6, 388},
                  {"GroupBox7", 6 + column + 8, 24}};
    for (const auto& place : places)
        placeOnWindow(control(place.name), place.left, place.top);
    QWidget* results = control("GroupBox7");
    setWidth(results, 301);
    setHeight(results, 453);
    releaseStatusPanels();
    // These are the standard arrangement's fixed window measures.
    setOuterSize(window_, 735, 540, true);

    // The summary grid is shown only on the compact pages.
    control("StringGrid1")->hide();
    QWidget* search = control("btnLancerRech");
    placeOnWindow(search, 6 + (column - search->width()) / 2, 354);
    auto* pages = control<QTabWidget>("PageControl2");
    resultTabs()->setCompactLayout(false);
    // Only the first tab is measured; it is given the page control's width less 3.
    setTabWidth(pages, pages->width() - 3);
    settle(window_);
    // The status panels are split in halves of the bar here.
    arrangeStatusPanels(true);
}

void MainWindowLayout::placeCompact()
{
    auto* pages = control<QTabWidget>("PageControl3");
    pages->show();
    // raise() keeps the page control above the groups that still sit on the central widget.
    pages->raise();
    // placeOnWindow subtracts the strip's height, so the control ends up kUnderMenu pixels from
    // the central widget's top.
    placeOnWindow(pages, 0, menuHeight() + kUnderMenu);
    // As wide as the column's groups and their margins on the page.
    setWidth(pages, control("GroupBox3")->width() + 17);
    setHeight(pages, 130);
    // The six tabs share the width: 297 pixels gives (297 - 4) / 6 = 48 each.
    setTabWidth(pages, (pages->width() - 4) / pages->count());

    const struct {
        const char* group;
        const char* page;
        int left;
    } moves[] = {{"GroupBox3", "TabSheet1", 6}, {"GroupBox1", "TabSheet4", 6},
                 {"GroupBox2", "TabSheet4", 6 + control("GroupBox1")->width() + 7},
                 {"GroupBox4", "TabSheet5", 6}, {"GroupBox5", "TabSheet6", 6}, {"GroupBox6", "TabSheet7", 6},
                 {"GroupBox7", "TabSheet8", 6}};
    for (const auto& move : moves) {
        QWidget* box = control(move.group);
        // A reparented widget is hidden by Qt, so show() is needed.
        box->setParent(control(move.page));
        box->move(move.left, 6);
        box->show();
    }
    QWidget* results = control("GroupBox7");
    // The results group becomes as wide as the word check group.
    setWidth(results, control("GroupBox6")->width());
    auto* resultPages = control<QTabWidget>("PageControl2");
    resultTabs()->setCompactLayout(true);
    setTabWidth(resultPages, resultPages->width() - 3);
}

void MainWindowLayout::placeVertical()
{
    // The window keeps its width and takes the work area's full height.
    setOuterSize(window_, outerWidth(window_), workAreaOf(window_).height(), true);
    QWidget* results = control("GroupBox7");
    QWidget* check = control("GroupBox6");
    // The results group moves to the word check group's left edge and keeps its top, which
    // arrangeForSkin sets.
    results->move(check->x(), results->y());
    setWidth(results, check->width());
    auto* pages = control<QTabWidget>("PageControl2");
    setWidth(pages, results->width() - 24);
    setTabWidth(pages, pages->width() - 3);
}

void MainWindowLayout::keepOnScreen(bool horizontally)
{
    const int height = workAreaOf(window_).height();
    const QRect frame = window_->frameGeometry();
    QPoint place = frame.topLeft();
    // The window is moved up only when its bottom passes the work area's height. For example, a
    // height of 1040 and a 540-pixel frame at 600 give a new top of 500.
    if (frame.top() + frame.height() > height)
        place.setY(height - frame.height());
    // The horizontal check uses the whole screen's width.
    if (horizontally && frame.left() + frame.width() > screenOf(window_).width())
        place.setX(screenOf(window_).width() - frame.width());
    window_->move(place);
}

void MainWindowLayout::centreOnScreen() { motrane::centreOnScreen(window_); }

// ---------------------------------------------------------------- applying a skin

void MainWindowLayout::setNaturalHeights()
{
    // The strip is as tall as the tallest of its three controls.
    QWidget* strip = control("bsSkinPanel1");
    int stripHeight = 0;
    for (const char* name : {"MainMenu1", "Combo_skin", "Lbl_theme"})
        stripHeight = std::max(stripHeight, naturalHeight(control(name)));
    strip->setFixedHeight(stripHeight);
    settle(window_);

    std::vector<QWidget*> controls = {control("btnLancerRech")};
    // Only the direct children of the six query groups, plus the search button, are re-heighted.
    for (const char* name : {"GroupBox3", "GroupBox1", "GroupBox2", "GroupBox4", "GroupBox5", "GroupBox6"})
        for (QObject* child : control(name)->children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                controls.push_back(widget);
    for (QWidget* widget : controls) {
        int height = 0;
        // Edits, spin boxes, buttons, combos and unwrapped labels take their natural height. Radio
        // buttons and check boxes are capped at kChoicePitch so that three fit at that pitch.
        // Every other widget keeps its height.
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget))
            height = naturalHeight(widget);
        else if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))
            height = std::min(naturalHeight(widget), kChoicePitch);
        else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
            height = naturalHeight(widget);
        if (height > 0)
            setHeight(widget, height);
    }
}

void MainWindowLayout::arrangeQueryGroups(bool compact)
{
    auto c = [this](const char* name) { return control(name); };
    auto top = [](QWidget* widget, int y) { setTop(widget, y); };

    QGroupBox* rack = group("GroupBox3");
    // In the compact layout each group sits on its own page, so only the controls inside a group
    // are arranged.
    if (!compact)
        setTopOnWindow(rack, menuHeight() + 6);
    // The rack group is placed first because the results group and the rack's own controls are
    // placed from it.
    top(c("GroupBox7"), sameTop(c("GroupBox7"), rack));
    top(c("Button3"), captionBottom(rack) + 10);
    // The group's height follows its content: 10 pixels below Button3.
    setHeight(rack, bottomOf(c("Button3")) + 10);
    top(c("Edit2"), centredTop(c("Edit2"), c("Button3")));
    top(c("Edit3"), sameTop(c("Edit3"), c("Edit2")));
    top(c("UpDown_jok"), sameTop(c("UpDown_jok"), c("Edit2")));
    top(c("Lbl_lettres"), centredTop(c("Lbl_lettres"), c("Button3")));
    top(c("Lbl_jok"), sameTop(c("Lbl_jok"), c("Lbl_lettres")));

    QGroupBox* first = group("GroupBox1");
    if (!compact)
        top(first, bottomOf(rack) + 6);
    top(c("Edit4"), captionBottom(first) + 10);
    // The choices start one pixel above the letter edit and step down by kChoicePitch.
    top(c("RadioButton4"), c("Edit4")->y() - 1);
    top(c("RadioButton1"), c("RadioButton4")->y() + kChoicePitch);
    top(c("RadioButton5"), c("RadioButton1")->y() + kChoicePitch);
    // The bottom of Edit5 is set one pixel above the bottom of the third choice.
    top(c("Edit5"), bottomOf(c("RadioButton5")) - c("Edit5")->height() - 1);
    top(c("Lbl_let1"), centredTop(c("Lbl_let1"), c("Edit4")));
    top(c("Lbl_pos1"), centredTop(c("Lbl_pos1"), c("Edit5")));
    top(c("UpDown_let1"), sameTop(c("UpDown_let1"), c("Edit5")));
    top(c("Button6"), bottomOf(c("Edit5")) + 10);
    setHeight(first, bottomOf(c("Button6")) + 10);

    QGroupBox* second = group("GroupBox2");
    top(second, sameTop(second, first));
    // Each control of the second letter group copies the top of its twin in the first group, so
    // both groups end at the same height.
    const std::pair<const char*, const char*> twins[] = {
        {"Edit6", "Edit4"},         {"Lbl_let2", "Lbl_let1"},     {"RadioButton6", "RadioButton4"},
        {"RadioButton10", "RadioButton1"}, {"RadioButton7", "RadioButton5"}, {"Edit7", "Edit5"},
        {"Lbl_pos2", "Lbl_pos1"},   {"UpDown_let2", "UpDown_let1"}, {"Button7", "Button6"}};
    for (const auto& [twin, model] : twins)
        top(c(twin), c(model)->y());
    setHeight(second, first->height());

    QGroupBox* sequence = group("GroupBox4");
    if (!compact)
        top(sequence, bottomOf(first) + 6);
    top(c("Edit8"), captionBottom(sequence) + 10);
    top(c("Lbl_seq"), centredTop(c("Lbl_seq"), c("Edit8")));
    top(c("Button8"), bottomOf(c("Edit8")) + 6);
    top(c("Edit10"), centredTop(c("Edit10"), c("Button8")));
    top(c("UpDown_seq"), sameTop(c("UpDown_seq"), c("Edit10")));
    top(c("Lbl_posseq"), centredTop(c("Lbl_posseq"), c("Edit10")));
    top(c("RadioButton8"), c("Edit8")->y() - 1);
    top(c("RadioButton9"), c("RadioButton8")->y() + kChoicePitch);
    top(c("RadioButton11"), c("RadioButton9")->y() + kChoicePitch);
    setHeight(sequence, bottomOf(c("Button8")) + 10);

    QGroupBox* length = group("GroupBox5");
    if (!compact)
        top(length, bottomOf(sequence) + 6);
    top(c("edMotsDe"), captionBottom(length) + 10);
    top(c("UpDown_long"), sameTop(c("UpDown_long"), c("edMotsDe")));
    top(c("Lbl_long"), centredTop(c("Lbl_long"), c("edMotsDe")));
    top(c("rbMotsPlusLongs"), centredTop(c("rbMotsPlusLongs"), c("edMotsDe")));
    top(c("RbMotsDe"), c("rbMotsPlusLongs")->y());
    top(c("RadioButton3"), c("rbMotsPlusLongs")->y());
    setHeight(length, bottomOf(c("edMotsDe")) + 10);

    QGroupBox* check = group("GroupBox6");
    if (!compact) {
        // Only the standard and vertical layouts stack the search button and the word check group
        // under the length group; in the compact layout pageChange places the search button.
        top(c("btnLancerRech"), sameTop(c("btnLancerRech"), length) + length->height() + 6);
        top(check, sameTop(check, c("btnLancerRech")) + c("btnLancerRech")->height() + 6);
    }
    top(c("btnVerifier"), captionBottom(check) + 10);
    top(c("Button5"), c("btnVerifier")->y());
    top(c("Edit9"), centredTop(c("Edit9"), c("btnVerifier")));
    top(c("Lbl_verif"), centredTop(c("Lbl_verif"), c("btnVerifier")));
    // The verdict of a fifteen-letter word needs the group's whole width: it has the row the
    // definition button would share with it, and the button comes under it.
    const int verdictRow = bottomOf(c("btnVerifier")) + 6;
    // Lbl_rep is centred in a row as tall as BitBtn1.
    top(c("Lbl_rep"), verdictRow + (c("BitBtn1")->height() - c("Lbl_rep")->height()) / 2);
    top(c("Label6"), c("Lbl_rep")->y());
    top(c("BitBtn1"), verdictRow + c("BitBtn1")->height() + 6);
    setHeight(check, bottomOf(c("BitBtn1")) + 10);
}

void MainWindowLayout::arrangeColumns()
{
    // Each imposed letter's group: the letter and the position with their labels on the left, on
    // the rows of the first and last choice, and the three choices in a column on their right.
    const char* const letterGroups[][9] = {
        {"GroupBox1", "Lbl_let1", "Edit4", "Lbl_pos1", "Edit5", "UpDown_let1", "RadioButton4", "RadioButton1", "RadioButton5"},
        {"GroupBox2", "Lbl_let2", "Edit6", "Lbl_pos2", "Edit7", "UpDown_let2", "RadioButton6", "RadioButton10", "RadioButton7"}};
    for (const auto& names : letterGroups) {
        QWidget* box = control(names[0]);
        QWidget* letterLabel = control(names[1]);
        QWidget* letter = control(names[2]);
        QWidget* positionLabel = control(names[3]);
        QWidget* position = control(names[4]);
        QWidget* arrows = control(names[5]);
        // Both labels take the wider label's natural width, so the fields line up.
        const int labelWidth = std::max(letterLabel->sizeHint().width(), positionLabel->sizeHint().width());
        letterLabel->setGeometry(kColumnMargin, letterLabel->y(), labelWidth, letterLabel->height());
        positionLabel->setGeometry(kColumnMargin, positionLabel->y(), labelWidth, positionLabel->height());
        const int fields = kColumnMargin + labelWidth + 2;
        letter->move(fields, letter->y());
        position->move(fields, position->y());
        arrows->move(fields + position->width(), arrows->y());
        // The choices start 4 pixels right of whichever ends later, the letter edit or the arrows.
        const int choices = std::max(letter->x() + letter->width(), arrows->x() + arrows->width()) + 4;
        for (int i = 6; i < 9; ++i) {
            QWidget* choice = control(names[i]);
            // Each choice reaches 2 pixels short of the group's right edge; for example, a
            // 140-pixel group and choices at 90 give a width of 48.
            choice->setGeometry(choices, choice->y(), box->width() - choices - 2, choice->height());
        }
    }
    // The sequence's three choices in a column right of its edit.
    QWidget* sequence = control("GroupBox4");
    QWidget* edit = control("Edit8");
    const int choices = edit->x() + edit->width() + 6;
    for (const char* name : {"RadioButton8", "RadioButton9", "RadioButton11"}) {
        QWidget* choice = control(name);
        choice->setGeometry(choices, choice->y(), sequence->width() - choices - 2, choice->height());
    }
}

void MainWindowLayout::releaseStatusPanels()
{
    // The right panel's width comes from the window's, never the reverse.
    QWidget* right = control("StatusBar2");
    right->setMinimumWidth(0);
    right->setMaximumWidth(QWIDGETSIZE_MAX);
}

void MainWindowLayout::arrangeForSkin(Arrangement arrangement, int oldHeight)
{
    // The right status panel's fixed width is released first so that it cannot hold the window's
    // width during the resizing.
    releaseStatusPanels();
    setNaturalHeights();
    arrangeColumns();
    setHeight(control("UpDown_jok"), control("Edit2")->height());
    for (const char* name : {"UpDown_let1", "UpDown_let2", "UpDown_seq", "UpDown_long"})
        setHeight(control(name), control("Edit5")->height());

    // The groups are stacked only after their controls have their new heights.
    arrangeQueryGroups(arrangement == Arrangement::Compact);

    QWidget* rack = control("GroupBox3");
    QWidget* results = control("GroupBox7");
    auto* resultPages = control<QTabWidget>("PageControl2");
    QWidget* status = control("StatusBar");
    switch (arrangement) {
    case Arrangement::Standard: {
        // The standard layout's results group is 30 pixels taller than the stacked query groups.
        setHeight(results, sumOfQueryHeights() + 30);
        setHeight(resultPages, ResultTabs::pagesHeight(results->height(), false));
        const int width = rack->width() + 6 + results->width() + 2 * leftOffset(rack);
        const int height = topOffset(rack) + results->height() + 6 + bottomBand(status);
        setOuterSize(window_, width, height, true);
        break;
    }
    case Arrangement::Vertical: {
        QWidget* check = control("GroupBox6");
        // In the vertical layout the results group goes under the word check group and fills the
        // window's remaining height.
        setTop(results, check->y() + check->height() + 6);
        const int width = rack->width() + 2 * leftOffset(rack);
        setOuterSize(window_, width, outerHeight(window_), true);
        settle(window_);
        setHeight(results, outerHeight(window_) - sumOfQueryHeights() - 42 - bottomBand(status) - topOffset(rack));
        setHeight(resultPages, ResultTabs::pagesHeight(results->height(), false));
        // The vertical window is placed at the screen's top right.
        window_->move(screenOf(window_).width() - width, 0);
        break;
    }
    case Arrangement::Compact:
        // The compact layout is sized by its current page, using the saved results height.
        pageChange(oldHeight);
        break;
    case Arrangement::None:
        break;
    }
    // The page controls take the skin again: their tabs keep the widths the rules give them.
    auto* compactPages = control<QTabWidget>("PageControl3");
    setTabWidth(compactPages, (compactPages->width() - 4) / compactPages->count());
    setTabWidth(resultPages, resultPages->width() - 3);
    settle(window_);
    arrangeStatusPanels(false);
    arrangeSkinChooser();
    if (auto* browser = window_->findChild<QWidget*>(QStringLiteral("WebBrowser1")))
        browser->move(outerWidth(window_), outerHeight(window_));
}

void MainWindowLayout::arrangeStatusPanels(bool halves)
{
    auto* bar = control("StatusBar");
    QWidget* left = control("StatusBar1");
    QWidget* right = control("StatusBar2");
    // Otherwise the right panel gets the average of both current widths; for example, 400 and 200
    // give 300.
    const int width = halves ? bar->width() / 2 - 3 : (left->width() + right->width()) / 2;
    right->setFixedWidth(std::max(0, width));
    settle(window_);
}

void MainWindowLayout::arrangeSkinChooser()
{
    QWidget* strip = control("bsSkinPanel1");
    QWidget* bar = control("MainMenu1");
    QWidget* results = control("GroupBox7");
    auto* chooser = control<QComboBox>("Combo_skin");
    auto* caption = control<QLabel>("Lbl_theme");
    // The chooser's right edge is aligned with the results group's right edge.
    chooser->setGeometry(results->x() + results->width() - chooser->width(), 0, chooser->width(), naturalHeight(chooser));
    caption->resize(caption->sizeHint());
    // The caption stands 4 pixels left of the chooser and is centred on its height.
    caption->move(chooser->x() - caption->width() - 4, (chooser->height() - caption->height()) / 2);
    // A menu bar wider than the room left of the chooser (the new version's menu in the compact
    // layout) keeps its last menus behind its extension button.
    bar->setGeometry(0, 0, std::min(bar->sizeHint().width(), caption->x() - 4), strip->height());
}

// ---------------------------------------------------------------- the compact pages

void MainWindowLayout::pageChange(int oldHeight)
{
    auto* pages = control<QTabWidget>("PageControl3");
    QWidget* search = control("btnLancerRech");
    auto* summary = control<QTableWidget>("StringGrid1");
    QWidget* status = control("StatusBar");
    const int page = pages->currentIndex();
    // d is the distance on screen from the page control's top to a group's top on its page.
    const int d = screenTop(control("GroupBox3")) - screenTop(pages);

    int width = pages->width() + 2 * leftOffset(pages);
    int height = 0;
    // The word check page has neither the search button nor the summary grid under it.
    if (page == kCheckPage) {
        setHeight(pages, control("GroupBox6")->height() + d + 10);
        search->hide();
        summary->hide();
        height = topOffset(pages) + pages->height() + 6 + bottomBand(status);
    } else {
        const char* const groups[] = {"GroupBox3", "GroupBox1", "GroupBox4", "GroupBox5", "GroupBox6", "GroupBox7"};
        // The clamp keeps page -1 (no current page) on the first group; each page is sized to its
        // group plus d and 10.
        setHeight(pages, control(groups[std::clamp(page, 0, kResultsPage)])->height() + d + 10);
        search->show();
        summary->show();
        setTopOnWindow(search, pages->height() + 30);
        // Five rows and the grid's own frame, so that the last row is not cut.
        const int pitch = summary->rowViewportPosition(1) - summary->rowViewportPosition(0);
        const int rows = 5 * (pitch > 0 ? pitch : summary->verticalHeader()->defaultSectionSize());
        placeOnWindow(summary, 9, windowPlace(search).y() + search->height() + 8);
        summary->resize(402, rows + 2 * summary->frameWidth());
        summary->setColumnWidth(0, 200);
        summary->setColumnWidth(1, 200);
        height = topOffset(pages) + pages->height() + search->height() + summary->height() + 20;
        if (page == kResultsPage) {
            // The results page gets back its saved height and is 6 pixels wider.
            height = oldHeight;
            width += 6;
        } else {
            height += bottomBand(status);
        }
    }
    releaseStatusPanels();
    setOuterSize(window_, width, height, page != kResultsPage);
    if (page == kResultsPage) {
        // Only the height is the user's to change on this page.
        const int clientWidth = window_->width();
        // On the results page the width is fixed and the height is left free.
        window_->setMinimumWidth(clientWidth);
        window_->setMaximumWidth(clientWidth);
    }

    const int workHeight = workAreaOf(window_).height();
    const QRect frame = window_->frameGeometry();
    // If the resized window now runs past the work area's bottom, it is moved up.
    if (frame.top() + frame.height() > workHeight)
        window_->move(frame.left(), workHeight - frame.height());

    // The search button is centred horizontally on the page control.
    search->move(pages->x() + (pages->width() - search->width()) / 2, search->y());
    settle(window_);
    arrangeStatusPanels(false);
}

void MainWindowLayout::resizeResultsPage()
{
    auto* pages = control<QTabWidget>("PageControl3");
    QWidget* search = control("btnLancerRech");
    QWidget* summary = control("StringGrid1");
    QWidget* results = control("GroupBox7");
    QWidget* resultPages = control("PageControl2");
    QWidget* status = control("StatusBar");

    const int width = pages->width() + 10;
    // The results page is never shorter than 400 pixels.
    const int height = std::max(400, outerHeight(window_));
    // The window's limits are changed only when its size changes.
    if (outerWidth(window_) != width || outerHeight(window_) != height) {
        setOuterSize(window_, width, height, false);
        const int clientWidth = window_->width();
        window_->setMinimumWidth(clientWidth);
        window_->setMaximumWidth(clientWidth);
        // A 400-pixel minimum outer height becomes a client minimum: with 560 outer and 520
        // client, it is 360.
        window_->setMinimumHeight(400 - (outerHeight(window_) - window_->height()));
    }
    settle(window_);

    const int m = topOffset(control("bsSkinPanel1")) + bottomBand(status);
    // The summary grid is anchored to the window's bottom, and the search button stands 8 pixels
    // above it.
    setTopOnWindow(summary, height - summary->height() - m - 6);
    setTopOnWindow(search, windowPlace(summary).y() - search->height() - 8);
    const int p = topOffset(pages) + bottomBand(status);
    // The page control takes whatever height the grid, the search button and the margins leave.
    setHeight(pages, height - summary->height() - p - search->height() - 22);
    // The results group fills its page, less its offset inside the page control and 10 pixels.
    setHeight(results, pages->height() - (screenTop(results) - screenTop(pages)) - 10);
    setHeight(resultPages, ResultTabs::pagesHeight(results->height(), true));
}

}  // namespace motrane
