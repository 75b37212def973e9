#pragma once

#include <QString>

#include "lexicon/LetterValues.h"

namespace motrane {

// The value label of a tile worth `value` on a square of premium code `premium`: "1 x 2 = 2 Pts"
// on a double-letter square ('1'), "10 x 3 = 30 Pts" on a triple-letter square ('2'), just the
// value elsewhere; " Pt" when the final value is below 2.
QString valueLabel(int value, char premium);

// The hint of a tile: "Valeur: " and the value label of a tile showing `letter` (a space or a
// full stop is worth 0, as is a blank) on a square of premium code `premium`.
QString tileValueHint(char letter, bool blank, char premium, Language language);

// The hint of a board tile: its value, then how to take it off and how to switch it to a blank.
QString boardTileHint(char letter, bool blank, char premium, Language language);

}  // namespace motrane
