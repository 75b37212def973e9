/*
 * Makes the word-finder window's controls that belong to no panel and places the panels for the
 * standard arrangement, storing the new widgets in the window's public pointers. The compact page
 * control gets six named, empty pages and starts hidden; the groups are moved onto those pages
 * elsewhere. placeFinderGroups stacks the groups by their own heights, fixes the client area's
 * size to fit them, and centres the language panel on it. makeStatusBar reads the central widget's
 * minimum width, so the central widget must exist first.
 */
#include "app/MainWindowControls.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "app/ElidedLabel.h"
#include "app/LanguagePanel.h"
#include "app/Motrane_main.h"
#include "app/finder/QueryPanel.h"
#include "app/finder/ResultTabs.h"
#include "app/finder/WordCheckGroup.h"
#include "texts/NamedControl.h"

namespace motrane {

void MainWindowControls::makeCompactPages(TfMain& window, QWidget* central)
{
    window.PageControl3 = named(new QTabWidget(central), "PageControl3");
    // The pages' order is their tab order, and each page can be found later by its name.
    for (const char* name : {"TabSheet1", "TabSheet4", "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8"})
        window.PageControl3->addTab(named(new QWidget, name), QString());
    window.PageControl3->setGeometry(0, 2, 418, 130);
    window.PageControl3->hide();
}

// The standard arrangement: the query groups stacked in the left column (the two letter groups
// side by side), the search button under the length group, the word check last, and the results
// beside the column, as tall as it. Every group keeps the size its panel gives it.
void MainWindowControls::placeFinderGroups(TfMain& window)
{
    constexpr int kLeft = 6, kTop = 2, kGap = 6, kResultsWidth = 301;
    QueryPanel* query = window.query;
    WordCheckGroup* wordCheck = window.wordCheck;
    const int column = query->GroupBox3->width();
    int y = kTop;
    query->GroupBox3->move(kLeft, y);
    y += query->GroupBox3->height() + kGap;
    query->GroupBox1->move(kLeft, y);
    // The second letter group is right-aligned with the column, so it ends where the rack group
    // does.
    query->GroupBox2->move(kLeft + column - query->GroupBox2->width(), y);
    y += query->GroupBox1->height() + kGap;
    query->GroupBox4->move(kLeft, y);
    y += query->GroupBox4->height() + kGap;
    query->GroupBox5->move(kLeft, y);
    y += query->GroupBox5->height() + kGap;
    // The search button is centred in the column; for example, a 280-pixel column and a 100-pixel
    // button give a left edge of 6 + 90 = 96.
    query->btnLancerRech->move(kLeft + (column - query->btnLancerRech->width()) / 2, y);
    y += query->btnLancerRech->height() + kGap;
    wordCheck->setGeometry(kLeft, y, column, wordCheck->height());
    y += wordCheck->height();
    const int resultsLeft = kLeft + column + 8;
    // The results group is exactly as tall as the stacked column (y minus kTop).
    window.results->setGeometry(resultsLeft, kTop, kResultsWidth, y - kTop);
    QWidget* central = window.centralWidget();
    // With a 280-pixel column, the results start at 294 and the client area is 294 + 301 + 6 = 601
    // pixels wide.
    central->setFixedSize(resultsLeft + kResultsWidth + kLeft, y + kGap);
    // The language panel must already exist; it is centred on the client area.
    window.languagePanel->move((central->width() - window.languagePanel->width()) / 2,
                               (central->height() - window.languagePanel->height()) / 2);
}

void MainWindowControls::makeStatusBar(TfMain& window)
{
    auto* bar = named(new QStatusBar(&window), "StatusBar");
    window.StatusBar1 = named(new ElidedLabel(bar), "StatusBar1");
    window.StatusBar2 = named(new ElidedLabel(bar), "StatusBar2");
    // The right panel starts at half the client area's minimum width, less 3.
    window.StatusBar2->setMinimumWidth(window.centralWidget()->minimumWidth() / 2 - 3);
    bar->setSizeGripEnabled(false);
    // The left panel takes the spare width (stretch 1); the right panel is permanent and stays at
    // the right end.
    bar->addWidget(window.StatusBar1, 1);
    bar->addPermanentWidget(window.StatusBar2);
    window.setStatusBar(bar);
}

}  // namespace motrane
