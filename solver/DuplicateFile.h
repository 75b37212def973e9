#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LetterValues.h"
#include "solver/DuplicateGame.h"

namespace motrane {

class MoveSearch;
class WordLists;

// A duplicate game as the player's answers: the game number and list fix every rack and top, so
// the answers are all a game needs to be played again to the same point.
struct SavedDuplicate {
    std::string list;  // "ODS", "SOW" or "TWL"
    std::uint64_t seed = 0;
    std::vector<DuplicateProposal> answers;  // turn 1 first
    DuplicateSummary summary;                // as the game stood when saved
};

// Why a duplicate game file is refused. The codes that concern one line of the file come with it;
// `detail` holds the offending text (a row, a column, a word list, a turn number).
enum class DuplicateProblem {
    None,
    FileMissing,      // detail: the reader's own words, naming the file
    FileNotRegular,
    FileTooLarge,
    FileUnreadable,
    NotDuplicateFile,  // the first line is not the header
    BadList,           // line 2 is not list<TAB>ODS, SOW or TWL
    BadSeed,           // line 3 is not seed<TAB>a number
    BadTurnLine,       // detail: the turn number expected
    NoMove,            // an answer with nothing in it
    BadTile,           // detail: the token that is not a square and a letter
    BadMoveForm,       // neither WORD ROW COL DIR nor "-"
    BadRow,            // detail: the row
    BadColumn,         // detail: the column
    BadDirection,      // detail: the direction
    SummaryMissing,
    BadSummary,
    TextAfterSummary,
    UnknownList,       // detail: the list
    EndsBeforeTurn,    // detail: the turn number
    EndsOtherwise,     // the game played again does not end as the summary says
};
inline constexpr int kDuplicateProblemCount = static_cast<int>(DuplicateProblem::EndsOtherwise) + 1;

struct DuplicateFileProblem {
    DuplicateProblem code = DuplicateProblem::None;
    std::size_t line = 0;  // 1 for the first line; 0 when the problem is not one line's
    std::string detail;
};

// The problem in English, as the command line prints it: "line 3: the row 'Z' is not a letter from
// A to O".
std::string englishText(const DuplicateFileProblem& problem);

// The duplicate game file (".mtd"), plain text, lines ended by LF:
//     Motrane duplicate game 1
//     list<TAB>ODS
//     seed<TAB>42
//     1<TAB>ZEBRE H 4 H          one line per turn answered, numbered from 1, with the answer
//     2<TAB>-                    as proposalText writes it
//     summary<TAB>TURNS<TAB>PLAYER_TOTAL<TAB>TOP_TOTAL<TAB>TOPS_FOUND
// Reading it back plays the game again and checks that it ends as the summary says.
class DuplicateFile {
public:
    // An answer as one line of text: "-" for a pass; "WORD ROW COL DIR" for a written move, as
    // the candidate list shows one (ZEBRE H 4 H; letters of blanks in lower case, "?" a blank
    // standing for no letter); laid tiles as squares and letters, "H8=A H9=b".
    static std::string proposalText(const DuplicateProposal& proposal);

    // Reads an answer written as above; the row letter and the direction may be in either case.
    // Nullopt, with the reason in `error`, for text of another form.
    static std::optional<DuplicateProposal> parseProposal(std::string_view text, std::string& error);
    static std::optional<DuplicateProposal> parseProposal(std::string_view text, DuplicateFileProblem& problem);

    static std::string text(const SavedDuplicate& saved);
    static SavedDuplicate fromGame(const DuplicateGame& game, std::string_view list);

    // Reads a game file's text; nullopt with "line N: reason" in `error` when it is not one.
    static std::optional<SavedDuplicate> read(std::string_view text, std::string& error);
    static std::optional<SavedDuplicate> read(std::string_view text, DuplicateFileProblem& problem);
    // Reads a file through the careful reader (at most 64 KiB).
    static std::optional<SavedDuplicate> load(const std::filesystem::path& file, std::string& error);
    static std::optional<SavedDuplicate> load(const std::filesystem::path& file, DuplicateFileProblem& problem);
    // Replaces `file` whole with the game; false, with the reason, leaving the file as it was.
    static bool save(const std::filesystem::path& file, const DuplicateGame& game, std::string_view list,
                     std::string& error);

    // Plays the saved game again on `lists` (searched by `search`) with the saved answers;
    // nullptr, with the reason, when an answer comes after the game's end or the game does not
    // end where the summary says (a game saved with another word list).
    static std::unique_ptr<DuplicateGame> replay(const SavedDuplicate& saved, MoveSearch& search,
                                                 const WordLists& lists, std::string& error);
    static std::unique_ptr<DuplicateGame> replay(const SavedDuplicate& saved, MoveSearch& search,
                                                 const WordLists& lists, DuplicateFileProblem& problem);
};

}  // namespace motrane
