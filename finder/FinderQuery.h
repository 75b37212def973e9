#pragma once

#include <string>

#include "lexicon/LetterValues.h"

namespace motrane {

// Where an imposed letter or sequence must stand in a word.
enum class Placement { Anywhere, FromStart, FromEnd };

// One imposed letter (or the imposed sequence) with its placement. `position` counts from 1,
// from the start or from the end of the word; it is not used with Placement::Anywhere.
struct Imposed {
    std::string letters;  // empty: no constraint
    Placement placement = Placement::Anywhere;
    int position = 1;
};

// Which word lengths a search walks.
enum class LengthMode { All, Longest, Exactly };

// What one click of "Lancer la recherche" reads from the query panel, every text already
// turned into capitals.
struct FinderQuery {
    std::string rack;  // the rack letters without the jokers
    int jokers = 0;
    Imposed letter1;
    Imposed letter2;
    Imposed sequence;
    LengthMode lengthMode = LengthMode::All;
    int length = 2;  // the N of LengthMode::Exactly
    Language language = Language::French;  // letter values of the scores

    // No rack letter and no joker: the search is refused.
    bool isEmpty() const { return rack.empty() && jokers == 0; }
    // The letters a word may use: rack, first letter, second letter, sequence.
    std::string pioche() const { return rack + letter1.letters + letter2.letters + sequence.letters; }
};

}  // namespace motrane
