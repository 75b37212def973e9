/*
 * Keeps the unseen tiles as one sorted string. A full set is loaded and sorted, a tile is taken
 * out by its first match and put back at its sorted place, and the status text shows the count and
 * then the string.
 */
#include "solver/RemainingLetters.h"

#include <algorithm>

#include "lexicon/TileSets.h"

namespace motrane {

RemainingLetters::RemainingLetters(Language language) { restantes_init(language); }

void RemainingLetters::restantes_init(Language language)
{
    letters_ = std::string(remainingLetterSet(language));
    std::sort(letters_.begin(), letters_.end());
}

void RemainingLetters::retire_restante(char letter)
{
    // Only one copy is erased: "AEE" without 'E' becomes "AE".
    const auto at = letters_.find(letter);
    if (at != std::string::npos)
        letters_.erase(at, 1);
}

void RemainingLetters::restore(std::string letters)
{
    letters_ = std::move(letters);
    std::sort(letters_.begin(), letters_.end());
}

void RemainingLetters::rendre(char letter)
{
    // upper_bound keeps the order without sorting again, which needs letters_ already sorted. For
    // example, 'E' goes into "AEEI" after the last E, giving "AEEEI".
    letters_.insert(std::upper_bound(letters_.begin(), letters_.end(), letter), letter);
}

std::string RemainingLetters::affiche_restantes(Language language) const
{
    std::string text;
    switch (language) {
    case Language::French:
        text = " Lettres restantes(";
        break;
    case Language::English:
        text = " Remaining letters(";
        break;
    // Without a language the status text is empty, with no count.
    case Language::None:
        return text;
    }
    text += std::to_string(letters_.size());
    text += "): ";
    text += letters_;
    return text;
}

}  // namespace motrane
