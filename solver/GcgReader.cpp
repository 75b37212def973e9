#include "solver/GcgReader.h"

#include <algorithm>
#include <charconv>

#include "lexicon/FileReader.h"
#include "lexicon/TileSets.h"
#include "lexicon/WordCheck.h"
#include "solver/MoveEntry.h"
#include "solver/MoveScore.h"
#include "solver/RemainingLetters.h"

namespace motrane {

namespace {

constexpr std::size_t kLineLimit = 16 * 1024;
// A game is a few dozen moves; the bound keeps what an import makes (a state per move, each with
// the record so far) small whatever the file holds.
constexpr std::size_t kMoveLimit = 500;
// The bound on the tiles in a rack, in an exchange and in one play.
constexpr int kRackTiles = 7;
constexpr int kSize = Board::kSize;

// ---- Text: encoding and lines ----

bool validUtf8(std::string_view s)
{
    // Walks the text one sequence at a time. The lead byte gives how many continuation bytes
    // follow (1 to 3) and the least code point that needs that many. Overlong forms, surrogates,
    // code points past 0x10FFFF and cut sequences are refused; for example, C0 80 decodes to 0,
    // which is below 0x80, so it is false.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        std::uint32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            more = 1;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            min = 0x10000;
        } else {
            return false;
        }
        // The last continuation byte is at i + more, so it must lie before the end. For example, a
        // two-byte lead as the last byte gives i = size - 1 and more = 1, so the test is true and
        // the text is refused.
        if (i + static_cast<std::size_t>(more) >= s.size())
            return false;
        // Keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for
        // four.
        std::uint32_t code = c & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// Each byte from 0x80 up is the code point of the same value, written as two bytes. For example,
// 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. The reserve is only a starting size, one
// extra byte per eight.
std::string latin1ToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Only space and tab: line ends never reach here, since splitLines cuts lines at CR and LF.
bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) { return toCapitals(s); }

bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && upper(s.substr(0, prefix.size())) == upper(prefix);
}

// The text as UTF-8: a byte-order mark dropped; UTF-8 when the first line says so or the bytes
// are valid UTF-8, ISO-8859-1 otherwise.
std::string decode(std::string_view bytes)
{
    // A UTF-8 byte-order mark is dropped before validity is tested, so it never ends up in the
    // first line.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // The first line ends at the first CR or LF, or at the end of the text when there is none.
    const std::string_view first = trim(bytes.substr(0, bytes.find_first_of("\r\n")));
    bool utf8 = validUtf8(bytes);
    // A declaration can only turn UTF-8 off. A declared encoding other than UTF-8 forces Latin-1
    // even on valid UTF-8 bytes. A declared UTF-8 on invalid bytes still gives Latin-1, because
    // the flag starts from validUtf8.
    if (startsWithNoCase(first, "#character-encoding")) {
        const std::string value = upper(trim(first.substr(19)));
        if (value != "UTF-8" && value != "UTF8")
            utf8 = false;
    }
    return utf8 ? std::string(bytes) : latin1ToUtf8(bytes);
}

// One line of the decoded text and its number from 1, a CRLF counting as one break; error messages
// cite this number.
struct Line {
    int number;
    std::string_view text;
};

std::vector<Line> splitLines(std::string_view text)
{
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n')
            continue;
        if (i < text.size() || start < text.size())
            lines.push_back(Line{number, text.substr(start, i - start)});
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
        ++number;
    }
    return lines;
}

// Splits on runs of spaces and tabs. A blank string gives no token, and every token is non-empty,
// so callers may read front().
std::vector<std::string_view> tokens(std::string_view s)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Only the ASCII small letters change; anything else comes back as it is.
char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A whole number with an optional sign, of at most `digits` digits.
std::optional<int> number(std::string_view token, std::size_t digits = 6)
{
    int sign = 1;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        sign = token.front() == '-' ? -1 : 1;
        token.remove_prefix(1);
    }
    if (token.empty() || token.size() > digits || !std::all_of(token.begin(), token.end(), isDigit))
        return std::nullopt;
    int value = 0;
    std::from_chars(token.data(), token.data() + token.size(), value);
    return sign * value;
}

