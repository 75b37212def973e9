#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "solver/Board.h"

namespace motrane {

// Where a saved game text is wrong: 1-based line and column, and what is wrong there.
struct SavedGameError {
    int line = 0;
    int column = 0;
    std::string message;

    // "line L, column C: message" (or just the message when no line is concerned).
    std::string text() const;
};

// The saved game file (".mtp"): 15 lines, one per row A..O, two characters per square (the
// letter or "." for an empty square, then "*" for a blank or a space), each line ended by CR LF.
class SavedGame {
public:
    // The board as the file's bytes.
    static std::string affiche_memo(const Board& board);

    // Reads a saved game text. Lines may end with CR LF or LF alone; characters after the 30th
    // of a line and lines after the 15th are ignored. A square may hold a premium code or a
    // letter A..Z, followed by a space or "*"; anything else, a missing line or a short line is
    // refused, with the first fault in `error`; a file whose lines end with CR alone is refused
    // as such.
    static std::optional<Board> read(std::string_view text, SavedGameError& error);

    // Reads a file through the careful reader: what is not a regular file of at most 64 KiB, or
    // cannot be read, is refused like a faulty one, with no line given.
    static std::optional<Board> load(const std::filesystem::path& file, SavedGameError& error);

    // Replaces `file` whole by the board; false, with the reason in `error` and the file as it
    // was, when it cannot be written.
    static bool save(const std::filesystem::path& file, const Board& board, std::string& error);

    // The file name with ".mtp" appended unless it already ends so, in any case.
    static std::filesystem::path withExtension(const std::filesystem::path& file);
};

}  // namespace motrane
