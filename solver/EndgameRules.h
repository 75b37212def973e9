#pragma once

#include <array>

namespace motrane {

// How the end of a classic game is counted once the bag is empty.

// The game ends after this many scoreless turns in a row (passes, plays worth 0).
inline constexpr int kEndgameScorelessTurns = 6;

// What the end adds to each player's score, given the points of the tiles left on each rack. The
// player who played the rack out (`wentOut`, 0 or 1) gains the points of the other's tiles, which
// the other loses. After six scoreless turns (`wentOut` -1) each loses the points of the own tiles.
constexpr std::array<int, 2> endOfGamePoints(std::array<int, 2> rackPoints, int wentOut)
{
    if (wentOut == 0 || wentOut == 1) {
        std::array<int, 2> counts{};
        counts[wentOut] = rackPoints[1 - wentOut];
        counts[1 - wentOut] = -rackPoints[1 - wentOut];
        return counts;
    }
    return {-rackPoints[0], -rackPoints[1]};
}

// The spread the player who plays the rack out gains at the end.
constexpr int rackPlayedOutSpread(int otherRackPoints)
{
    const auto counts = endOfGamePoints({0, otherRackPoints}, 0);
    return counts[0] - counts[1];
}

// The spread a player gains when six scoreless turns end the game.
constexpr int scorelessEndSpread(int ownRackPoints, int otherRackPoints)
{
    const auto counts = endOfGamePoints({ownRackPoints, otherRackPoints}, -1);
    return counts[0] - counts[1];
}

}  // namespace motrane