// True for "8D" and "D8", and also for a bare number such as "12". A rack such as "ABC" has no
// digit, so readMove takes it as a rack.
bool looksLikePosition(std::string_view token)
{
    return std::any_of(token.begin(), token.end(), isDigit) &&
           std::all_of(token.begin(), token.end(), [](char c) { return isDigit(c) || isLetter(c); });
}

// Tiles of a rack or of an exchange: letters and '?', in capitals.
std::optional<std::string> tileText(std::string_view token)
{
    std::string tiles;
    for (char c : token) {
        if (!isLetter(c) && c != '?')
            return std::nullopt;
        tiles += capital(c);
    }
    return tiles;
}

// x is the column and y the row, both 1 to kSize once readPlay has checked them; direction is 'H'
// across or 'V' down.
struct Position {
    int x = 0, y = 0;
    char direction = 'H';
};

// ---- The game being rebuilt ----

class Replay {
public:
    explicit Replay(GcgGame& game) : game_(game) {}

    GcgError run(const std::vector<Line>& lines);

private:
    GcgError fail(GcgProblem problem, int line, std::string_view detail = {})
    {
        return GcgError{problem, line, std::string(detail)};
    }
    void readPlayer(std::string_view name, std::string_view value);
    void readPragma(const Line& line, std::string_view body);
    GcgError readMove(const Line& line, std::string_view body);
    GcgError readPlay(const Line& line, RecordEntry& entry, std::string_view where, std::string_view word,
                      int& ourPoints);
    int playerFor(std::string_view nick);
    int rackValue(std::string_view tiles) const;
    void addNote(std::string_view text);
    // A player left without a nick (#player2 and no #player1) is called "player1"; a player
    // without a full name takes the nick.
    void nameEveryPlayer();

    GcgGame& game_;
    Board board_;
    bool inNote_ = false;
};

// `name` arrives in capitals from run, so what follows its first six letters is the player's
// number. The first token of the value is the nick and the rest is the full name. The list grows
// to the number, leaving empty nicks in any gap; for example, "#player2 bob Bob Smith" makes two
// slots, the second with nick "bob" and name "Bob Smith".
void Replay::readPlayer(std::string_view name, std::string_view value)
{
    // "player" then a number 1..99.
    const auto index = number(name.substr(6));
    if (!index || *index < 1 || *index > 99)
        return;
    const auto parts = tokens(value);
    if (parts.empty())
        return;
    auto& players = game_.record.players;
    if (players.size() < static_cast<std::size_t>(*index))
        players.resize(static_cast<std::size_t>(*index));
    Player& player = players[static_cast<std::size_t>(*index) - 1];
    // A colon would end the nick in a move line: it is written as '_' there.
    player.nick = std::string(parts.front());
    std::replace(player.nick.begin(), player.nick.end(), ':', '_');
    // The tokens are views into `value`, so the full name starts right after where the first token
    // ends inside it.
    player.name = std::string(trim(value.substr(static_cast<std::size_t>(parts.front().data() - value.data()) +
                                                 parts.front().size())));
}

// A known nick gives its index. Otherwise the first slot still without a nick takes it, such as
// the slot left by #player2 with no #player1. Failing that, a new player is appended.
int Replay::playerFor(std::string_view nick)
{
    auto& players = game_.record.players;
    const int found = game_.record.findPlayer(std::string(nick));
    if (found >= 0)
        return found;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].nick.empty()) {
            players[i].nick = std::string(nick);
            return static_cast<int>(i);
        }
    }
    players.push_back(Player{std::string(nick), std::string()});
    return static_cast<int>(players.size()) - 1;
}

// Once a move has been read, each note line joins the note of the last record entry.
void Replay::addNote(std::string_view text)
{
    if (!game_.record.empty()) {
        game_.record.addNoteLine(game_.record.size() - 1, text);
        return;
    }
    // Notes before the first move, wherever they stand among the pragmas, make the game's one note.
    auto& pragmas = game_.record.pragmas;
    const auto note = std::find_if(pragmas.begin(), pragmas.end(), [](const auto& p) { return p.first == "note"; });
    if (note != pragmas.end()) {
        note->second += '\n';
        note->second += text;
    } else {
        pragmas.emplace_back("note", std::string(text));
    }
}

