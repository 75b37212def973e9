#include "solver/DuplicateRecord.h"

#include <algorithm>

#include "solver/MoveEntry.h"

namespace motrane {

GameRecord duplicateRecord(const DuplicateGame& game, const Player& top, std::string_view lexicon,
                           const std::function<std::string(const DuplicateTurn&)>& note)
{
    GameRecord record;
    record.players.push_back(top);
    record.lexicon = lexicon;
    for (const DuplicateTurn& turn : game.turns()) {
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
