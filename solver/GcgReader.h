#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/GameRecord.h"
#include "solver/GameState.h"

namespace motrane {

// Why a GCG file could not be read. The window turns each into a text of its language; the
// command line takes gcgProblemText().
enum class GcgProblem {
    None,
    FileMissing,        // the careful reader's failures, with no line
    FileNotRegular,
    FileTooLarge,
    FileUnreadable,
    BinaryData,         // a control character or a NUL byte in a line
    LineTooLong,
    NoGame,             // neither a player nor a move: not a GCG file
    NoPlayer,           // a move line ">" without "nick:"
    Truncated,          // a move line that stops before its points
    BadMove,            // a move line whose move is none of the known kinds
    BadRack,            // a rack holding something else than letters and '?'
    RackTooLong,        // more than seven tiles on a rack
    BadPosition,        // not a row number and a column letter
    PositionOffBoard,   // a row past 15 or a column past O
    BadWord,            // a word holding something else than letters, '.' and parentheses
    WordOffBoard,       // the word runs past the board's edge
    NothingThere,       // a '.' or a letter in parentheses on an empty square
    Overlap,            // a letter on a square that holds another one
    NoTileLaid,         // a play that lays no tile
    TooManyTiles,       // a play that lays more than seven tiles
    BadPoints,          // points or a total that are not a number
    NothingToWithdraw,  // "--" with no play of that player before it
    TooManyMoves,       // a 501st move line: no game is that long
};

// Where and why a GCG text was refused. `line` is 1-based; 0 for a fault of the file itself.
struct GcgError {
    GcgProblem problem = GcgProblem::None;
    int line = 0;
    std::string detail;  // the file reader's message, or the token at fault (UTF-8)

    // "line L: <what is wrong>" in English, with the detail; what the command line prints.
    std::string text() const;
};

// The English sentence for a problem (the command line's texts).
const char* gcgProblemText(GcgProblem problem);

// How one move of the file compares with our scoring and our running totals.
struct GcgMoveCheck {
    int line = 0;          // the move's line in the file
    int filePoints = 0;
    int ourPoints = 0;     // plays by our scoring; see readGcg for the other kinds
    std::optional<int> fileTotal;  // the file's running total, when it gives one
    int total = 0;         // the player's total by the file's points, line after line

    bool pointsAgree() const { return filePoints == ourPoints; }
    bool totalAgrees() const { return !fileTotal || *fileTotal == total; }
};

// A game read from a GCG file.
struct GcgGame {
    GameRecord record;         // the file's points and totals as the file's points add them up
    std::string dicoref;       // "ODS", "SOW" or "TWL": the list whose letter values scored it
    Language language = Language::English;
    std::vector<Board> boards;           // the board after each entry of the record
    std::vector<GcgMoveCheck> checks;    // one per entry of the record
    std::vector<std::string> racksLeft;  // after each entry: the tiles its player kept (a space for a blank)

    // Whether every move's points and every total agree.
    bool allAgree() const;
};

struct GcgReadResult {
    std::optional<GcgGame> game;
    GcgError error;  // when there is no game
};

// Reads a GCG text and replays it move by move on an empty board. Lines may end with LF,
// CR LF or CR; a first line "#character-encoding UTF-8" (or a text that is valid UTF-8) is read
// as UTF-8, any other text as ISO-8859-1. Pragmas may stand anywhere: #player1, #player2 ...
// name the players (nick, then full name; a player with no full name takes the nick, and so
// does one named only in move lines; white space in a move line's nick and a colon in a
// pragma's become '_'); #lexicon names the word list; #note adds a line to the note of the move
// before it (the notes before the first move make the game's note, kept as the pragma "note");
// other pragmas are kept in the record. Lines that are neither a pragma nor a move are a note's
// following lines, or ignored. Moves:
//   >nick: RACK 8D WORD +24 24    a play: row number and column letter across, column letter
//                                 and row number down; letters already on the board as '.',
//                                 as themselves, or in parentheses; a blank in lower case
//   >nick: RACK - +0 24           a pass          >nick: RACK -ABC +0 24 (or -3) an exchange
//   >nick: RACK -- -24 0          the player's last play withdrawn: its tiles leave the board
//   >nick: RACK (challenge) +5 29 >nick: RACK (time) -10 19
//   >nick: (RACK) +12 41          end-of-game rack points (also "RACK (RACK) -6 35")
// The rack may be left out, the total too. Each check compares the file's points with ours:
// a play's by movePoints with the letter values of the list; a pass and an exchange 0; a
// withdrawn play minus our points for it; end-of-game rack points the tiles' value, twice when
// the file counts it twice (the player who went out), negative when the file's points are;
// a challenge bonus and a time penalty as the file gives them. The list is `dicoref` when
// given, else the one #lexicon names (CSW…, SOWPODS → SOW; TWL…, NWL…, OTCWL → TWL; ODS… →
// ODS), else SOW. A fault refuses the whole text, naming its line; nothing here throws.
GcgReadResult readGcg(std::string_view bytes, const std::string& dicoref = {});

// Reads a GCG file through the careful reader (a regular file of at most 1 MiB) and readGcg.
GcgReadResult loadGcg(const std::filesystem::path& file, const std::string& dicoref = {});

// The list a #lexicon value stands for: "ODS", "SOW", "TWL", or empty when none.
std::string dicorefForLexicon(std::string_view lexicon);

// The game states an import goes through, one per entry of the record: the board after it,
// the record up to it, the rack its player kept, the remaining letters of `language` less the
// tiles on that board, and the draw bag of `before` (an import leaves the bag alone). A window
// pushes each as a GcgImported step, so that a record row leads to its board and undo walks
// back through the game to what was there before the import.
std::vector<GameState> importSteps(const GcgGame& game, const GameState& before, Language language);

}  // namespace motrane