void Replay::readPragma(const Line& line, std::string_view body)
{
    (void)line;
    std::size_t end = 0;
    while (end < body.size() && !isSpace(body[end]))
        ++end;
    const std::string_view name = body.substr(0, end);
    const std::string_view value = trim(body.substr(end));
    const std::string key = upper(name);
    if (key == "NOTE") {
        addNote(value);
        inNote_ = true;
        return;
    }
    inNote_ = false;
    // rfind at position 0 tests that the key starts with "PLAYER".
    if (key.rfind("PLAYER", 0) == 0 && key.size() > 6 && std::all_of(key.begin() + 6, key.end(), isDigit))
        return;  // read before the moves
    if (key == "CHARACTER-ENCODING" || name.empty())
        return;
    if (key == "LEXICON") {
        game_.record.lexicon = std::string(value);
        return;
    }
    game_.record.pragmas.emplace_back(std::string(name), std::string(value));
}

// The sum of the language's letter values of the tiles, each tile taken in capitals.
int Replay::rackValue(std::string_view tiles) const
{
    int value = 0;
    for (char c : tiles)
        value += letterValue(capital(c), game_.language);
    return value;
}

// Reads a play's position and word, checks them against the Replay's board, fills the entry's
// word, place and through-mask, scores it and lays its tiles. A leading digit means across with
// the row first, as in "8D", which gives x = 4 and y = 8. A leading letter means down, as in "D8"
// for the same square; looksLikePosition has made sure a digit follows, so the split is found.
GcgError Replay::readPlay(const Line& line, RecordEntry& entry, std::string_view where, std::string_view word,
                          int& ourPoints)
{
    // Across: the row's number, then the column's letter; down: the column's letter first.
    Position at;
    std::string_view rowText, columnText;
    if (isDigit(where.front())) {
        const std::size_t split = where.find_first_not_of("0123456789");
        rowText = where.substr(0, split);
        columnText = split == std::string_view::npos ? std::string_view() : where.substr(split);
        at.direction = 'H';
    } else {
        const std::size_t split = where.find_first_of("0123456789");
        columnText = where.substr(0, split);
        rowText = where.substr(split);
        at.direction = 'V';
    }
    // "12AB" (two column letters) and "H8X" (a row that is not all digits) are refused as bad
    // positions.
    if (columnText.size() != 1 || !isLetter(columnText.front()) || rowText.empty() ||
        !std::all_of(rowText.begin(), rowText.end(), isDigit))
        return fail(GcgProblem::BadPosition, line.number, where);
    const auto row = number(rowText);
    // A gives 1 and O gives 15; a letter past the board's width, or row 0, falls to
    // PositionOffBoard.
    at.x = capital(columnText.front()) - 'A' + 1;
    if (!row || *row < 1 || *row > kSize || at.x > kSize)
        return fail(GcgProblem::PositionOffBoard, line.number, where);
    at.y = *row;

    // The squares of the word: a letter, '.' or a letter in parentheses for a tile already there.
    struct Letter {
        char letter;  // 0 for '.'
        bool board;   // written as already on the board
    };
    std::vector<Letter> letters;
    bool inParentheses = false;
    // An opening parenthesis inside another, a closing one with none open, or any other character
    // is refused with BadWord; an unclosed parenthesis is refused just after the loop.
    for (char c : word) {
        if (c == '(' && !inParentheses) {
            inParentheses = true;
        } else if (c == ')' && inParentheses) {
            inParentheses = false;
        } else if (c == '.') {
            letters.push_back(Letter{0, true});
        } else if (isLetter(c)) {
            letters.push_back(Letter{c, inParentheses});
        } else {
            return fail(GcgProblem::BadWord, line.number, word);
        }
    }
    if (letters.empty() || inParentheses)
        return fail(GcgProblem::BadWord, line.number, word);
    const int dx = at.direction == 'H' ? 1 : 0;
    const int dy = at.direction == 'H' ? 0 : 1;
    const int length = static_cast<int>(letters.size());
    // Checks the last square. For example, a five-letter word across at column L gives 12 + 4 =
    // 16, which is past the board's 15.
    if (at.x + dx * (length - 1) > kSize || at.y + dy * (length - 1) > kSize)
        return fail(GcgProblem::WordOffBoard, line.number, word);

    std::vector<PlacedTile> tiles;
    entry.word.clear();
    entry.through = 0;
    // Because both ends lie on the board, a word has at most 15 squares, so each square's bit fits
    // the 16-bit through-mask. A taken square sets its bit and adds the board's letter to the
    // word, as a small letter when that tile is a blank. A letter written for it must match.
    for (int i = 0; i < length; ++i) {
        const int x = at.x + dx * i;
        const int y = at.y + dy * i;
        const Letter& l = letters[static_cast<std::size_t>(i)];
        if (!board_.isEmpty(x, y)) {
            if (l.letter != 0 && capital(l.letter) != board_.letter(x, y))
                return fail(GcgProblem::Overlap, line.number, word);
            entry.through |= static_cast<std::uint16_t>(1u << i);
            const char shown = board_.letter(x, y);
            entry.word += board_.isBlank(x, y) ? static_cast<char>(shown - 'A' + 'a') : shown;
            continue;
        }
        // A square written as already on the board but found empty is refused.
        if (l.board)
            return fail(GcgProblem::NothingThere, line.number, word);
        // A small letter lays a blank: the tile keeps the capital, and the entry's word keeps the
        // small letter.
        const bool blank = l.letter >= 'a' && l.letter <= 'z';
        tiles.push_back(PlacedTile{-1, x, y, capital(l.letter), blank});
        entry.word += l.letter;
    }
    // No tile is laid when every square of the word was already taken.
    if (tiles.empty())
        return fail(GcgProblem::NoTileLaid, line.number, word);
    if (static_cast<int>(tiles.size()) > kRackTiles)
        return fail(GcgProblem::TooManyTiles, line.number, word);
    entry.kind = MoveKind::Play;
    entry.x = at.x;
    entry.y = at.y;
    entry.direction = at.direction;
    // ourPoints is the game's own score for the play, compared later with the file's points; it is
    // reckoned before the tiles go on the board, which happens just after.
    ourPoints = movePoints(board_, tiles, at.direction, game_.language);
    for (const PlacedTile& t : tiles)
        board_.poser(t.x, t.y, t.letter, t.blank);
    return {};
}

