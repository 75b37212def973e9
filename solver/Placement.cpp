/*
 * Lays a candidate row's word along its line, square by square, matching board letters and taking
 * rack tiles for the empty squares. place_lettres runs previewTiles first, so the board changes
 * only once the whole row is known to fit. It then marks the preview's rack indices as used and
 * returns the untouched rack tiles.
 */
#include "solver/Placement.h"

#include "lexicon/WordCheck.h"

namespace motrane {

namespace {
// The first rack tile showing `c` that is not used yet.
std::size_t firstUnused(const std::string& rack, const std::vector<bool>& used, char c)
{
    // A scan from the start, so of two tiles with the same letter the earlier one in the rack is
    // always taken first.
    for (std::size_t i = 0; i < rack.size(); ++i) {
        if (!used[i] && rack[i] == c)
            return i;
    }
    return std::string::npos;
}
}  // namespace

std::optional<std::vector<PlacedTile>> previewTiles(const Board& board, std::string_view rackText, const Candidate& row)
{
    const std::string rack = toCapitals(rackText);
    std::vector<bool> used(rack.size(), false);
    std::vector<PlacedTile> tiles;
    int x = row.x;
    int y = row.y;
    for (char letter : row.word) {
        // Checked before each letter, so a word running past the edge fails at its first square
        // off the board.
        if (x < 1 || x > Board::kSize || y < 1 || y > Board::kSize)
            return std::nullopt;
        if (!board.isEmpty(x, y)) {
            if (board.letter(x, y) != letter)
                return std::nullopt;
        } else {
            std::size_t pick = firstUnused(rack, used, letter);
            // A blank (a space in the capitalised rack) is used only when no unused tile of the
            // letter itself is left.
            if (pick == std::string::npos)
                pick = firstUnused(rack, used, ' ');
            if (pick == std::string::npos)
                return std::nullopt;
            used[pick] = true;
            // The blank flag comes from the tile picked, not from the word, which holds only
            // capitals.
            tiles.push_back({static_cast<int>(pick), x, y, letter, rack[pick] == ' '});
        }
        if (row.direction == 'H')
            ++x;
        else
            ++y;
    }
    return tiles;
}

std::optional<std::string> place_lettres(Board& board, std::string_view rackText, const Candidate& row)
{
    const auto tiles = previewTiles(board, rackText, row);
    if (!tiles)
        return std::nullopt;
    const std::string rack = toCapitals(rackText);
    // previewTiles returns only the tiles laid, so the used marks are rebuilt here from their rack
    // indices.
    std::vector<bool> used(rack.size(), false);
    for (const PlacedTile& t : *tiles) {
        board.poser(t.x, t.y, t.letter, t.blank);
        used[static_cast<std::size_t>(t.rackIndex)] = true;
    }
    std::string left;
    // Kept in rack order: with rack "ABC" and the B laid, the result is "AC".
    for (std::size_t i = 0; i < rack.size(); ++i) {
        if (!used[i])
            left += rack[i];
    }
    return left;
}

}  // namespace motrane
