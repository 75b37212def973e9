#pragma once

#include <string>

#include "lexicon/LetterValues.h"
#include "solver/LengthChoice.h"

namespace motrane {

// What one click of "Chercher" reads from the window: the rack, the length choice and the
// interface language (letter values follow it).
struct SearchRequest {
    std::string rack;  // up to 7 characters: letters, spaces for blanks, full stops
    LengthChoice lengths = LengthChoice::all();
    Language language = Language::French;
};

}  // namespace motrane