// Reads one move line after its '>': the nick before the colon, an optional rack, the move, the
// points and an optional total. It then adds the entry and pushes one check, one board and one
// rack left. Spaces and tabs in the nick become '_' so the nick can match one read from a #player
// line, whose nick is a single token.
GcgError Replay::readMove(const Line& line, std::string_view body)
{
    const std::size_t colon = body.find(':');
    if (colon == std::string_view::npos || trim(body.substr(0, colon)).empty())
        return fail(GcgProblem::NoPlayer, line.number);
    std::string nick(trim(body.substr(0, colon)));
    std::replace(nick.begin(), nick.end(), '\t', '_');
    std::replace(nick.begin(), nick.end(), ' ', '_');
    const auto parts = tokens(body.substr(colon + 1));
    std::size_t i = 0;
    RecordEntry entry;
    // The first token is the rack unless it starts like a pass, an exchange, a special move in
    // parentheses, or a position.
    if (!parts.empty() && parts[0].front() != '-' && parts[0].front() != '(' && !looksLikePosition(parts[0])) {
        const auto rack = tileText(parts[0]);
        if (!rack)
            return fail(GcgProblem::BadRack, line.number, parts[0]);
        if (static_cast<int>(rack->size()) > kRackTiles)
            return fail(GcgProblem::RackTooLong, line.number, parts[0]);
        entry.rack = *rack;
        i = 1;
    }
    if (i >= parts.size())
        return fail(GcgProblem::Truncated, line.number);
    const std::string_view move = parts[i++];
    const std::string moveKey = upper(move);
    int ourPoints = 0;
    bool ourFromFile = false;  // the file's points stand for ours
    std::optional<std::size_t> withdrawn;
    enum class Rack { Kept, LessTiles } rackAfter = Rack::Kept;
    // The player is known before the move is read, so that a withdrawal can search for that
    // player's own plays.
    entry.player = playerFor(nick);
    if (move == "-") {
        entry.kind = MoveKind::Pass;
    } else if (move == "--") {
        // Walks back through this player's entries. Each withdrawal already made counts one play
        // already taken back. For example, after play A, play B and a "--" that took B, a new "--"
        // first sees that "--" (pending becomes 1), then B (pending drops to 0), then A, which it
        // takes.
        entry.kind = MoveKind::WithdrawnPhony;
        int pending = 0;
        const auto& entries = game_.record.entries();
        for (std::size_t k = entries.size(); k-- > 0;) {
            if (entries[k].player != entry.player)
                continue;
            if (entries[k].kind == MoveKind::WithdrawnPhony)
                ++pending;
            if (entries[k].kind == MoveKind::Play && pending-- == 0) {
                withdrawn = k;
                break;
            }
        }
        if (!withdrawn)
            return fail(GcgProblem::NothingToWithdraw, line.number);
    } else if (move.front() == '-') {
        entry.kind = MoveKind::Exchange;
        const std::string_view what = move.substr(1);
        // "-3" gives a count, 1 to 7, and leaves the word empty; "-ABC" names the tiles. "-+3"
        // fails both forms, because a sign is not a digit and not a tile, so it is a bad move.
        if (const auto count = number(what); count && isDigit(what.front())) {
            if (*count < 1 || *count > kRackTiles)
                return fail(GcgProblem::BadMove, line.number, move);
            entry.exchanged = *count;
        } else if (const auto tiles = tileText(what)) {
            if (static_cast<int>(tiles->size()) > kRackTiles)
                return fail(GcgProblem::BadMove, line.number, move);
            entry.word = *tiles;
            entry.exchanged = static_cast<int>(tiles->size());
        } else {
            return fail(GcgProblem::BadMove, line.number, move);
        }
    } else if (moveKey == "(CHALLENGE)") {
        entry.kind = MoveKind::ChallengeBonus;
        ourFromFile = true;
    } else if (moveKey == "(TIME)") {
        entry.kind = MoveKind::TimePenalty;
        ourFromFile = true;
    } else if (move.front() == '(') {
        const auto tiles = move.size() >= 2 && move.back() == ')' ? tileText(move.substr(1, move.size() - 2))
                                                                  : std::nullopt;
        if (!tiles || tiles->empty())
            return fail(GcgProblem::BadMove, line.number, move);
        entry.kind = MoveKind::EndRackPoints;
        entry.word = *tiles;
    } else if (looksLikePosition(move)) {
        if (i >= parts.size())
            return fail(GcgProblem::Truncated, line.number);
        const std::string_view word = parts[i++];
        if (GcgError error = readPlay(line, entry, move, word, ourPoints); error.problem != GcgProblem::None)
            return error;
        rackAfter = Rack::LessTiles;
    } else {
        return fail(GcgProblem::BadMove, line.number, move);
    }
    if (i >= parts.size())
        return fail(GcgProblem::Truncated, line.number);
    // No move scores ten thousand points; the bound keeps every total far from overflowing.
    const auto points = number(parts[i], 4);
    if (!points)
        return fail(GcgProblem::BadPoints, line.number, parts[i]);
    ++i;
    std::optional<int> fileTotal;
    // A total that is not a number is left empty, as if there were none.
    if (i < parts.size())
        fileTotal = number(parts[i]);  // anything else after the points is a comment

    // A withdrawal takes the play's word and place and empties the squares that play laid. Its
    // points are minus the play's own points. They are read from checks at the play's index, which
    // matches the record index because each added entry pushes exactly one check.
    if (withdrawn) {
        const RecordEntry& play = game_.record.entries()[*withdrawn];
        entry.word = play.word;
        entry.x = play.x;
        entry.y = play.y;
        entry.direction = play.direction;
        const int dx = play.direction == 'H' ? 1 : 0;
        const int dy = play.direction == 'H' ? 0 : 1;
        for (std::size_t k = 0; k < play.word.size(); ++k) {
            if (!play.wasOnBoard(k))
                board_.vide_case(play.x + dx * static_cast<int>(k), play.y + dy * static_cast<int>(k));
        }
        ourPoints = -game_.checks[*withdrawn].ourPoints;
    }
    // For a rack worth 11: file points of -11 give -11, 22 give 22, 11 give 11, and 15 give 11,
    // which the check then shows as a disagreement.
    if (entry.kind == MoveKind::EndRackPoints) {
        const int value = rackValue(entry.word);
        ourPoints = *points < 0 ? -value : (*points == 2 * value ? 2 * value : value);
    }
    if (ourFromFile)
        ourPoints = *points;

    // The entry keeps the file's points. The check keeps those points, our own, the file's total
    // if any, and the record's total for the kept entry.
    entry.points = *points;
    const RecordEntry& kept = game_.record.add(std::move(entry));
    game_.checks.push_back(GcgMoveCheck{line.number, *points, ourPoints, fileTotal, kept.total});
    // The board after this move: with a play's tiles, or without the tiles of a withdrawn play.
    game_.boards.push_back(board_);
    // For a play, each tile laid leaves the rack once, a blank as '?', when the rack holds it;
    // other moves leave the rack as the file gave it.
    std::string left = kept.rack;
    if (rackAfter == Rack::LessTiles) {
        for (std::size_t k = 0; k < kept.word.size(); ++k) {
            if (kept.wasOnBoard(k))
                continue;
            const char c = kept.word[k];
            const char tile = c >= 'a' && c <= 'z' ? '?' : c;
            if (const auto at = left.find(tile); at != std::string::npos)
                left.erase(at, 1);
        }
    }
    game_.racksLeft.push_back(rackText(left));
    // A move ends any note, so later bare lines are ignored until the next #note.
    inNote_ = false;
    return {};
}

