/*
 * Builds a GameRecord with one player, the top, from a duplicate game, and writes a player's
 * answer in record notation. duplicateRecord walks the turns in order and records each answered
 * turn's top, marking the squares of its word that were already on the board. answerNotation uses
 * the verdict's laid word when the check produced one, and falls back to the proposal as given.
 */
#include "solver/DuplicateRecord.h"

#include <algorithm>

#include "solver/MoveEntry.h"

namespace motrane {

namespace {

// Builds a throwaway RecordEntry so the square is formatted exactly as recorded moves format
// theirs.
std::string square(int x, int y, char direction)
{
    RecordEntry entry;
    entry.x = x;
    entry.y = y;
    entry.direction = direction;
    return entry.position();
}

char small(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string answerNotation(const DuplicateTurn& turn)
{
    // A pass gives an empty string. A proposal the check turned into a laid word uses that word
    // and the verdict's square. Otherwise a written move is shown as typed, and laid tiles are put
    // in order.
    const ProposalVerdict& verdict = turn.verdict;
    if (verdict.fault == ProposalFault::Pass)
        return {};
    if (!verdict.laid.empty())
        return verdict.laid + ' ' + square(verdict.move.x, verdict.move.y, verdict.move.direction);
    const DuplicateProposal& proposed = turn.proposed;
    if (proposed.kind == DuplicateProposal::Kind::Written)
        return proposed.word + ' ' + square(proposed.x, proposed.y, proposed.direction);
    if (proposed.kind != DuplicateProposal::Kind::Tiles || proposed.tiles.empty())
        return "-";
    std::vector<ProposedTile> tiles = proposed.tiles;
    // The tiles count as down only when there are two or more and all share one column x, so a
    // single tile is written across. They are sorted along that line, and the first tile gives the
    // start square.
    const bool down = tiles.size() > 1 && std::all_of(tiles.begin(), tiles.end(), [&](const ProposedTile& t) {
                          return t.x == tiles.front().x;
                      });
    std::sort(tiles.begin(), tiles.end(), [down](const ProposedTile& a, const ProposedTile& b) {
        return down ? std::pair(a.x, a.y) < std::pair(b.x, b.y) : std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
    std::string letters;
    for (const ProposedTile& tile : tiles) {
        // A letter outside A–Z is shown as '?'; blanks are in lower case.
        const char letter = tile.letter >= 'A' && tile.letter <= 'Z' ? tile.letter : '?';
        letters += tile.blank ? small(letter) : letter;
    }
    return letters + ' ' + square(tiles.front().x, tiles.front().y, down ? 'V' : 'H');
}

GameRecord duplicateRecord(const DuplicateGame& game, const Player& top, std::string_view lexicon,
                           const std::function<std::string(const DuplicateTurn&)>& note)
{
    GameRecord record;
    record.players.push_back(top);
    record.lexicon = lexicon;
    for (const DuplicateTurn& turn : game.turns()) {
        // Unanswered turns and turns with no top are skipped, so a NoMove end's final turn is not
        // recorded.
        if (!turn.answered || !turn.top)
            continue;
        RecordEntry entry;
        entry.player = 0;
        entry.kind = MoveKind::Play;
        entry.rack = recordRack(turn.rack);
        entry.word = turn.topLaid;
        entry.x = turn.top->x;
        entry.y = turn.top->y;
        entry.direction = turn.top->direction;
        // Sets bit i for each square of the word that this turn's top did not lay, meaning the
        // letter was already on the board; only the first 16 squares fit in the uint16_t mask.
        for (std::size_t i = 0; i < entry.word.size() && i < 16; ++i) {
            const int x = entry.direction == 'H' ? entry.x + static_cast<int>(i) : entry.x;
            const int y = entry.direction == 'H' ? entry.y : entry.y + static_cast<int>(i);
            const bool laid = std::any_of(turn.topTiles.begin(), turn.topTiles.end(),
                                          [&](const PlacedTile& t) { return t.x == x && t.y == y; });
            if (!laid)
                entry.through |= static_cast<std::uint16_t>(1u << i);
        }
        entry.points = turn.top->points;
        if (note)
            entry.note = note(turn);
        record.add(std::move(entry));
    }
    return record;
}

}  // namespace motrane
