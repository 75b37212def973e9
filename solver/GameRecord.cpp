/*
 * Formats where a record line lies, for the candidate list and for GCG, and keeps a game record's
 * turn numbers, running totals and notes as entries are appended. add() reads lastTurn() and
 * totalOf() before pushing, so each new line builds on the lines already kept. nextPlayer() walks
 * back to the last line that started a turn.
 */
#include "solver/GameRecord.h"

#include "lexicon/WordCheck.h"
#include "solver/Board.h"

namespace motrane {

namespace {
// Only these three kinds open a new turn; withdrawn phonies, challenge bonuses, end-rack points
// and penalties join the turn already open.
bool startsTurn(MoveKind kind) { return kind == MoveKind::Play || kind == MoveKind::Pass || kind == MoveKind::Exchange; }
}  // namespace

std::string RecordEntry::position() const
{
    if (kind != MoveKind::Play && kind != MoveKind::WithdrawnPhony)
        return {};
    const std::string row(1, rowLetter(y));
    const std::string column = std::to_string(x);
    return direction == 'H' ? row + column : column + row;
}

std::string RecordEntry::gcgPosition() const
{
    if (kind != MoveKind::Play && kind != MoveKind::WithdrawnPhony)
        return {};
    const std::string row = std::to_string(y);
    // Column 1 becomes 'A' and column 15 becomes 'O'.
    const std::string column(1, static_cast<char>('A' + x - 1));
    return direction == 'H' ? row + column : column + row;
}

const RecordEntry& GameRecord::add(RecordEntry entry)
{
    const int last = lastTurn();
    // After a play numbered 3, a Pass gets turn 4 and a ChallengeBonus gets 3; a line that starts
    // no turn, added before any entry, gets 1.
    entry.turn = startsTurn(entry.kind) ? last + 1 : (last > 0 ? last : 1);
    // totalOf runs before the push, so it sees the player's previous total: 40 followed by 12
    // points gives 52.
    entry.total = totalOf(entry.player) + entry.points;
    entries_.push_back(std::move(entry));
    return entries_.back();
}

void GameRecord::setNote(std::size_t index, std::string note)
{
    if (index < entries_.size())
        entries_[index].note = std::move(note);
}

void GameRecord::addNoteLine(std::size_t index, std::string_view line)
{
    if (index >= entries_.size())
        return;
    std::string& note = entries_[index].note;
    if (!note.empty())
        note += '\n';
    note += line;
}

int GameRecord::totalOf(int player) const
{
    // The player's latest line already holds the sum of all their earlier points.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->player == player)
            return it->total;
    }
    return 0;
}

int GameRecord::nextPlayer() const
{
    if (players.empty())
        return 0;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (startsTurn(it->kind))
            return (it->player + 1) % static_cast<int>(players.size());
    }
    return 0;
}

int GameRecord::findPlayer(const std::string& nick) const
{
    // Both sides are put in capitals, so letter case does not matter.
    const std::string wanted = toCapitals(nick);
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (toCapitals(players[i].nick) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace motrane