GcgError Replay::run(const std::vector<Line>& lines)
{
    for (const Line& line : lines) {
        const auto bad = std::find_if(line.text.begin(), line.text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && c != '\t') || u == 0x7F;
        });
        if (bad != line.text.end())
            return fail(GcgProblem::BinaryData, line.number);
        if (line.text.size() > kLineLimit)
            return fail(GcgProblem::LineTooLong, line.number);
    }
    // The players first: a move may come before the pragma that names its player.
    for (const Line& line : lines) {
        const std::string_view text = trim(line.text);
        // At least one character must follow "#player"; the name up to the first space is then
        // compared in capitals, and only a number may follow "PLAYER".
        if (text.size() > 7 && text.front() == '#' && startsWithNoCase(text.substr(1), "player")) {
            std::size_t end = 1;
            while (end < text.size() && !isSpace(text[end]))
                ++end;
            const std::string name = upper(text.substr(1, end - 1));
            if (name.size() > 6 && std::all_of(name.begin() + 6, name.end(), isDigit))
                readPlayer(name, text.substr(end));
        }
    }
    for (const Line& line : lines) {
        const std::string_view text = trim(line.text);
        if (text.empty())
            continue;
        if (text.front() == '#') {
            readPragma(line, text.substr(1));
        } else if (text.front() == '>') {
            // The record never grows past kMoveLimit entries: the next move line is refused.
            if (game_.record.size() == kMoveLimit)
                return fail(GcgProblem::TooManyMoves, line.number);
            if (GcgError error = readMove(line, text.substr(1)); error.problem != GcgProblem::None)
                return error;
        } else if (inNote_) {
            addNote(text);
        }
    }
    if (game_.record.empty() && game_.record.players.empty())
        return fail(GcgProblem::NoGame, 0);
    nameEveryPlayer();
    return {};
}

