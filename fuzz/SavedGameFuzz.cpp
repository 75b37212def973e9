// The saved-game reader on any bytes: it never crashes; what it refuses names a line and column
// inside the file (or the first missing line); what it accepts holds exactly the squares written, and writing it and reading
// it again gives the same board and the same bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "solver/SavedGame.h"

namespace {

using motrane::Board;

// The file's first fifteen lines as the format defines them, each without its line end.
std::vector<std::string_view> firstLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < 15) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    motrane::SavedGameError error;
    const auto board = motrane::SavedGame::read(text, error);
    const std::vector<std::string_view> lines = firstLines(text);
    if (!board) {
        // The fault is in a line of the file, or is the first line missing.
        FUZZ_CHECK(!error.message.empty());
        FUZZ_CHECK(error.line >= 1 && error.line <= 15 && error.column >= 1);
        if (error.line <= static_cast<int>(lines.size()))
            FUZZ_CHECK(error.column <= static_cast<int>(lines[error.line - 1].size()) + 1);
        else
            FUZZ_CHECK(error.line == static_cast<int>(lines.size()) + 1 && error.column == 1);
        return 0;
    }
    FUZZ_CHECK(lines.size() == 15);
    for (int y = 1; y <= Board::kSize; ++y) {
        for (int x = 1; x <= Board::kSize; ++x) {
            const char c = lines[y - 1][2 * x - 2];
            const char m = lines[y - 1][2 * x - 1];
            if (c >= 'A' && c <= 'Z') {
                FUZZ_CHECK(board->letter(x, y) == c);
                FUZZ_CHECK(board->isBlank(x, y) == (m == '*'));
            } else {
                FUZZ_CHECK(board->isEmpty(x, y));
            }
        }
    }
    const std::string written = motrane::SavedGame::affiche_memo(*board);
    FUZZ_CHECK(written.size() == 15u * 32u);
    const auto again = motrane::SavedGame::read(written, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *board);
    FUZZ_CHECK(motrane::SavedGame::affiche_memo(*again) == written);
    return 0;
}
