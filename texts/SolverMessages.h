#pragma once

#include "lexicon/LetterValues.h"

namespace motrane {

// The texts the board solver window writes as it runs (hints, status, messages, captions that
// change with its state), as opposed to the fixed texts of its controls.
enum class SolverMessage {
    ValuePrefix,          // before a tile's value label
    TileRemoveHint,       // second line of a board tile's hint
    TileBlankHint,        // third line of a board tile's hint
    NoArrow,              // typing with no arrow on the board
    NoLetters,            // "Chercher" with an empty rack
    StopCaption,
    StopHint,
    SearchComplete,
    WordsFound,
    BestScore,
    BestWord,
    WordColumn,           // the word column's caption once the list is sorted
    AutoPlayFirst,        // btn_auto before any game
    AutoPlayRunning,
    AutoPlayAgain,
    Score,
    GameOver,
    SaveTitle,
    OpenTitle,
    FileFilter,
    ProposedName,
    UnsavedTitle,
    UnsavedQuestion,
    ErrorTitle,
    FileMissing,          // %1: the file
    FileNotRegular,
    FileTooLarge,
    FileUnreadable,
    FileNotAGame,         // %1: the file, %2: line, %3: column
    SaveFailed,           // %1: the file
    ReplaceTitle,
    ReplaceQuestion,      // %1: the file
};

// The text of `message` in `language` (UTF-8); empty for no language.
const char* solverMessage(SolverMessage message, Language language);

}  // namespace motrane