// Each slot's default nick is "player" followed by its number from 1, with '_' added while another
// player already has it. For example, an empty first slot beside a second player named "player1"
// gets "player1_".
void Replay::nameEveryPlayer()
{
    auto& players = game_.record.players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].nick.empty()) {
            std::string nick = "player" + std::to_string(i + 1);
            while (game_.record.findPlayer(nick) >= 0)
                nick += '_';
            players[i].nick = nick;
        }
        if (players[i].name.empty())
            players[i].name = players[i].nick;
    }
}

}  // namespace

// One fixed English text per problem, and an empty text for None or any value the switch does not
// name.
const char* gcgProblemText(GcgProblem problem)
{
    switch (problem) {
    case GcgProblem::None:
        return "";
    case GcgProblem::FileMissing:
        return "the file does not exist";
    case GcgProblem::FileNotRegular:
        return "the file is not a regular file";
    case GcgProblem::FileTooLarge:
        return "the file is too large for a game (at most 1 MiB)";
    case GcgProblem::FileUnreadable:
        return "the file cannot be read";
    case GcgProblem::BinaryData:
        return "the line holds binary data, not text";
    case GcgProblem::LineTooLong:
        return "the line is too long (at most 16384 characters)";
    case GcgProblem::NoGame:
        return "the file names no player and holds no move: it is not a GCG game";
    case GcgProblem::NoPlayer:
        return "the move line does not start with the player's name and a colon";
    case GcgProblem::Truncated:
        return "the move line stops before its points";
    case GcgProblem::BadMove:
        return "the move is none of a play, a pass, an exchange, \"--\", (challenge), (time) or (RACK)";
    case GcgProblem::BadRack:
        return "a rack holds letters and '?' only";
    case GcgProblem::RackTooLong:
        return "a rack holds at most 7 tiles";
    case GcgProblem::BadPosition:
        return "the position is not a row number and a column letter (8D across, D8 down)";
    case GcgProblem::PositionOffBoard:
        return "the position is off the board (rows 1 to 15, columns A to O)";
    case GcgProblem::BadWord:
        return "the word holds something else than letters, '.' and letters in parentheses";
    case GcgProblem::WordOffBoard:
        return "the word runs past the edge of the board";
    case GcgProblem::NothingThere:
        return "the word counts on a tile where the board has none";
    case GcgProblem::Overlap:
        return "the word covers a square that holds another letter";
    case GcgProblem::NoTileLaid:
        return "the play lays no tile";
    case GcgProblem::TooManyTiles:
        return "the play lays more than 7 tiles";
    case GcgProblem::BadPoints:
        return "the points are not a whole number";
    case GcgProblem::NothingToWithdraw:
        return "\"--\" takes back a play, but this player has none to take back";
    case GcgProblem::TooManyMoves:
        return "the game has more than 500 moves";
    }
    return "";
}

