#include "solver/GcgWriter.h"

#include <initializer_list>
#include <string_view>

#include "lexicon/AtomicFile.h"

namespace motrane {

namespace {

// A player index outside the record, or an empty nick, falls back to a numbered name: player 0
// with no nick gives "player1". Blanks, colons and line ends become '_' so that the nick stays one
// token ending at the move line's colon.
std::string nickOf(const GameRecord& record, int player)
{
    std::string nick = player >= 0 && static_cast<std::size_t>(player) < record.players.size()
                           ? record.players[static_cast<std::size_t>(player)].nick
                           : std::string();
    for (char& c : nick) {
        if (c == ' ' || c == '\t' || c == ':' || c == '\r' || c == '\n')
            c = '_';
    }
    return nick.empty() ? "player" + std::to_string(player + 1) : nick;
}

// Appends the parts and a line end.
void appendLine(std::string& text, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts)
        text += part;
    text += '\n';
}

// One line of text: line ends inside become spaces.
std::string oneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

// Only non-negative points get a '+'; to_string supplies the '-' of negative ones. So 0 gives "+0"
// and -6 gives "-6".
std::string signedPoints(int points)
{
    std::string text = points >= 0 ? "+" : "";
    text += std::to_string(points);
    return text;
}

// Each letter the entry found already on the board is written as '.', and only its own tiles as
// letters.
std::string playedWord(const RecordEntry& entry)
{
    std::string word;
    for (std::size_t i = 0; i < entry.word.size(); ++i)
        word += entry.wasOnBoard(i) ? '.' : entry.word[i];
    return word;
}

// Empty parts, such as an unknown rack, are skipped together with their space, so no double spaces
// appear. The total is always written, and it ends the line.
std::string moveLine(const GameRecord& record, const RecordEntry& entry)
{
    std::string line = ">";
    const std::string parts[] = {nickOf(record, entry.player) + ":", entry.rack, gcgMove(entry), signedPoints(entry.points)};
    for (const std::string& part : parts) {
        if (!part.empty()) {
            line += part;
            line += ' ';
        }
    }
    line += std::to_string(entry.total);
    line += '\n';
    return line;
}

// The loop runs while start <= size, so an empty note gives one bare "#note " line, and a note
// ending in '\n' gives a last empty one. Dropping a trailing '\r' keeps CR LF notes from carrying
// the CR into the file.
std::string noteLines(const std::string& note)
{
    std::string lines;
    std::size_t start = 0;
    while (start <= note.size()) {
        std::size_t end = note.find('\n', start);
        if (end == std::string::npos)
            end = note.size();
        std::string text = note.substr(start, end - start);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        appendLine(lines, {"#note ", text});
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string gcgMove(const RecordEntry& entry)
{
    switch (entry.kind) {
    case MoveKind::Play: {
        std::string move = entry.gcgPosition();
        move += ' ';
        move += playedWord(entry);
        return move;
    }
    case MoveKind::Pass:
        return "-";
    case MoveKind::Exchange: {
        // With no exchanged letters recorded, only the count is written: 3 tiles give "-3".
        std::string move = entry.word.empty() ? std::to_string(entry.exchanged) : entry.word;
        move.insert(move.begin(), '-');
        return move;
    }
    case MoveKind::WithdrawnPhony:
        return "--";
    case MoveKind::ChallengeBonus:
        return "(challenge)";
    case MoveKind::TimePenalty:
        return "(time)";
    case MoveKind::EndRackPoints: {
        std::string move(1, '(');
        move += entry.word;
        move += ')';
        return move;
    }
    }
    // Reached only for a kind value that none of the cases names.
    return {};
}

std::string gcgText(const GameRecord& record)
{
    std::string text = "#character-encoding UTF-8\n";
    for (std::size_t i = 0; i < record.players.size(); ++i) {
        const Player& player = record.players[i];
        const std::string name = oneLine(player.name.empty() ? nickOf(record, static_cast<int>(i)) : player.name);
        appendLine(text, {"#player", std::to_string(i + 1), " ", nickOf(record, static_cast<int>(i)), " ", name});
    }
    if (!record.lexicon.empty())
        appendLine(text, {"#lexicon ", oneLine(record.lexicon)});
    for (const auto& [name, value] : record.pragmas) {
        if (name == "note")
            text += noteLines(value);
        else
            appendLine(text, {"#", oneLine(name), value.empty() ? "" : " ", oneLine(value)});
    }
    for (const RecordEntry& entry : record.entries()) {
        text += moveLine(record, entry);
        if (!entry.note.empty())
            text += noteLines(entry.note);
    }
    return text;
}

bool saveGcg(const std::filesystem::path& file, const GameRecord& record, std::string& error)
{
    return writeFileAtomically(file, gcgText(record), error);
}

}  // namespace motrane
