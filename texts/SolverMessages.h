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
    SearchingCrossing,    // %1: the word length
    SearchingWhole,       // %1: the word length
    IndexNotKept,         // after SearchComplete, once, when the word index is too large to keep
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
    RecordTurn,           // the game record's column captions
    RecordPlayer,
    RecordRack,
    RecordWord,
    RecordPosition,
    RecordPoints,
    RecordTotal,
    RecordPass,           // what the record's word column shows for a line that is not a play
    RecordExchange,       // %1: the tiles exchanged, or how many
    RecordWithdrawn,      // %1: the word taken back
    RecordChallengeBonus,
    RecordEndRack,        // %1: the tiles left on the rack
    RecordTimePenalty,
    PlayerNick,           // the name the record and a GCG file give the player at the board
    UndoTip,              // %1: what undo takes back
    RedoTip,              // %1: what redo brings back
    NothingToUndo,
    NothingToRedo,
    StepTileLaid,         // the names of the steps of a game, for the undo and redo tips
    StepTileRemoved,
    StepBlankSwitched,
    StepWordTyped,
    StepMovePlayed,
    StepAutomaticTurn,
    StepRackDrawn,
    StepBoardCleared,
    StepGameLoaded,
    StepGcgImported,
    FinalScore,           // after "fini": %1 the score, %2 the turns
    NoMove,               // %1: why the word typed is no move
    MoveRecorded,         // %1: the word, %2: its points
    UnknownWords,         // after MoveRecorded, %1: the words the list lacks
    NoNewTile,            // why tiles typed are no move
    TileChanged,
    NotInOneLine,
    GapInMove,
    NotConnected,
    NoWordFormed,
    TooManyTiles,
    NotOnRack,
    GcgSaveTitle,         // the GCG dialogs
    GcgOpenTitle,
    GcgFilter,
    GcgProposedName,
    GcgRefused,           // %1: the file, %2: where and why
    GcgLine,              // %1: the line, %2: what is wrong there
    GcgPointsTitle,
    GcgPointsDiffer,      // before the lines whose points or totals differ
    GcgPointsLine,        // %1: line, %2: the file's points, %3: ours
    GcgTotalLine,         // %1: line, %2: the file's total, %3: the total of the file's points
    GcgNothingToExport,
    GcgFileMissing,       // why a GCG file is refused
    GcgFileNotRegular,
    GcgFileTooLarge,
    GcgFileUnreadable,
    GcgBinaryData,
    GcgLineTooLong,
    GcgNoGame,
    GcgNoPlayer,
    GcgTruncated,
    GcgBadMove,
    GcgBadRack,
    GcgRackTooLong,
    GcgBadPosition,
    GcgPositionOffBoard,
    GcgBadWord,
    GcgWordOffBoard,
    GcgNothingThere,
    GcgOverlap,
    GcgNoTileLaid,
    GcgTooManyTiles,
    GcgBadPoints,
    GcgNothingToWithdraw,
    GcgTooManyMoves,
    OpenFilter,           // the open dialog: saved games and duplicate games
    DuplicateSaveTitle,   // the duplicate game's save dialog
    DuplicateFilter,
    DuplicateProposedName,
    DuplicateRefused,     // %1: the file, %2: why (duplicateText::fileProblem)
    DuplicateOtherList,   // %1: the file, %2: the file's word list, %3: the list in use
    DuplicateNoReplay,    // %1: the file, %2: why (duplicateText::fileProblem)
};

// The text of `message` in `language` (UTF-8); empty for no language.
const char* solverMessage(SolverMessage message, Language language);

}  // namespace motrane
