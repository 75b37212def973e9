#pragma once

class QWidget;

namespace motrane {

// The arrangement that a skin asks of the board solver window: the rack, search and button
// columns under the board from the skin's own heights and group captions, the waiting panel, the
// definition row of the results, the game record and the draw bag beside them, and the window's
// size. It finds the controls by their names.
class SolverWindowLayout {
public:
    // Arranges `window` (the solver window) for the skin in force.
    static void arrangeForSkin(QWidget* window);
};

}  // namespace motrane
