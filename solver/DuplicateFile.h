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

    static std::string text(const SavedDuplicate& saved);
    static SavedDuplicate fromGame(const DuplicateGame& game, std::string_view list);

    // Reads a game file's text; nullopt with "line N: reason" in `error` when it is not one.
    static std::optional<SavedDuplicate> read(std::string_view text, std::string& error);
    // Reads a file through the careful reader (at most 64 KiB).
    static std::optional<SavedDuplicate> load(const std::filesystem::path& file, std::string& error);
    // Replaces `file` whole with the game; false, with the reason, leaving the file as it was.
    static bool save(const std::filesystem::path& file, const DuplicateGame& game, std::string_view list,
                     std::string& error);

    // Plays the saved game again on `lists` (searched by `search`) with the saved answers;
    // nullptr, with the reason, when an answer comes after the game's end or the game does not
    // end where the summary says (a game saved with another word list).
    static std::unique_ptr<DuplicateGame> replay(const SavedDuplicate& saved, MoveSearch& search,
                                                 const WordLists& lists, std::string& error);
};

}  // namespace motrane
