#include "solver/BestMove.h"

#include <algorithm>
#include <functional>

#include "lexicon/WordCheck.h"
#include "solver/MoveScore.h"

namespace motrane {

namespace {

// The tiles of one letter that a move lays both from rack tiles and from blanks.
struct Group {
    std::vector<std::size_t> tiles;  // indexes into the move's tiles
    std::vector<int> rackIndexes;    // their rack tiles: letters first, then blanks
    std::vector<bool> blank;         // which of them is a blank, tried in every order
};

// Moves the blanks of each group to the squares where the move scores most; returns its points.
int placeBlanksBest(const Board& board, std::vector<PlacedTile>& tiles, char direction, Language language, int listed)
{
    std::vector<Group> groups;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        Group group;
        int blanks = 0;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i].letter == letter) {
                group.tiles.push_back(i);
                blanks += tiles[i].blank;
            }
        }
        if (blanks == 0 || blanks == static_cast<int>(group.tiles.size()))
            continue;
        for (const bool blank : {false, true}) {
            for (const std::size_t i : group.tiles) {
                if (tiles[i].blank == blank)
                    group.rackIndexes.push_back(tiles[i].rackIndex);
            }
        }
        group.blank.assign(group.tiles.size() - static_cast<std::size_t>(blanks), false);
        group.blank.resize(group.tiles.size(), true);
        groups.push_back(std::move(group));
    }
    if (groups.empty())
        return listed;

    int best = listed;
    std::vector<PlacedTile> kept = tiles;
    std::function<void(std::size_t)> tryGroup = [&](std::size_t g) {
        if (g == groups.size()) {
            const int points = movePoints(board, tiles, direction, language);
            if (points > best) {
                best = points;
                kept = tiles;
            }
            return;
        }
        Group& group = groups[g];
        std::vector<bool> order = group.blank;
        do {
            // Letters take the group's rack letters in order, blanks its rack blanks.
            std::size_t letter = 0;
            std::size_t blank = static_cast<std::size_t>(std::count(group.blank.begin(), group.blank.end(), false));
            for (std::size_t k = 0; k < group.tiles.size(); ++k) {
                PlacedTile& tile = tiles[group.tiles[k]];
                tile.blank = order[k];
                tile.rackIndex = group.rackIndexes[order[k] ? blank++ : letter++];
            }
            tryGroup(g + 1);
        } while (std::next_permutation(order.begin(), order.end()));
    };
    tryGroup(0);
    tiles = kept;
    return best;
}

}  // namespace

std::optional<BestMove> bestMove(const Board& board, std::string_view rackText, const std::vector<Candidate>& rows,
                                 Language language)
{
    const std::string rack = toCapitals(rackText);
    const bool blanks = rack.find(' ') != std::string::npos;
    std::optional<BestMove> best;
    for (const Candidate& row : rows) {
        if (best && !blanks)
            break;  // without blanks the first row is the best
        auto tiles = previewTiles(board, rack, row);
        if (!tiles)
            continue;
        const int points = blanks ? placeBlanksBest(board, *tiles, row.direction, language, row.points) : row.points;
        if (!best || points > best->row.points || (points == best->row.points && row.word < best->row.word)) {
            best = BestMove{row, std::move(*tiles)};
            best->row.points = points;
        }
    }
    return best;
}

}  // namespace motrane