std::string GcgError::text() const
{
    std::string out;
    if (line > 0)
        out = "line " + std::to_string(line) + ": ";
    out += gcgProblemText(problem);
    if (!detail.empty()) {
        out += line > 0 ? " ('" + detail + "')" : ": " + detail;
    }
    return out;
}

// True when every move's points and total agree, and so also for a game with no move.
bool GcgGame::allAgree() const
{
    return std::all_of(checks.begin(), checks.end(),
                       [](const GcgMoveCheck& c) { return c.pointsAgree() && c.totalAgrees(); });
}

// The trimmed name, in capitals, is matched by its prefix: "Collins" gives "SOW", "twl" gives
// "TWL", and "ods" gives "ODS". A name matching no prefix gives an empty string.
std::string dicorefForLexicon(std::string_view lexicon)
{
    const std::string name = upper(trim(lexicon));
    for (const char* prefix : {"CSW", "SOW", "COLLINS"}) {
        if (name.rfind(prefix, 0) == 0)
            return "SOW";
    }
    for (const char* prefix : {"TWL", "NWL", "OTCWL", "OWL"}) {
        if (name.rfind(prefix, 0) == 0)
            return "TWL";
    }
    for (const char* prefix : {"ODS", "FRA"}) {
        if (name.rfind(prefix, 0) == 0)
            return "ODS";
    }
    return {};
}

