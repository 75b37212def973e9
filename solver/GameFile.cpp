#include "solver/GameFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "lexicon/AtomicFile.h"
#include "lexicon/FileReader.h"
#include "lexicon/TileSets.h"
#include "solver/GameSession.h"
#include "solver/SavedGame.h"

namespace motrane {

namespace {

constexpr std::string_view kHeader = "Motrane game 1";
constexpr int kSize = Board::kSize;
// Each square takes two characters in a board line.
constexpr int kBoardLineLength = 2 * kSize;

struct KindName {
    MoveKind kind;
    std::string_view name;
};
// Used in both directions, so each kind and each name must appear once for a written file to read
// back the same.
constexpr std::array<KindName, 7> kKinds{{{MoveKind::Play, "play"},
                                          {MoveKind::Pass, "pass"},
                                          {MoveKind::Exchange, "exchange"},
                                          {MoveKind::WithdrawnPhony, "withdrawn"},
                                          {MoveKind::ChallengeBonus, "challenge"},
                                          {MoveKind::EndRackPoints, "endrack"},
                                          {MoveKind::TimePenalty, "time"}}};

// A kind missing from the table is written as "pass".
std::string_view kindName(MoveKind kind)
{
    for (const KindName& k : kKinds) {
        if (k.kind == kind)
            return k.name;
    }
    return "pass";
}

// An unknown name gives nullopt, which `read` reports as a bad "kind" field.
std::optional<MoveKind> kindNamed(std::string_view name)
{
    for (const KindName& k : kKinds) {
        if (k.name == name)
            return k.kind;
    }
    return std::nullopt;
}

// Escapes tabs, line ends and backslashes so free text can never split a field or a line;
// `unescaped` undoes it exactly.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Refuses a lone trailing backslash or any escape other than the four written, e.g. "a\tb" gives
// a, tab, b while "a\" and "a\x" give nullopt.
std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// Keeps empty fields and always returns at least one, e.g. "a<tab><tab>b" gives {"a", "", "b"};
// this is why `f.front()` in `read` is always valid.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        out.push_back(line.substr(start, tab - start));
    out.push_back(line.substr(start));
    return out;
}

// The whole text must be the number: "12x", an empty text and a value out of the type's range
// (e.g. "70000" for uint16_t) give nullopt.
template <typename Number>
std::optional<Number> number(std::string_view text)
{
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// ASCII letters only; any other byte is neither.
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(char c) { return c >= 'a' && c <= 'z'; }

// A record's rack: capitals and '?', at most seven tiles and two blanks.
bool goodRack(std::string_view rack)
{
    // An empty rack passes; lower-case letters do not.
    if (rack.size() > 7 || std::count(rack.begin(), rack.end(), '?') > 2)
        return false;
    return std::all_of(rack.begin(), rack.end(), [](char c) { return isCapital(c) || c == '?'; });
}

// "H4" across (row letter, column number), "4H" down.
std::optional<std::array<int, 3>> square(std::string_view text)
{
    // Accepts "H4", "H15", "4H" and "15H" shapes only.
    if (text.size() < 2 || text.size() > 3)
        return std::nullopt;
    // A leading capital means across. Traces: "H4" gives {4, 8, 'H'} and "4H" gives {4, 8, 'V'},
    // always {column, row from 1, direction}.
    const bool across = isCapital(text.front());
    const char row = across ? text.front() : text.back();
    const std::string_view column = across ? text.substr(1) : text.substr(0, text.size() - 1);
    const auto x = number<int>(column);
    if (!x || *x < 1 || *x > kSize || row < 'A' || row >= 'A' + kSize)
        return std::nullopt;
    return std::array<int, 3>{*x, row - 'A' + 1, across ? 'H' : 'V'};
}

// Tracks the current line so that `return r.refuse(...)` both fills `error` and ends `read`. The
// default `at` means the current line; 0 means no single line.
struct Reader {
    GameFileError& error;
    std::size_t line = 0;

    std::nullopt_t refuse(GameFileProblem problem, std::string detail = {}, std::size_t at = SIZE_MAX)
    {
        error = GameFileError{problem, at == SIZE_MAX ? line : at, std::move(detail)};
        return std::nullopt;
    }
};

}  // namespace

// The reader's file failures return their detail as is, without any line prefix; the other
// problems get "line L: " unless the line is 0.
std::string GameFileError::text() const
{
    std::string what;
    switch (problem) {
    case GameFileProblem::None: return {};
    case GameFileProblem::FileMissing:
    case GameFileProblem::FileNotRegular:
    case GameFileProblem::FileTooLarge:
    case GameFileProblem::FileUnreadable: return detail;
    case GameFileProblem::NotGameFile: what = "this is not a Motrane game file"; break;
    case GameFileProblem::BadList: what = "the word list must be ODS, SOW or TWL"; break;
    case GameFileProblem::UnknownLine: what = "a game file has no line '" + detail + "'"; break;
    case GameFileProblem::Repeated: what = "the part '" + detail + "' comes twice"; break;
    case GameFileProblem::Missing: what = "the part '" + detail + "' is missing"; break;
    case GameFileProblem::BadBoard: what = "the board line is wrong: " + detail; break;
    case GameFileProblem::BadRack: what = "the rack holds up to seven letters and two '?'"; break;
    case GameFileProblem::BadBag: what = "the bag holds '" + detail + "', no tile of the set or one already there"; break;
    case GameFileProblem::BadPlayer: what = "a player is a nick and a name"; break;
    case GameFileProblem::BadMove: what = "the move's " + detail + " is wrong"; break;
    case GameFileProblem::TotalsDiffer: what = "the turn or the total does not follow from the moves before"; break;
    case GameFileProblem::BadTurn: what = "whose turn it is does not follow from the last move"; break;
    }
    return line == 0 ? what : "line " + std::to_string(line) + ": " + what;
}

// Writes every part `read` requires, in the order the format shows, so the output of `text` always
// passes the part checks of `read`.
std::string GameFile::text(const GameState& game, std::string_view list)
{
    std::string out(kHeader);
    out += "\nlist\t";
    out += list;
    out += '\n';
    const std::string board = SavedGame::affiche_memo(game.board);
    for (int y = 0; y < kSize; ++y) {
        out += "board\t";
        // Takes each row from `affiche_memo`'s text at a stride of the line length plus two, the
        // two characters that end each line there; `read` puts "\r\n" back before parsing.
        out += board.substr(static_cast<std::size_t>(y) * (kBoardLineLength + 2), kBoardLineLength);
        out += '\n';
    }
    // An empty bag writes "bag" with an empty field, which `read` accepts as an empty bag.
    out += "rack\t" + recordRack(game.rack) + "\nbag\t";
    for (std::size_t i = 0; i < game.bag.size(); ++i)
        out += (i ? " " : "") + game.bag[i];
    out += '\n';
    const GameRecord& record = game.record;
    // Written only when set; on reading, the field stays empty when the line is absent.
    if (!record.lexicon.empty())
        out += "lexicon\t" + escaped(record.lexicon) + '\n';
    for (const auto& [name, value] : record.pragmas)
        out += "pragma\t" + escaped(name) + '\t' + escaped(value) + '\n';
    for (const Player& player : record.players)
        out += "player\t" + escaped(player.nick) + '\t' + escaped(player.name) + '\n';
    // Writes exactly twelve fields, as `read` demands; players count from 1 in the file. The rack
    // and square are not escaped, since they hold only capitals, '?' and digits.
    for (const RecordEntry& e : record.entries()) {
        out += "move\t" + std::to_string(e.turn) + '\t' + std::to_string(e.player + 1) + '\t';
        out += kindName(e.kind);
        out += '\t' + e.rack + '\t' + escaped(e.word) + '\t' + e.position() + '\t' + std::to_string(e.exchanged) +
               '\t' + std::to_string(e.through) + '\t' + std::to_string(e.points) + '\t' + std::to_string(e.total) +
               '\t' + escaped(e.note) + '\n';
    }
    // Derived from the record, so it always agrees with the BadTurn check in `read`.
    out += "turn\t" + std::to_string(record.nextPlayer() + 1) + '\n';
    return out;
}

std::optional<SavedSession> GameFile::read(std::string_view text, GameFileError& error)
{
    Reader r{error};
    std::vector<std::string_view> lines;
    // A final line end adds no empty line; a CR before each LF is dropped, so CRLF files read the
    // same.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    r.line = 1;
    if (lines.empty() || lines.front() != kHeader)
        return r.refuse(GameFileProblem::NotGameFile);

    SavedSession saved;
    GameState& game = saved.game;
    GameRecord& record = game.record;
    std::string boardText;
    int boardLines = 0;
    bool seenRack = false;
    bool seenBag = false;
    std::optional<int> turn;
    std::size_t turnLine = 0;
    // Blank lines may stand anywhere, and parts may come in any order, except that player lines
    // must come before moves.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        r.line = i + 1;
        const std::string_view line = lines[i];
        if (line.empty())
            continue;
        const std::vector<std::string_view> f = fields(line);
        const std::string_view kind = f.front();
        if (kind == "list") {
            // An empty list string means "not seen yet".
            if (!saved.list.empty())
                return r.refuse(GameFileProblem::Repeated, "list");
            if (f.size() != 2 || (f[1] != "ODS" && f[1] != "SOW" && f[1] != "TWL"))
                return r.refuse(GameFileProblem::BadList);
            saved.list = f[1];
        } else if (kind == "board") {
            // Board lines need not be contiguous; they are taken in the order met, and a sixteenth
            // is refused.
            if (boardLines == kSize)
                return r.refuse(GameFileProblem::Repeated, "board");
            if (f.size() != 2 || f[1].size() != kBoardLineLength)
                return r.refuse(GameFileProblem::BadBoard, "a board line has 30 characters");
            boardText += std::string(f[1]) + "\r\n";
            ++boardLines;
        } else if (kind == "rack") {
            if (seenRack)
                return r.refuse(GameFileProblem::Repeated, "rack");
            if (f.size() != 2 || !goodRack(f[1]))
                return r.refuse(GameFileProblem::BadRack);
            game.rack = rackText(f[1]);
            seenRack = true;
        } else if (kind == "bag") {
            if (seenBag)
                return r.refuse(GameFileProblem::Repeated, "bag");
            if (f.size() != 2)
                return r.refuse(GameFileProblem::BadBag);
            // Splits on single spaces. Two spaces in a row give an empty name, which is checked
            // against the set with the others after the loop.
            std::string_view names = f[1];
            while (!names.empty()) {
                const std::size_t space = names.find(' ');
                game.bag.emplace_back(names.substr(0, space));
                names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
            }
            seenBag = true;
        } else if (kind == "lexicon") {
            // A later lexicon line replaces an earlier one.
            const auto value = f.size() == 2 ? unescaped(f[1]) : std::nullopt;
            if (!value)
                return r.refuse(GameFileProblem::UnknownLine, "lexicon");
            record.lexicon = *value;
        } else if (kind == "pragma") {
            const auto name = f.size() == 3 ? unescaped(f[1]) : std::nullopt;
            const auto value = f.size() == 3 ? unescaped(f[2]) : std::nullopt;
            if (!name || !value || name->empty())
                return r.refuse(GameFileProblem::UnknownLine, "pragma");
            record.pragmas.emplace_back(*name, *value);
        } else if (kind == "player") {
            const auto nick = f.size() == 3 ? unescaped(f[1]) : std::nullopt;
            const auto name = f.size() == 3 ? unescaped(f[2]) : std::nullopt;
            // Refused once the record has any entry, so all players come first and the player
            // range check of each move line is meaningful.
            if (!nick || !name || nick->empty() || !record.empty())
                return r.refuse(GameFileProblem::BadPlayer);
            record.players.push_back({*nick, *name});
        } else if (kind == "move") {
            if (f.size() != 12)
                return r.refuse(GameFileProblem::BadMove, "number of fields");
            RecordEntry e;
            const auto turnNumber = number<int>(f[1]);
            const auto player = number<int>(f[2]);
            const auto moveKind = kindNamed(f[3]);
            const auto word = unescaped(f[5]);
            const auto exchanged = number<int>(f[7]);
            const auto through = number<std::uint16_t>(f[8]);
            const auto points = number<int>(f[9]);
            const auto total = number<int>(f[10]);
            const auto note = unescaped(f[11]);
            // The checks run in field order, so the first bad field is the one reported.
            if (!turnNumber)
                return r.refuse(GameFileProblem::BadMove, "turn");
            if (!player || *player < 1 || *player > static_cast<int>(record.players.size()))
                return r.refuse(GameFileProblem::BadMove, "player");
            if (!moveKind)
                return r.refuse(GameFileProblem::BadMove, "kind");
            if (!goodRack(f[4]))
                return r.refuse(GameFileProblem::BadMove, "rack");
            if (!word)
                return r.refuse(GameFileProblem::BadMove, "word");
            if (!exchanged || *exchanged < 0 || *exchanged > 7)
                return r.refuse(GameFileProblem::BadMove, "exchange");
            if (!through)
                return r.refuse(GameFileProblem::BadMove, "squares already filled");
            // Points are bounded to ±100000. The total only has to parse, since the recomputed
            // total is compared with it below.
            if (!points || !total || *points < -100000 || *points > 100000)
                return r.refuse(GameFileProblem::BadMove, "points");
            if (!note)
                return r.refuse(GameFileProblem::BadMove, "note");
            e.player = *player - 1;
            e.kind = *moveKind;
            e.rack = f[4];
            e.word = *word;
            e.exchanged = *exchanged;
            e.through = *through;
            e.points = *points;
            e.note = *note;
            // Only plays and withdrawn phonies lie on the board and carry a square; for every
            // other kind the square field must be empty.
            const bool placed = e.kind == MoveKind::Play || e.kind == MoveKind::WithdrawnPhony;
            if (placed) {
                const auto at = square(f[6]);
                const bool letters = std::all_of(e.word.begin(), e.word.end(),
                                                 [](char c) { return isCapital(c) || isSmall(c); });
                if (!at)
                    return r.refuse(GameFileProblem::BadMove, "square");
                e.x = (*at)[0];
                e.y = (*at)[1];
                e.direction = static_cast<char>((*at)[2]);
                // The last square the word reaches along its direction, e.g. "H4" across with a
                // 5-letter word gives 4 + 5 - 1 = 8, refused only past the board's edge.
                const int last = (e.direction == 'H' ? e.x : e.y) + static_cast<int>(e.word.size()) - 1;
                if (e.word.size() < 2 || !letters || last > kSize)
                    return r.refuse(GameFileProblem::BadMove, "word");
            } else if (!f[6].empty()) {
                return r.refuse(GameFileProblem::BadMove, "square");
            }
            // `add` sets the entry's turn and total itself; the file's values are only checked
            // against them.
            const RecordEntry& kept = record.add(std::move(e));
            if (kept.turn != *turnNumber || kept.total != *total)
                return r.refuse(GameFileProblem::TotalsDiffer);
        } else if (kind == "turn") {
            if (turn)
                return r.refuse(GameFileProblem::Repeated, "turn");
            const auto player = f.size() == 2 ? number<int>(f[1]) : std::nullopt;
            if (!player)
                return r.refuse(GameFileProblem::BadTurn);
            // Stored from 0, unchecked here; it is compared with the record's next player once
            // every move is in.
            turn = *player - 1;
            turnLine = r.line;
        } else {
            return r.refuse(GameFileProblem::UnknownLine, std::string(kind));
        }
    }

