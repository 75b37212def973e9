#pragma once

class QWidget;
class TfMain;

namespace motrane {

// The controls of the word finder window that no panel owns, made under their own names (where
// the texts and the skin's arrangement find them): the compact layout's page control and the
// status bar; and the panels' places in the standard arrangement. The window's pointers to them
// are filled in.
class MainWindowControls {
public:
    // Makes the compact layout's page control, hidden, on `central`.
    static void makeCompactPages(TfMain& window, QWidget* central);
    // Places the panels of `window` in the standard arrangement and sizes its client area to them.
    static void placeFinderGroups(TfMain& window);
    // Makes the status bar and its two panels.
    static void makeStatusBar(TfMain& window);
};

}  // namespace motrane
