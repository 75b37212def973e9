#include "solver/MoveScore.h"

#include <string_view>

#include "solver/TileValue.h"

namespace motrane {

namespace {

constexpr int kBingoTiles = 7;
constexpr int kBingoBonus = 50;

bool inside(int x, int y) { return x >= 1 && x <= Board::kSize && y >= 1 && y <= Board::kSize; }

// The points of the run along (dx, dy) through (x, y) on `after`, where `isNew` tells which
// squares the move lays; 0 when the run is a single tile.
template <typename IsNew>
int runPoints(const Board& after, int x, int y, int dx, int dy, Language language, IsNew isNew)
{
    while (inside(x - dx, y - dy) && !after.isEmpty(x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    int sum = 0;
    int factor = 0;
    int length = 0;
    for (; inside(x, y) && !after.isEmpty(x, y); x += dx, y += dy, ++length) {
        const bool laid = isNew(x, y);
        const std::string cell = after.plateau(x, y);
        sum += valeur_pion(cell, false, laid, laid ? Board::premiumCode(x, y) : '.', language, factor);
    }
    if (length < 2)
        return 0;
    return sum * (factor > 0 ? factor : 1);
}

}  // namespace

int movePoints(const Board& before, const std::vector<PlacedTile>& tiles, char direction, Language language)
{
    if (tiles.empty())
        return 0;
    Board after = before;
    for (const PlacedTile& tile : tiles)
        after.poser(tile.x, tile.y, tile.letter, tile.blank);
    const auto isNew = [&before](int x, int y) { return before.isEmpty(x, y); };
    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    int points = runPoints(after, tiles.front().x, tiles.front().y, dx, dy, language, isNew);
    for (const PlacedTile& tile : tiles) {
        // Only the new tile is new in its cross word: the main word's other new tiles lie
        // across it, never along it.
        points += runPoints(after, tile.x, tile.y, dy, dx, language, isNew);
    }
    if (static_cast<int>(tiles.size()) == kBingoTiles)
        points += kBingoBonus;
    return points;
}

}  // namespace motrane
