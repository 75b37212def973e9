#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"

namespace motrane {

// The 102 tile names of the draw bag ("A01" … "Z01", then "JO1", "JO2"), always the French set.
std::vector<std::string> drawBagTileNames();

// The tile names of the set of `language`, named the same way: each letter A..Z followed by a
// two-digit serial from "01", then "JO1", "JO2" (102 French tiles, 100 English; none for no language).
std::vector<std::string> tileNames(Language language);

// The letter a tile name stands for; '?' for a blank ("JO1", "JO2").
char tileLetter(std::string_view tileName);

// The remaining-letter set of a language: each letter repeated by its tile count, then "??".
// Empty for no language.
std::string_view remainingLetterSet(Language language);

// Number of tiles of `letter` ('A'..'Z', or '?' for blanks) in the set of `language`.
int tileCount(char letter, Language language);

}  // namespace motrane
