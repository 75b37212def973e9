#pragma once

class QProgressBar;
class QStatusBar;
class QWidget;

namespace motrane {

class ElidedLabel;

// The bottom of the solver window, across its whole width: the search's progress bar, the bar
// of the remaining letters, and the bar of the search's phase and summary. It makes them as
// controls of the window, under their own names, where the skin's arrangement finds them.
class SolverStatusArea {
public:
    SolverStatusArea(QWidget* window, int width);

    QProgressBar* ProgressBar;
    QStatusBar* StatusBarPioche;
    ElidedLabel* StatusPanelPioche;
    QStatusBar* StatusBar;
    ElidedLabel* StatusPanel1;
    ElidedLabel* StatusPanel2;

    // The bars follow the window's width.
    void fitWidth(int width);
    // The search's phase and summary emptied.
    void clearSearchTexts();
};

}  // namespace motrane
