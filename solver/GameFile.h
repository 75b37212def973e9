#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "solver/GameState.h"

namespace motrane {

// Why a game file is refused. The codes about one line come with it; `detail` holds the
// offending text where there is one.
enum class GameFileProblem {
    None,
    FileMissing,    // the careful reader's failures, with no line; detail: its own words
    FileNotRegular,
    FileTooLarge,
    FileUnreadable,
    NotGameFile,    // the first line is not the header
    BadList,        // not "list" and ODS, SOW or TWL
    UnknownLine,    // a line of no kind the file knows; detail: its first word
    Repeated,       // a part that comes once comes again; detail: its name
    Missing,        // a part is missing (line 0); detail: its name
    BadBoard,       // a board line that is not 30 characters of squares; detail: what is wrong
    BadRack,        // not up to seven letters and '?' (two '?' at most)
    BadBag,         // detail: a tile name that is not one of the set, or comes twice
    BadPlayer,      // not "player", a nick and a name
    BadMove,        // detail: the field at fault
    TotalsDiffer,   // the turn number or the running total is not the one the moves add up to
    BadTurn,        // whose turn it is is not the player after the last move
};

struct GameFileError {
    GameFileProblem problem = GameFileProblem::None;
    std::size_t line = 0;  // 1 for the first line; 0 when the problem is not one line's
    std::string detail;

    // "line L: <what is wrong>" in English, with the detail.
    std::string text() const;
};

// A whole game as a game file keeps it.
struct SavedSession {
    std::string list;  // "ODS", "SOW" or "TWL": the word list and tile set it was played with
    GameState game;    // the remaining letters are counted from the board when read
};

// The game file (".mtg"): the whole game of the board solver, so that it comes back as it was.
// Plain text in UTF-8, lines ended by LF, fields by a tab:
//     Motrane game 1
//     list      ODS
//     board     . . . . . . . E*A . . . . . .     15 lines, rows A to O, as a .mtp file's lines
//     rack      AB?E                              the rack, '?' for a blank
//     bag       A02 A05 … JO2                     the draw bag's tiles in bag order
//     lexicon   NWL2020                           the record's (optional), then its other
//     pragma    NAME  VALUE                       GCG pragmas kept (optional)
//     player    NICK  NAME                        each player of the record, in order
//     move      TURN  PLAYER  KIND  RACK  WORD  SQUARE  EXCHANGED  THROUGH  POINTS  TOTAL  NOTE
//     turn      PLAYER                            whose turn it is
// A move line holds a record entry: PLAYER from 1; KIND play, pass, exchange, withdrawn,
// challenge, endrack or time; SQUARE as the record shows it (H4 across, 4H down) or empty;
// THROUGH the squares of the word already filled, one bit each; a tab, a line end or a
// backslash in a nick, name, pragma or note is written \t, \n, \r or \\.
class GameFile {
public:
    static std::string text(const GameState& game, std::string_view list);
    // Reads a game file's text. Every part must be there and agree with the others (the turn
    // numbers and totals with the moves' points, whose turn it is with the last move); nullopt,
    // with the first fault in `error`, otherwise.
    static std::optional<SavedSession> read(std::string_view text, GameFileError& error);
    // Reads a file through the careful reader (a regular file of at most 1 MiB).
    static std::optional<SavedSession> load(const std::filesystem::path& file, GameFileError& error);
    // Replaces `file` whole by the game; false, with the reason in `error` and the file as it
    // was, when it cannot be written.
    static bool save(const std::filesystem::path& file, const GameState& game, std::string_view list,
                     std::string& error);
};

}  // namespace motrane
