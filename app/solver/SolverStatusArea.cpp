/*
 * Makes the progress bar and two status bars as children of the window at fixed places along its
 * bottom, under their own names, and keeps pointers to them; fitWidth later changes only their
 * widths, leaving tops and heights as placed.
 */
#include "app/solver/SolverStatusArea.h"

#include <QProgressBar>
#include <QStatusBar>

#include "app/ElidedLabel.h"
#include "texts/NamedControl.h"

namespace motrane {

SolverStatusArea::SolverStatusArea(QWidget* window, int width)
{
    // Starting at x 7 and 16 narrower than the window: a width of 800 gives a bar of 784.
    ProgressBar = makeControl<QProgressBar>(window, "ProgressBar", {7, 609, width - 16, 12});
    ProgressBar->setTextVisible(false);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);

    StatusBarPioche = makeControl<QStatusBar>(window, "StatusBarPioche", {0, 624, width, 21});
    StatusBarPioche->setSizeGripEnabled(false);
    StatusPanelPioche = named(new ElidedLabel(StatusBarPioche), "StatusPanelPioche");
    StatusBarPioche->addWidget(StatusPanelPioche, 1);

    StatusBar = makeControl<QStatusBar>(window, "StatusBar", {0, 645, width, 21});
    StatusBar->setSizeGripEnabled(false);
    StatusPanel1 = named(new ElidedLabel(StatusBar), "StatusPanel1");
    // The phase panel keeps at least 260 pixels; the summary panel, with stretch 1, takes what
    // remains.
    StatusPanel1->setMinimumWidth(260);
    StatusBar->addWidget(StatusPanel1);
    StatusPanel2 = named(new ElidedLabel(StatusBar), "StatusPanel2");
    StatusBar->addWidget(StatusPanel2, 1);
}

void SolverStatusArea::fitWidth(int width)
{
    ProgressBar->resize(width - 16, ProgressBar->height());
    StatusBarPioche->resize(width, StatusBarPioche->height());
    StatusBar->resize(width, StatusBar->height());
}

void SolverStatusArea::clearSearchTexts()
{
    StatusPanel1->clear();
    StatusPanel2->clear();
}

}  // namespace motrane