// Builds the whole game, or only an error. Any exception, such as a failed allocation, becomes
// FileUnreadable with no game.
GcgReadResult readGcg(std::string_view bytes, const std::string& dicoref)
{
    GcgReadResult result;
    try {
        const std::string text = decode(bytes);
        const std::vector<Line> lines = splitLines(text);
        GcgGame game;
        // The list is known before the first move is scored: #lexicon may stand anywhere.
        std::string lexicon;
        // Each "#lexicon" line overwrites the last, so the last one wins. The name must be
        // followed by a space, a tab or the end of the line, so "#lexicons" does not match.
        for (const Line& line : lines) {
            const std::string_view t = trim(line.text);
            if (startsWithNoCase(t, "#lexicon") && (t.size() == 8 || isSpace(t[8])))
                lexicon = std::string(trim(t.substr(8)));
        }
        // A list given by the caller wins over the file's #lexicon; with neither, "SOW" is used.
        // Only "ODS" makes the game French.
        game.dicoref = !dicoref.empty() ? dicoref : dicorefForLexicon(lexicon);
        if (game.dicoref.empty())
            game.dicoref = "SOW";
        game.language = game.dicoref == "ODS" ? Language::French : Language::English;
        Replay replay(game);
        result.error = replay.run(lines);
        // The game is moved into the result only when the replay ended without a problem.
        if (result.error.problem == GcgProblem::None)
            result.game = std::move(game);
    } catch (...) {
        result.game.reset();
        result.error = GcgError{GcgProblem::FileUnreadable, 0, "out of memory"};
    }
    return result;
}

GcgReadResult loadGcg(const std::filesystem::path& file, const std::string& dicoref)
{
    // The read is bounded by kGcgByteLimit; a failed read keeps its message as the error's detail.
    const FileContents contents = readFileCarefully(file, kGcgByteLimit);
    if (!contents.ok()) {
        GcgReadResult result;
        GcgProblem problem = GcgProblem::FileUnreadable;
        switch (contents.failure) {
        case ReadFailure::Missing:
            problem = GcgProblem::FileMissing;
            break;
        case ReadFailure::NotRegularFile:
            problem = GcgProblem::FileNotRegular;
            break;
        case ReadFailure::TooLarge:
            problem = GcgProblem::FileTooLarge;
            break;
        case ReadFailure::Unreadable:
        // An unreadable file keeps FileUnreadable, as does a failure reported as None.
        case ReadFailure::None:
            break;
        }
        result.error = GcgError{problem, 0, contents.message};
        return result;
    }
    return readGcg(contents.bytes, dicoref);
}

// Builds one GameState per move. Each has the board after move k, the record cut to its first k +
// 1 entries, and the rack left after that move (empty when none was kept). Each also has the
// remaining letters counted again from that board and the bag of `before` unchanged. The count is
// the shorter of the boards and the record.
std::vector<GameState> importSteps(const GcgGame& game, const GameState& before, Language language)
{
    std::vector<GameState> steps;
    const std::size_t count = std::min(game.boards.size(), game.record.size());
    steps.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        GameState state;
        state.board = game.boards[k];
        state.record = game.record;
        state.record.truncate(k + 1);
        state.rack = k < game.racksLeft.size() ? game.racksLeft[k] : std::string();
        RemainingLetters remaining(language);
        for (int y = 1; y <= kSize; ++y) {
            for (int x = 1; x <= kSize; ++x) {
                // Each tile on the board is taken from the language's letters, a blank as '?'
                // rather than as the letter it stands for.
                if (!state.board.isEmpty(x, y))
                    remaining.retire_restante(state.board.isBlank(x, y) ? '?' : state.board.letter(x, y));
            }
        }
        state.remaining = remaining.letters();
        state.bag = before.bag;
        steps.push_back(std::move(state));
    }
    return steps;
}

}  // namespace motrane