    const char* missing = saved.list.empty() ? "list"
                          : boardLines < kSize ? "board"
                          : !seenRack ? "rack"
                          : !seenBag ? "bag"
                          : !turn ? "turn"
                                  : nullptr;
    if (missing)
        return r.refuse(GameFileProblem::Missing, missing, 0);
    if (*turn != record.nextPlayer())
        return r.refuse(GameFileProblem::BadTurn, {}, turnLine);

    SavedGameError boardError;
    // Parsed only now, when all board lines are gathered; the error line of `SavedGame::read` is
    // mapped back to the file.
    const auto board = SavedGame::read(boardText, boardError);
    if (!board) {
        // The board's lines follow the header and the list line.
        return r.refuse(GameFileProblem::BadBoard, boardError.message,
                        static_cast<std::size_t>(boardError.line) + 2);
    }
    game.board = *board;
    const Language language = listLanguage(saved.list);
    const std::vector<std::string> set = tileNames(language);
    for (std::size_t i = 0; i < game.bag.size(); ++i) {
        const std::string& name = game.bag[i];
        const bool known = std::find(set.begin(), set.end(), name) != set.end();
        // A name is a duplicate if it already appears earlier in the bag, e.g. "A01 A01" is
        // refused at the second with detail "A01".
        if (!known || std::find(game.bag.begin(), game.bag.begin() + static_cast<std::ptrdiff_t>(i), name) !=
                          game.bag.begin() + static_cast<std::ptrdiff_t>(i))
            return r.refuse(GameFileProblem::BadBag, name, 0);
    }
    // The remaining letters are never stored in the file; they are counted from the board each
    // time.
    game.remaining = remainingLetters(game.board, language);
    return saved;
}

std::optional<SavedSession> GameFile::load(const std::filesystem::path& file, GameFileError& error)
{
    const FileContents contents = readFileCarefully(file, kGcgByteLimit);
    if (!contents.ok()) {
        GameFileProblem problem = GameFileProblem::FileUnreadable;
        switch (contents.failure) {
        case ReadFailure::Missing: problem = GameFileProblem::FileMissing; break;
        case ReadFailure::NotRegularFile: problem = GameFileProblem::FileNotRegular; break;
        case ReadFailure::TooLarge: problem = GameFileProblem::FileTooLarge; break;
        // Any other failure stays FileUnreadable. The reader's message becomes the detail, which
        // `GameFileError::text` shows unchanged.
        default: break;
        }
        error = GameFileError{problem, 0, contents.message};
        return std::nullopt;
    }
    return read(contents.bytes, error);
}

bool GameFile::save(const std::filesystem::path& file, const GameState& game, std::string_view list,
                    std::string& error)
{
    // The whole text is built before anything is written.
    return writeFileAtomically(file, text(game, list), error);
}

}  // namespace motrane
