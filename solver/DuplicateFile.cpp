/*
 * Converts a duplicate game to and from a line-based text form, and plays a saved game again to
 * check it. Saving goes through fromGame, which keeps the answered turns and the summary, then
 * text, and writes the result to the file atomically. Loading goes through load, which reads the
 * file with a size limit, then read, which checks the header, list and seed lines, parses each
 * numbered answer with parseProposal and then the summary. replay feeds the answers to a fresh
 * DuplicateGame and compares the summaries. Each operation has two overloads: one fills a
 * DuplicateFileProblem with a code, line and detail, and the other turns that into English through
 * englishText.
 */
#include "solver/DuplicateFile.h"

#include <charconv>

#include "lexicon/AtomicFile.h"
#include "lexicon/FileReader.h"
#include "solver/MoveSearch.h"

namespace motrane {

namespace {

// read compares the whole first line, after dropping a trailing CR, with this text, so changing it
// makes every file written before refused as NotDuplicateFile.
constexpr std::string_view kHeader = "Motrane duplicate game 1";

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Splits on runs of spaces and tabs and drops empty tokens, so " ZEBRE  H 4 H " gives four tokens;
// text of only spaces gives an empty vector.
std::vector<std::string_view> tokens(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Unlike tokens, this splits on each single tab and keeps empty fields: "a\t\tb" gives three
// fields, and a line without a tab gives one field. The result therefore always has at least one
// element, which read relies on when it looks at f[0].
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        out.push_back(line.substr(start, tab - start));
    out.push_back(line.substr(start));
    return out;
}

// The whole text must be one number of type Number. Empty text, a value out of range and trailing
// characters all give nullopt, so "12x" is refused. std::from_chars takes no leading '+' or
// spaces, and takes '-' only for signed types.
template <typename Number>
std::optional<Number> number(std::string_view text)
{
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// ASCII-only upper-casing; every other byte passes through unchanged.
char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The row letter comes from y (1 gives 'A') and the column is x in decimal, so square(8, 8) gives
// "H8".
std::string square(int x, int y)
{
    std::string text(1, static_cast<char>('A' + y - 1));
    text += std::to_string(x);
    return text;
}

// "H8=A": row letter, column, "=", then the letter (lower case for a blank, "?" a blank with none).
std::optional<ProposedTile> parseTile(std::string_view token)
{
    // The '=' must follow a row letter and at least one column digit, and exactly one character
    // must follow it: "H8=A" has eq 2 and size 4, while "H8=AB" and "8=A" are refused.
    const auto eq = token.find('=');
    if (eq == std::string_view::npos || eq < 2 || eq + 2 != token.size())
        return std::nullopt;
    const char row = capital(token[0]);
    const auto column = number<int>(token.substr(1, eq - 1));
    // Rows A to Z and columns 1 to 99 are accepted here, a wider range than the A–O and 1–15 that
    // written moves accept.
    if (row < 'A' || row > 'Z' || !column || *column < 1 || *column > 99)
        return std::nullopt;
    const char c = token[eq + 1];
    // "H8==" is refused. Any other character after the '=' is kept as the letter as it stands,
    // with blank false.
    if (c == '=')
        return std::nullopt;
    // The column becomes x and the row index becomes y: "B3=c" gives x 3, y 2, letter 'C', blank
    // true, and "B3=?" gives letter 0, blank true.
    ProposedTile tile{*column, row - 'A' + 1, c, false};
    if (c >= 'a' && c <= 'z') {
        tile.letter = capital(c);
        tile.blank = true;
    } else if (c == '?') {
        tile.letter = 0;
        tile.blank = true;
    }
    return tile;
}

std::string tileText(const ProposedTile& tile)
{
    // Reverses parseTile's letter rules. A blank is written in lower case, or as '?' when its
    // letter is outside A–Z. A non-blank letter that is a control character, a space, '=' or above
    // '~' is written as '?', so the token stays one printable character after the '='.
    char c = tile.letter;
    if (tile.blank)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : '?';
    else if (c <= ' ' || c == '=' || c > '~')
        c = '?';
    std::string text = square(tile.x, tile.y);
    text += '=';
    text += c;
    return text;
}

std::nullopt_t refuse(DuplicateFileProblem& problem, DuplicateProblem code, std::size_t line = 0,
                      std::string_view detail = {})
{
    problem = DuplicateFileProblem{code, line, std::string(detail)};
    return std::nullopt;
}

DuplicateProblem readProblem(ReadFailure failure)
{
    // Both None and Unreadable, and any value not listed, map to FileUnreadable.
    switch (failure) {
    case ReadFailure::Missing:
        return DuplicateProblem::FileMissing;
    case ReadFailure::NotRegularFile:
        return DuplicateProblem::FileNotRegular;
    case ReadFailure::TooLarge:
        return DuplicateProblem::FileTooLarge;
    case ReadFailure::None:
    case ReadFailure::Unreadable:
        break;
    }
    return DuplicateProblem::FileUnreadable;
}

std::string reasonText(const DuplicateFileProblem& p)
{
    // Gives the reason without the "line N: " prefix. For the file-reading codes, the reader's own
    // message kept in detail is passed on unchanged.
    switch (p.code) {
    case DuplicateProblem::None:
        return {};
    case DuplicateProblem::FileMissing:
    case DuplicateProblem::FileNotRegular:
    case DuplicateProblem::FileTooLarge:
    case DuplicateProblem::FileUnreadable:
        return p.detail;
    case DuplicateProblem::NotDuplicateFile:
        return "not a Motrane duplicate game (the first line is not \"" + std::string(kHeader) + "\")";
    case DuplicateProblem::BadList:
        return "expected list<TAB>ODS, SOW or TWL";
    case DuplicateProblem::BadSeed:
        return "expected seed<TAB>the game number";
    case DuplicateProblem::BadTurnLine:
        return "expected turn " + p.detail + "<TAB>its answer, or the summary";
    case DuplicateProblem::NoMove:
        return "no move: write - for a pass";
    case DuplicateProblem::BadTile:
        return "'" + p.detail + "' is not a square and a letter such as H8=A";
    case DuplicateProblem::BadMoveForm:
        return "expected WORD ROW COL DIR (such as ZEBRE H 4 H) or - for a pass";
    case DuplicateProblem::BadRow:
        return "the row '" + p.detail + "' is not a letter from A to O";
    case DuplicateProblem::BadColumn:
        return "the column '" + p.detail + "' is not a number from 1 to 15";
    case DuplicateProblem::BadDirection:
        return "the direction '" + p.detail + "' is neither H (across) nor V (down)";
    case DuplicateProblem::SummaryMissing:
        return "the summary line is missing";
    case DuplicateProblem::BadSummary:
        return "expected summary<TAB>TURNS<TAB>PLAYER_TOTAL<TAB>TOP_TOTAL<TAB>TOPS_FOUND";
    case DuplicateProblem::TextAfterSummary:
        return "nothing may follow the summary";
    case DuplicateProblem::UnknownList:
        return "unknown word list '" + p.detail + "'";
    case DuplicateProblem::EndsBeforeTurn:
        return "the game ends before turn " + p.detail + ": was it played with another word list?";
    case DuplicateProblem::EndsOtherwise:
        return "the game does not end as saved: was it played with another word list?";
    }
    return {};
}

}  // namespace

std::string englishText(const DuplicateFileProblem& problem)
{
    if (problem.line == 0)
        return reasonText(problem);
    return "line " + std::to_string(problem.line) + ": " + reasonText(problem);
}

std::string DuplicateFile::proposalText(const DuplicateProposal& proposal)
{
    // A written move gives the word, the row letter from y, the column x and the direction:
    // "ZEBRE", x 4, y 8, 'H' gives "ZEBRE H 4 H". A Tiles proposal with no tiles falls through to
    // "-" like a pass, so the text is never empty and reads back as a pass.
    switch (proposal.kind) {
    case DuplicateProposal::Kind::Pass:
        break;
    case DuplicateProposal::Kind::Written:
        return proposal.word + ' ' + static_cast<char>('A' + proposal.y - 1) + ' ' + std::to_string(proposal.x) + ' ' +
               proposal.direction;
    case DuplicateProposal::Kind::Tiles: {
        std::string text;
        for (const ProposedTile& tile : proposal.tiles) {
            if (!text.empty())
                text += ' ';
            text += tileText(tile);
        }
        if (!text.empty())
            return text;
        break;
    }
    }
    return "-";
}

std::optional<DuplicateProposal> DuplicateFile::parseProposal(std::string_view text, std::string& error)
{
    DuplicateFileProblem problem;
    auto proposal = parseProposal(text, problem);
    if (!proposal)
        error = englishText(problem);
    return proposal;
}

std::optional<DuplicateProposal> DuplicateFile::parseProposal(std::string_view text, DuplicateFileProblem& problem)
{
    const std::vector<std::string_view> parts = tokens(text);
    if (parts.empty()) {
        return refuse(problem, DuplicateProblem::NoMove);
    }
    if (parts.size() == 1 && parts[0] == "-")
        return DuplicateProposal::pass();
    if (parts[0].find('=') != std::string_view::npos) {
        std::vector<ProposedTile> tiles;
        for (std::string_view part : parts) {
            const auto tile = parseTile(part);
            if (!tile)
                return refuse(problem, DuplicateProblem::BadTile, 0, part);
            tiles.push_back(*tile);
        }
        return DuplicateProposal::laid(std::move(tiles));
    }
    if (parts.size() != 4)
        return refuse(problem, DuplicateProblem::BadMoveForm);
    // A row longer than one character, such as "HH", becomes 0 and is refused as BadRow; a
    // lower-case row passes through capital.
    const char row = parts[1].size() == 1 ? capital(parts[1][0]) : 0;
    if (row < 'A' || row > 'O')
        return refuse(problem, DuplicateProblem::BadRow, 0, parts[1]);
    const auto column = number<int>(parts[2]);
    if (!column || *column < 1 || *column > 15)
        return refuse(problem, DuplicateProblem::BadColumn, 0, parts[2]);
    const char direction = parts[3].size() == 1 ? capital(parts[3][0]) : 0;
    if (direction != 'H' && direction != 'V')
        return refuse(problem, DuplicateProblem::BadDirection, 0, parts[3]);
    // The row becomes y (A is 1) and the column x, so "ZEBRE h 4 v" gives written("ZEBRE", 4, 8,
    // 'V').
    return DuplicateProposal::written(std::string(parts[0]), *column, row - 'A' + 1, direction);
}

std::string DuplicateFile::text(const SavedDuplicate& saved)
{
    // Every line, the summary included, ends in LF. Answers are numbered from 1 in order, which is
    // the numbering read insists on.
    std::string text(kHeader);
    text += "\nlist\t" + saved.list + "\nseed\t" + std::to_string(saved.seed) + '\n';
    for (std::size_t i = 0; i < saved.answers.size(); ++i)
        text += std::to_string(i + 1) + '\t' + proposalText(saved.answers[i]) + '\n';
    const DuplicateSummary& s = saved.summary;
    text += "summary\t" + std::to_string(s.turns) + '\t' + std::to_string(s.playerTotal) + '\t' +
            std::to_string(s.topTotal) + '\t' + std::to_string(s.topsFound) + '\n';
    return text;
}

SavedDuplicate DuplicateFile::fromGame(const DuplicateGame& game, std::string_view list)
{
    // Only answered turns are kept, in turn order, so both the turn being played and a NoMove
    // end's final unanswered turn are left out; replay proposes the answers in this same order.
    SavedDuplicate saved;
    saved.list = list;
    saved.seed = game.seed();
    for (const DuplicateTurn& turn : game.turns()) {
        if (turn.answered)
            saved.answers.push_back(turn.proposed);
    }
    saved.summary = game.summary();
    return saved;
}

std::optional<SavedDuplicate> DuplicateFile::read(std::string_view text, std::string& error)
{
    DuplicateFileProblem problem;
    auto saved = read(text, problem);
    if (!saved)
        error = englishText(problem);
    return saved;
}

std::optional<SavedDuplicate> DuplicateFile::read(std::string_view text, DuplicateFileProblem& problem)
{
    // Lines are split on LF, and a trailing CR is dropped so CRLF text reads the same. A final LF
    // adds no empty line, but "…\n\n" adds one.
    std::vector<std::string_view> lines;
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
    if (lines.empty() || lines[0] != kHeader)
        return refuse(problem, DuplicateProblem::NotDuplicateFile, 1);
    SavedDuplicate saved;
    // Accepts a line only as exactly key<TAB>value: "list\tODS\tx" has three fields and is
    // refused, as is a missing line.
    const auto header = [&](std::size_t index, std::string_view key) -> std::optional<std::string_view> {
        if (index >= lines.size())
            return std::nullopt;
        const auto f = fields(lines[index]);
        if (f.size() != 2 || f[0] != key)
            return std::nullopt;
        return f[1];
    };
    const auto list = header(1, "list");
    if (!list || listLanguage(*list) == Language::None)
        return refuse(problem, DuplicateProblem::BadList, 2);
    saved.list = *list;
    const auto seedText = header(2, "seed");
    // The seed is parsed as an unsigned 64-bit value, so "-1" or an empty value is refused as
    // BadSeed.
    const auto seed = seedText ? number<std::uint64_t>(*seedText) : std::nullopt;
    if (!seed)
        return refuse(problem, DuplicateProblem::BadSeed, 3);
    saved.seed = *seed;
    // Answers start on the fourth line of the file.
    std::size_t i = 3;
    for (; i < lines.size(); ++i) {
        const auto f = fields(lines[i]);
        // The summary is recognised by its first field alone, before the field count is checked,
        // so a malformed summary is refused as BadSummary rather than BadTurnLine.
        if (f[0] == "summary")
            break;
        // Turn numbers must run 1, 2, 3 without gaps, so the third answer line must start "3\t".
        // from_chars also reads "03" as 3. The detail records the number that was expected.
        if (f.size() != 2 || number<std::size_t>(f[0]) != saved.answers.size() + 1)
            return refuse(problem, DuplicateProblem::BadTurnLine, i + 1, std::to_string(saved.answers.size() + 1));
        auto answer = parseProposal(f[1], problem);
        if (!answer) {
            problem.line = i + 1;
            return std::nullopt;
        }
        saved.answers.push_back(std::move(*answer));
    }
    // When no summary line is found, the problem is placed one line past the last line.
    if (i >= lines.size())
        return refuse(problem, DuplicateProblem::SummaryMissing, lines.size() + 1);
    const auto f = fields(lines[i]);
    // Only the fields present are parsed, so "summary\t1\t2" never reads past f. The count is
    // checked afterwards and reports BadSummary. Negative values are accepted.
    std::optional<int> values[4];
    for (std::size_t k = 0; k < 4 && k + 1 < f.size(); ++k)
        values[k] = number<int>(f[k + 1]);
    if (f.size() != 5 || !values[0] || !values[1] || !values[2] || !values[3])
        return refuse(problem, DuplicateProblem::BadSummary, i + 1);
    // The fields go in file order, TURNS, PLAYER_TOTAL, TOP_TOTAL, TOPS_FOUND, which is also
    // DuplicateSummary's member order.
    saved.summary = DuplicateSummary{*values[0], *values[1], *values[2], *values[3]};
    // Only one empty line is tolerated after the summary, and only as the last line; any other
    // line is refused, with its own number.
    for (std::size_t k = i + 1; k < lines.size(); ++k) {
        if (!lines[k].empty() || k + 1 != lines.size())
            return refuse(problem, DuplicateProblem::TextAfterSummary, k + 1);
    }
    return saved;
}

std::optional<SavedDuplicate> DuplicateFile::load(const std::filesystem::path& file, std::string& error)
{
    DuplicateFileProblem problem;
    auto saved = load(file, problem);
    if (!saved)
        error = englishText(problem);
    return saved;
}

std::optional<SavedDuplicate> DuplicateFile::load(const std::filesystem::path& file, DuplicateFileProblem& problem)
{
    const FileContents contents = readFileCarefully(file, kSavedGameByteLimit);
    if (!contents.ok())
        return refuse(problem, readProblem(contents.failure), 0, contents.message);
    return read(contents.bytes, problem);
}

bool DuplicateFile::save(const std::filesystem::path& file, const DuplicateGame& game, std::string_view list,
                         std::string& error)
{
    // The whole text is built before writing, and writeFileAtomically reports any failure through
    // error.
    return writeFileAtomically(file, text(fromGame(game, list)), error);
}

std::unique_ptr<DuplicateGame> DuplicateFile::replay(const SavedDuplicate& saved, MoveSearch& search,
                                                     const WordLists& lists, std::string& error)
{
    DuplicateFileProblem problem;
    auto game = replay(saved, search, lists, problem);
    if (!game)
        error = englishText(problem);
    return game;
}

std::unique_ptr<DuplicateGame> DuplicateFile::replay(const SavedDuplicate& saved, MoveSearch& search,
                                                     const WordLists& lists, DuplicateFileProblem& problem)
{
    // The list name is checked again here because a SavedDuplicate may not come from read.
    const Language language = listLanguage(saved.list);
    if (language == Language::None) {
        problem = DuplicateFileProblem{DuplicateProblem::UnknownList, 0, saved.list};
        return nullptr;
    }
    // A new game with the saved seed and language draws the racks again; the answers are then
    // proposed in saved order.
    auto game = std::make_unique<DuplicateGame>(search, lists, language, saved.seed);
    for (std::size_t i = 0; i < saved.answers.size(); ++i) {
        // propose returns nullopt once the game is over, so a saved answer after the replayed
        // game's end is reported with its 1-based turn number.
        if (!game->propose(saved.answers[i])) {
            problem = DuplicateFileProblem{DuplicateProblem::EndsBeforeTurn, 0, std::to_string(i + 1)};
            return nullptr;
        }
    }
    // All four summary figures must match, so a different top score on any turn is refused as
    // EndsOtherwise.
    if (game->summary() != saved.summary) {
        problem = DuplicateFileProblem{DuplicateProblem::EndsOtherwise, 0, {}};
        return nullptr;
    }
    return game;
}

}  // namespace motrane
