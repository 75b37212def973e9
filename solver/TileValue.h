#pragma once

#include <string_view>

#include "lexicon/LetterValues.h"

namespace motrane {

// Points of one tile of a move. `lettre` is a rack letter ("E"), "*" for a blank, or a board
// cell ("E " or "E*"). A blank (second character "*", or `jokUtil`) is worth 0, any other tile
// its first character's value. Only a tile the move lays (`newlettre`) takes the premium of its
// square: "1" and "2" count its value twice and three times, "3" and "4" multiply `facteur` by
// 2 and 3 (a factor of 0 standing for 1, no word premium met yet).
int valeur_pion(std::string_view lettre, bool jokUtil, bool newlettre, char premium, Language language, int& facteur);

}  // namespace motrane
