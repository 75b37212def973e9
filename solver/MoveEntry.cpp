/*
 * Turns a played move into a game-record entry, either from a candidate row or by comparing the
 * board before and after tiles laid by hand. Both paths end in describeRun. It reads the whole run
 * along the move's direction on the finished board, writes blank letters in lower case and sets
 * one bit for each square that was already filled. The hand path checks the new tiles in a fixed
 * order and refuses at the first failure. It then scores the move with movePoints and looks up
 * every word formed in the lists.
 */
#include "solver/MoveEntry.h"

#include <algorithm>

#include "lexicon/WordCheck.h"
#include "solver/BoardWords.h"
#include "solver/MoveScore.h"

namespace motrane {

namespace {

constexpr int kSize = Board::kSize;
// A move lays at most seven tiles; more are refused as TooManyTiles.
constexpr int kMaxTiles = 7;

// Squares run from 1 to kSize on both axes; 0 and kSize + 1 lie off the board.
bool inside(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }

char shown(const Board& board, int x, int y)
{
    const char letter = board.letter(x, y);
    // The letter on a blank is shifted to lower case, so an 'E' blank shows as 'e'.
    return board.isBlank(x, y) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// Fills the entry's word, first square and through-mask from the run along `direction` that
// holds (x, y) on `after`.
void describeRun(RecordEntry& entry, const Board& before, const Board& after, int x, int y, char direction)
{
    const int dx = direction == 'H' ? 1 : 0;
    const int dy = direction == 'H' ? 0 : 1;
    // Steps back to the first filled square of the run, so the word begins at its true first
    // letter rather than at (x, y).
    while (inside(x - dx, y - dy) && !after.isEmpty(x - dx, y - dy)) {
        x -= dx;
        y -= dy;
    }
    entry.x = x;
    entry.y = y;
    entry.direction = direction;
    entry.word.clear();
    entry.through = 0;
    // Bit i of through marks the i-th letter as already on the board: laying C and T around an
    // existing A gives "CAT" with through 2.
    for (int i = 0; inside(x, y) && !after.isEmpty(x, y); x += dx, y += dy, ++i) {
        entry.word += shown(after, x, y);
        if (!before.isEmpty(x, y))
            entry.through |= static_cast<std::uint16_t>(1u << i);
    }
}

// Counts filled squares on both sides of (x, y) along (dx, dy), plus one for (x, y) itself; a
// result of 1 means no neighbour on that line.
int runLength(const Board& board, int x, int y, int dx, int dy)
{
    int length = 1;
    for (int cx = x - dx, cy = y - dy; inside(cx, cy) && !board.isEmpty(cx, cy); cx -= dx, cy -= dy)
        ++length;
    for (int cx = x + dx, cy = y + dy; inside(cx, cy) && !board.isEmpty(cx, cy); cx += dx, cy += dy)
        ++length;
    return length;
}

// Takes the rack tile that a laid tile comes from; -1 when the rack has none.
int takeFromRack(const std::string& rack, std::vector<bool>& used, const PlacedTile& tile)
{
    for (std::size_t i = 0; i < rack.size(); ++i) {
        // A blank needs a ' ' or '?' on the rack, and a lettered tile needs that exact letter; the
        // first unused match is taken, so duplicates are used left to right.
        const bool fits = tile.blank ? (rack[i] == ' ' || rack[i] == '?') : rack[i] == tile.letter;
        if (!used[i] && fits) {
            used[i] = true;
            return static_cast<int>(i);
        }
    }
    return -1;
}

HandMove refused(HandMoveProblem problem)
{
    HandMove move;
    move.problem = problem;
    return move;
}

}  // namespace

std::string recordRack(std::string_view rackText)
{
    std::string rack = toCapitals(rackText);
    std::replace(rack.begin(), rack.end(), ' ', '?');
    return rack;
}

std::string rackText(std::string_view recordRack)
{
    std::string rack = toCapitals(recordRack);
    std::replace(rack.begin(), rack.end(), '?', ' ');
    return rack;
}

std::optional<RecordEntry> entryForCandidate(const Board& before, std::string_view rack, const Candidate& row)
{
    // No tiles, or an empty list, means the row does not fit the board or rack, and no entry is
    // made.
    const auto tiles = previewTiles(before, rack, row);
    if (!tiles || tiles->empty())
        return std::nullopt;
    // Tiles go on a copy, so describeRun can read the finished run while before still shows which
    // squares were filled.
    Board after = before;
    for (const PlacedTile& tile : *tiles)
        after.poser(tile.x, tile.y, tile.letter, tile.blank);
    RecordEntry entry;
    entry.kind = MoveKind::Play;
    entry.rack = recordRack(rack);
    describeRun(entry, before, after, row.x, row.y, row.direction);
    // The row names the word exactly; the run on the board is the same unless the row itself
    // was wrong, and then the row is what was played.
    if (entry.x != row.x || entry.y != row.y || entry.word.size() != row.word.size()) {
        entry.x = row.x;
        entry.y = row.y;
        entry.word.clear();
        entry.through = 0;
        // The word is rebuilt from the row's own start and length, with letters read from after.
        const int dx = row.direction == 'H' ? 1 : 0;
        const int dy = row.direction == 'H' ? 0 : 1;
        for (std::size_t i = 0; i < row.word.size(); ++i) {
            const int x = row.x + dx * static_cast<int>(i);
            const int y = row.y + dy * static_cast<int>(i);
            entry.word += shown(after, x, y);
            if (!before.isEmpty(x, y))
                entry.through |= static_cast<std::uint16_t>(1u << i);
        }
    }
    // Points come from the row as given and are not recomputed.
    entry.points = row.points;
    return entry;
}

HandMove entryForHandMove(const Board& before, const Board& after, std::string_view rackInput, Language language,
                          const WordLists& lists)
{
    std::vector<PlacedTile> tiles;
    // Scanning rows outside and columns inside collects the tiles in reading order, which first
    // and last below rely on.
    for (int y = 1; y <= kSize; ++y) {
        for (int x = 1; x <= kSize; ++x) {
            if (!before.isEmpty(x, y)) {
                // A changed letter or blank flag on any square filled before refuses the move
                // before any other check.
                if (after.letter(x, y) != before.letter(x, y) || after.isBlank(x, y) != before.isBlank(x, y))
                    return refused(HandMoveProblem::TileChanged);
            } else if (!after.isEmpty(x, y)) {
                tiles.push_back(PlacedTile{-1, x, y, after.letter(x, y), after.isBlank(x, y)});
            }
        }
    }
    if (tiles.empty())
        return refused(HandMoveProblem::NoNewTile);
    const bool oneRow = std::all_of(tiles.begin(), tiles.end(), [&](const PlacedTile& t) { return t.y == tiles[0].y; });
    const bool oneColumn = std::all_of(tiles.begin(), tiles.end(), [&](const PlacedTile& t) { return t.x == tiles[0].x; });
    if (!oneRow && !oneColumn)
        return refused(HandMoveProblem::NotInOneLine);
    char direction = 'H';
    // A single tile goes across if it has an across neighbour, else down if it has one vertically.
    // With neither, a lone tile at H8 on an empty board is NoWord, and anywhere else NotConnected.
    if (tiles.size() == 1) {
        if (runLength(after, tiles[0].x, tiles[0].y, 1, 0) >= 2)
            direction = 'H';
        else if (runLength(after, tiles[0].x, tiles[0].y, 0, 1) >= 2)
            direction = 'V';
        else
            return refused(before.DebutPartie() && tiles[0].x == 8 && tiles[0].y == 8 ? HandMoveProblem::NoWord
                                                                                       : HandMoveProblem::NotConnected);
    } else {
        direction = oneRow ? 'H' : 'V';
    }
    // Tiles were gathered row by row, so across and down alike they are in word order.
    const PlacedTile& first = tiles.front();
    const PlacedTile& last = tiles.back();
    // Every square from first to last must be filled by new or old tiles; for a single tile the
    // loop checks only its own square.
    for (int x = first.x, y = first.y; x <= last.x && y <= last.y; direction == 'H' ? ++x : ++y) {
        if (after.isEmpty(x, y))
            return refused(HandMoveProblem::Gap);
    }
    bool connected = false;
    // The first move must cover (8, 8); later, a new tile must touch a tile of the board before on
    // one of its four sides.
    if (before.DebutPartie()) {
        connected = std::any_of(tiles.begin(), tiles.end(), [](const PlacedTile& t) { return t.x == 8 && t.y == 8; });
    } else {
        for (const PlacedTile& t : tiles) {
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (inside(t.x + dx, t.y + dy) && !before.isEmpty(t.x + dx, t.y + dy))
                    connected = true;
            }
        }
    }
    if (!connected)
        return refused(HandMoveProblem::NotConnected);
    if (static_cast<int>(tiles.size()) > kMaxTiles)
        return refused(HandMoveProblem::TooManyTiles);

