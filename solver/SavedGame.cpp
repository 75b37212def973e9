#include "solver/SavedGame.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace motrane {

namespace {
constexpr int kLines = Board::kSize;
constexpr int kLineLength = 2 * Board::kSize;

bool isPremiumCode(char c) { return c == '1' || c == '2' || c == '3' || c == '4' || c == '.'; }

std::string shown(char c)
{
    if (c >= 0x20 && c < 0x7F)
        return std::string("'") + c + "'";
    static const char* hex = "0123456789ABCDEF";
    const auto u = static_cast<unsigned char>(c);
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

std::optional<Board> refuse(SavedGameError& error, int line, int column, std::string message)
{
    error = SavedGameError{line, column, std::move(message)};
    return std::nullopt;
}
}  // namespace

std::string SavedGameError::text() const
{
    if (line <= 0)
        return message;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

std::string SavedGame::affiche_memo(const Board& board)
{
    std::string text;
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
    while (start < text.size() && static_cast<int>(lines.size()) < kLines) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    if (static_cast<int>(lines.size()) < kLines) {
        const int missing = static_cast<int>(lines.size()) + 1;
        return refuse(error, missing, 1,
                      "the file ends before this line; a saved game has " + std::to_string(kLines) + " lines");
    }
    Board board;
    for (int y = 1; y <= kLines; ++y) {
        const std::string_view line = lines[y - 1];
        if (static_cast<int>(line.size()) < kLineLength) {
            return refuse(error, y, static_cast<int>(line.size()) + 1,
                          "the line has " + std::to_string(line.size()) + " characters; " +
                              std::to_string(kLineLength) + " are needed");
        }
        for (int x = 1; x <= Board::kSize; ++x) {
            const char c = line[2 * x - 2];
            const char m = line[2 * x - 1];
            const bool letter = c >= 'A' && c <= 'Z';
            if (!letter && !isPremiumCode(c)) {
                return refuse(error, y, 2 * x - 1,
                              shown(c) + " is neither a letter A-Z nor an empty square ('.' or a premium code)");
            }
            if (m != ' ' && m != '*')
                return refuse(error, y, 2 * x, shown(m) + " after a square must be a space or '*'");
            if (letter)
                board.poser(x, y, c, m == '*');
        }
    }
    return board;
}

std::optional<Board> SavedGame::load(const std::filesystem::path& file, SavedGameError& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return refuse(error, 0, 0, "cannot open " + file.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return refuse(error, 0, 0, "cannot read " + file.string());
    return read(text, error);
}

bool SavedGame::save(const std::filesystem::path& file, const Board& board, std::string& error)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string text = affiche_memo(board);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::filesystem::path SavedGame::withExtension(const std::filesystem::path& file)
{
    std::string name = file.string();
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
