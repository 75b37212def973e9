#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "app/MessageBoxes.h"
#include "app/solver/GameFileDialogs.h"
#include "lexicon/LetterValues.h"
#include "solver/Board.h"
#include "solver/GcgReader.h"

class QWidget;

namespace motrane {

class DuplicateGame;
class MoveSearch;
class WordLists;
enum class SolverMessage;

// The solver's game files as the player meets them: the dialogs, the careful reading and the
// atomic writing of saved games (.mtp), duplicate games (.mtd) and GCG files, the messages saying what went wrong, in
// the interface language, and the question before an unsaved game is lost.
class GameFiles {
public:
    explicit GameFiles(QWidget* window);

    void setMessageBoxes(MessageBoxes* messages);
    void setLanguage(Language language);
    GameFileDialogs& dialogs() { return dialogs_; }

    // Asks for a file and writes `board` there: true when written.
    bool saveBoard(const Board& board);
    // Writes `board` to `file` (".mtp" appended unless it ends so), replacing it whole or not at
    // all: true when written; otherwise the player is told.
    bool writeBoard(const Board& board, const QString& file);
    // Reads the saved game `file` whole: its board, or nullopt once the player is told why not.
    std::optional<Board> readBoard(const QString& file);

    // Asks for a file and writes the duplicate game `game`, played with the word list `list`
    // ("ODS", "SOW" or "TWL"), there: true when written; otherwise the player is told.
    bool saveDuplicate(const DuplicateGame& game, const std::string& list);
    // Reads the duplicate game file `file` whole and plays its answers again on `lists`, which
    // `search` searches: the game at the turn after the last answer, or nullptr once the player
    // is told why not (a damaged file, a game of another list than `list`, answers that do not
    // play again to the same totals).
    std::unique_ptr<DuplicateGame> readDuplicate(const QString& file, const std::string& list, MoveSearch& search,
                                                 const WordLists& lists);

    // Asks for a file and writes `record` there as GCG: true when written. A record with no move
    // is not written; the player is told.
    bool exportGcg(const GameRecord& record);
    // Asks for a GCG file and reads it whole, replaying it: the game, or nullopt when the player
    // cancels or the file is refused (the player is told why, and on which line). A file that
    // names no word list is scored with `dicoref`'s letter values.
    std::optional<GcgGame> chooseGcg(const std::string& dicoref);
    // Reads the GCG file `file` whole as chooseGcg() does, with no dialog.
    std::optional<GcgGame> readGcg(const QString& file, const std::string& dicoref);
    // Tells the player which lines of an imported game give points or totals that differ from
    // ours; nothing when all agree.
    void tellGcgDifferences(const GcgGame& game);

    // "Voulez-vous sauvegarder la partie en cours?", with Oui, Non and Annuler.
    MessageBoxes::Answer askToSave();
    // An error box in the interface language.
    void tell(const QString& text);

private:
    QString text(SolverMessage message) const;

    QWidget* window_;
    MessageBoxes* messages_ = nullptr;
    Language language_ = Language::French;
    GameFileDialogs dialogs_;
};

}  // namespace motrane
