/*
 * Turns a length choice into inclusive [low, high] bounds. All and Longest take fixed bounds;
 * Exactly and Range take their own numbers.
 */
#include "solver/LengthChoice.h"

#include <algorithm>

namespace motrane {

namespace {
void explicitBounds(const LengthChoice& choice, int& low, int& high)
{
    if (choice.kind == LengthChoice::Kind::Exactly) {
        low = high = choice.first;
    } else {
        // Either order works: range(9, 4) gives [4, 9]. Only high is then capped.
        low = std::min(choice.first, choice.second);
        high = std::max(choice.first, choice.second);
    }
    high = std::min(high, 15);
}
}  // namespace

void LengthChoice::crossingBounds(int& low, int& high) const
{
    if (kind == Kind::All || kind == Kind::Longest) {
        low = 2;
        high = 15;
        return;
    }
    explicitBounds(*this, low, high);
}

void LengthChoice::wholeWordBounds(int rackTiles, int& low, int& high) const
{
    if (kind == Kind::All || kind == Kind::Longest) {
        low = 2;
        // Without the board's letters, a word can hold no more letters than the rack's tiles: a
        // 5-tile rack gives [2, 5].
        high = std::min(rackTiles, 15);
        return;
    }
    explicitBounds(*this, low, high);
}

}  // namespace motrane
