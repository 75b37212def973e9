/*
 * Converts a board to and from the fixed-width saved game text. affiche_memo writes two characters
 * per square and CR LF after each row. read splits the text into rows and checks every square,
 * stopping at the first fault with its line and column. load and save go through the careful
 * reader and the atomic writer, and each refusal goes through refuse, which fills the caller's
 * SavedGameError and gives no board.
 */
#include "solver/SavedGame.h"

#include <vector>

#include "lexicon/AtomicFile.h"
#include "lexicon/FileReader.h"

namespace motrane {

namespace {
constexpr int kLines = Board::kSize;
constexpr int kLineLength = 2 * Board::kSize;

// read treats any of these as an empty square; the code itself is not put on the board.
bool isPremiumCode(char c) { return c == '1' || c == '2' || c == '3' || c == '4' || c == '.'; }

// A printable ASCII character is shown quoted, any other byte in hex: a tab is "byte 0x09".
std::string shown(char c)
{
    if (c >= 0x20 && c < 0x7F)
        return std::string("'") + c + "'";
    static const char* hex = "0123456789ABCDEF";
    // The cast to unsigned keeps bytes above 0x7F from indexing the hex digits with a negative
    // value.
    const auto u = static_cast<unsigned char>(c);
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

std::optional<Board> refuse(SavedGameError& error, int line, int column, std::string message)
{
    error = SavedGameError{line, column, std::move(message)};
    return std::nullopt;
}

// Where the first carriage return that is not followed by a line feed stands, if any.
std::optional<std::pair<int, int>> loneCarriageReturn(std::string_view text)
{
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return std::pair{line, static_cast<int>(i - lineStart) + 1};
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return std::nullopt;
}
}  // namespace

std::string SavedGameError::text() const
{
    // A line of 0 marks a fault of the whole file, as load gives, so only the message is shown.
    if (line <= 0)
        return message;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

std::string SavedGame::affiche_memo(const Board& board)
{
    std::string text;
    // Each row takes two characters per square plus CR and LF.
    text.reserve(kLines * (kLineLength + 2));
    for (int y = 1; y <= Board::kSize; ++y) {
        for (int x = 1; x <= Board::kSize; ++x) {
            if (board.isEmpty(x, y)) {
                text += ". ";
            } else {
                text += board.letter(x, y);
                text += board.isBlank(x, y) ? '*' : ' ';
            }
        }
        text += "\r\n";
    }
    return text;
}

std::optional<Board> SavedGame::read(std::string_view text, SavedGameError& error)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Splitting stops after the last board row, so later text is never looked at. A final LF
    // leaves no empty extra row, because start then reaches the end.
    while (start < text.size() && static_cast<int>(lines.size()) < kLines) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only one trailing CR is dropped, so CR LF and LF both end a row; a CR elsewhere stays in
        // the row and later fails the square checks.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    // The lone-CR test comes first because such a file splits into a single long row.
    if (static_cast<int>(lines.size()) < kLines) {
        // A file from a system whose lines end with CR alone reads as one long line: say so.
        if (const auto cr = loneCarriageReturn(text)) {
            return refuse(error, cr->first, cr->second,
                          "the line ends are not understood: a carriage return alone ends no line; "
                          "lines end with CR LF or LF");
        }
        const int missing = static_cast<int>(lines.size()) + 1;
        return refuse(error, missing, 1,
                      "the file ends before this line; a saved game has " + std::to_string(kLines) + " lines");
    }
    Board board;
    for (int y = 1; y <= kLines; ++y) {
        const std::string_view line = lines[y - 1];
        // The column named is the one just past the row's last character.
        if (static_cast<int>(line.size()) < kLineLength) {
            return refuse(error, y, static_cast<int>(line.size()) + 1,
                          "the line has " + std::to_string(line.size()) + " characters; " +
                              std::to_string(kLineLength) + " are needed");
        }
        for (int x = 1; x <= Board::kSize; ++x) {
            // Square x takes columns 2x-1 and 2x: square 3 is read from indices 4 and 5.
            const char c = line[2 * x - 2];
            const char m = line[2 * x - 1];
            const bool letter = c >= 'A' && c <= 'Z';
            // The square's character is checked before its marker, so the leftmost fault is the
            // one reported.
            if (!letter && !isPremiumCode(c)) {
                return refuse(error, y, 2 * x - 1,
                              shown(c) + " is neither a letter A-Z nor an empty square ('.' or a premium code)");
            }
            if (m != ' ' && m != '*')
                return refuse(error, y, 2 * x, shown(m) + " after a square must be a space or '*'");
            // Empty squares make no call, so a '*' after '.' is accepted and has no effect.
            if (letter)
                board.poser(x, y, c, m == '*');
        }
    }
    return board;
}

std::optional<Board> SavedGame::load(const std::filesystem::path& file, SavedGameError& error)
{
    const FileContents contents = readFileCarefully(file, kSavedGameByteLimit);
    if (!contents.ok())
        return refuse(error, 0, 0, contents.message);
    return read(contents.bytes, error);
}

bool SavedGame::save(const std::filesystem::path& file, const Board& board, std::string& error)
{
    return writeFileAtomically(file, affiche_memo(board), error);
}

std::filesystem::path SavedGame::withExtension(const std::filesystem::path& file)
{
    std::string name = file.string();
    // Only the last four characters are compared, lowercased in ASCII. "game.MTP" is kept as it
    // is, and "game" becomes "game.mtp".
    std::string tail = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    for (char& c : tail) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (tail == ".mtp")
        return file;
    return std::filesystem::path(name + ".mtp");
}

}  // namespace motrane