    HandMove move;
    const std::string rack = toCapitals(rackInput);
    // Each tile takes a distinct rack tile, and the unused rack tiles, in rack order, become
    // rackAfter.
    if (!rack.empty()) {
        std::vector<bool> used(rack.size(), false);
        for (PlacedTile& tile : tiles) {
            tile.rackIndex = takeFromRack(rack, used, tile);
            if (tile.rackIndex < 0)
                return refused(HandMoveProblem::NotOnRack);
        }
        for (std::size_t i = 0; i < rack.size(); ++i) {
            if (!used[i])
                move.rackAfter += rack[i];
        }
        move.entry.rack = recordRack(rack);
    } else {
        // With no rack, the entry's rack lists the laid tiles, '?' for each blank.
        for (const PlacedTile& tile : tiles)
            move.entry.rack += tile.blank ? '?' : tile.letter;
    }
    move.entry.kind = MoveKind::Play;
    // Starting at the first new tile, describeRun still walks back over any board letters before
    // it.
    describeRun(move.entry, before, after, first.x, first.y, direction);
    move.entry.points = movePoints(before, tiles, direction, language);
    // The main word is rebuilt as a Candidate, passed through toCapitals because entry.word holds
    // blanks in lower case, so wordsFormed can list it with the cross words.
    const Candidate row{toCapitals(move.entry.word), move.entry.x, move.entry.y, direction,
                        static_cast<int>(move.entry.word.size()), move.entry.points};
    // Words the lists do not accept are recorded, but the move is not refused and problem stays
    // None.
    for (const BoardWord& word : wordsFormed(before, row, tiles)) {
        if (checkWord(lists, word.word).verdict != WordCheckResult::Verdict::Accepted)
            move.unknownWords.push_back(word.word);
    }
    move.tiles = std::move(tiles);
    return move;
}

}  // namespace motrane
