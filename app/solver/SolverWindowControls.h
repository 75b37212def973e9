#pragma once

#include <memory>

class TFormSoluce;

namespace motrane {

class SolverStatusArea;

// The controls of the board solver window, made at their designed places under their own names
// (where the texts and the skin's arrangement find them): the board, the rack, the search group,
// the candidate list, the four buttons, the game record, the draw bag, the duplicate panel in the
// bag's place, and the status bars. The window's pointers to them are filled in.
class SolverWindowControls {
public:
    // Makes the controls of `window`; the status bars' area is the window's to keep.
    static std::unique_ptr<SolverStatusArea> make(TFormSoluce& window);

private:
    static void makeButtons(TFormSoluce& window);
    static std::unique_ptr<SolverStatusArea> makeStatusArea(TFormSoluce& window);
    static void makeGameColumn(TFormSoluce& window);
};

}  // namespace motrane
