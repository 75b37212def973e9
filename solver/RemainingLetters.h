#pragma once

#include <string>

#include "lexicon/LetterValues.h"

namespace motrane {

// The letters not yet seen on the board ("?" for a blank), kept sorted: they start from the
// full set of the interface language and follow the tiles laid on and taken off the board.
class RemainingLetters {
public:
    // Starts from the full set of `language` (102 French tiles, 100 English ones).
    explicit RemainingLetters(Language language);

    // Back to the full set of `language`.
    void restantes_init(Language language);
    // Takes out the first remaining `letter` ('A'..'Z' or '?'); nothing when none is left.
    void retire_restante(char letter);
    // Gives a letter back (a tile taken off the board).
    void rendre(char letter);

    // Puts back remaining letters as letters() gave them ('A'..'Z', '?'); they are sorted again.
    void restore(std::string letters);

    // The remaining letters in sorted order ("?" before "A").
    const std::string& letters() const { return letters_; }

    // The status text: " Lettres restantes(n): …" in French, " Remaining letters(n): …" in English.
    std::string affiche_restantes(Language language) const;

private:
    std::string letters_;
};

}  // namespace motrane
