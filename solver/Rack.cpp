/*
 * Reads a rack text once into counts of each letter and of blanks. canSearch asks only for a tile
 * other than a blank, and problem reports the first fault in a fixed order.
 */
#include "solver/Rack.h"

#include "lexicon/WordCheck.h"

namespace motrane {

Rack::Rack(std::string_view text) : text_(toCapitals(text))
{
    // Full stops land in neither count, yet still add to tileCount.
    for (char c : text_) {
        if (c == ' ')
            ++blanks_;
        else if (c >= 'A' && c <= 'Z')
            ++letters_[c - 'A'];
    }
}

bool Rack::canSearch() const { return text_.find_first_not_of(' ') != std::string::npos; }

Rack::Problem Rack::problem() const
{
    // Bad characters are reported before the tile and blank limits.
    for (char c : text_) {
        if (c != ' ' && c != '.' && (c < 'A' || c > 'Z'))
            return Problem::BadCharacter;
    }
    if (tileCount() > kMaxTiles)
        return Problem::TooManyTiles;
    if (blanks_ > kMaxBlanks)
        return Problem::TooManyBlanks;
    return Problem::None;
}

}  // namespace motrane
