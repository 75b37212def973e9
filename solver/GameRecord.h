#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace motrane {

// What one line of a game record stands for.
enum class MoveKind {
    Play,            // tiles laid on the board
    Pass,
    Exchange,        // tiles put back in the bag for others
    WithdrawnPhony,  // the player's last play taken back after a challenge; negative points
    ChallengeBonus,  // points a play earned when it was challenged and stood
    EndRackPoints,   // the tiles left on a rack when the game ended
    TimePenalty,     // points lost for overtime; negative
};

// One line of a game record.
struct RecordEntry {
    int turn = 0;    // plays, passes and exchanges each start a turn; the other kinds carry the
                     // turn they belong to (the play challenged, or the last one)
    int player = 0;  // index into GameRecord::players
    std::string rack;  // the rack before the move: capitals, '?' for a blank; empty when unknown
    MoveKind kind = MoveKind::Play;
    // Play and WithdrawnPhony: the whole word in capitals, a blank's letter in lower case.
    // Exchange: the tiles exchanged ('?' for a blank), empty when only their number is known.
    // EndRackPoints: the tiles counted.
    std::string word;
    int exchanged = 0;      // Exchange: how many tiles
    int x = 0;              // Play and WithdrawnPhony: the word's first square, column 1..15
    int y = 0;              // and row 1..15 (A..O)
    char direction = 'H';   // 'H' across, 'V' down
    std::uint16_t through = 0;  // Play: bit i set when letter i of the word was already on the board
    int points = 0;
    int total = 0;          // the player's running total after this line
    std::string note;

    // Where a play lies as the candidate list shows it: row letter and column number across
    // ("H4"), column number and row letter down ("4H"); empty for the other kinds.
    std::string position() const;
    // The same square in GCG's notation, where numbers name rows and letters columns: row
    // number then column letter across ("8D"), column letter then row number down ("D8").
    std::string gcgPosition() const;
    // Whether letter i of the word was on the board before the play.
    bool wasOnBoard(std::size_t i) const { return i < 16 && (through >> i) & 1u; }

    friend bool operator==(const RecordEntry&, const RecordEntry&) = default;
};

struct Player {
    std::string nick;  // one word, as GCG move lines name the player
    std::string name;  // the full name; may be empty
    friend bool operator==(const Player&, const Player&) = default;
};

// A game as it was played: the players, one entry per move in order, each player's running
// total. Entries only ever come at the end; add() numbers their turns and keeps the totals.
class GameRecord {
public:
    std::vector<Player> players;
    std::string lexicon;  // the word list's name as a GCG file gives it ("SOWPODS", "NWL2020"...)
    // Other GCG pragmas kept as read, in their order: the name without '#', then the rest of the
    // line. A note before the first move is kept here too, as "note".
    std::vector<std::pair<std::string, std::string>> pragmas;

    const std::vector<RecordEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Appends `entry`, giving it its turn number and its player's running total (the total
    // before it plus its points); returns it as kept. The player must be one of `players`.
    const RecordEntry& add(RecordEntry entry);
    // Keeps the first `count` entries only.
    void truncate(std::size_t count)
    {
        if (count < entries_.size())
            entries_.resize(count);
    }
    // Sets the note of entry `index`.
    void setNote(std::size_t index, std::string note);
    // Adds a line to the note of entry `index` (after a line end when it already has text).
    void addNoteLine(std::size_t index, std::string_view line);

    // The running total of `player` after the last entry (0 before any).
    int totalOf(int player) const;
    // The last turn number given (0 before any entry).
    int lastTurn() const { return entries_.empty() ? 0 : entries_.back().turn; }
    // The player whose turn it is: the one after the player of the last play, pass or exchange;
    // 0 before any such move.
    int nextPlayer() const;

    // The index of the player whose nick is `nick` (letter case aside), or -1.
    int findPlayer(const std::string& nick) const;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;

private:
    std::vector<RecordEntry> entries_;
};

}  // namespace motrane
