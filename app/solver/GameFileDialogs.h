#pragma once

#include <QString>

#include "app/MessageBoxes.h"
#include "lexicon/LetterValues.h"

class QWidget;

namespace motrane {

// The kinds of game file the solver window writes and reads: its saved games (.mtp), its
// duplicate games under way or over (.mtd) and the GCG files other Scrabble programs exchange.
enum class GameFileKind { Motrane, Duplicate, Gcg };

// The file dialogs of the solver's games. Each starts in the folder of the last game saved or
// opened during the run; saving asks before a file is replaced, once the file's name has its
// extension, and shows the dialog again when the player says No.
class GameFileDialogs {
public:
    explicit GameFileDialogs(QWidget* parent) : parent_(parent) {}

    void setMessageBoxes(MessageBoxes* messages) { messages_ = messages; }
    void setLanguage(Language language) { language_ = language; }

    // The file to save a game of `kind` in, with its extension; empty when the player cancels.
    QString chooseSaveFile(GameFileKind kind);
    // The game file of `kind` to open; empty when the player cancels. The dialog for a saved
    // game (Motrane) offers the duplicate games beside them.
    QString chooseOpenFile(GameFileKind kind);
    // The next dialog starts in the folder of `file`, a game just saved or opened.
    void remember(const QString& file);
    // Where the next dialog starts (empty until a game is saved or opened).
    const QString& folder() const { return folder_; }

    // `file` with the extension of `kind` appended unless it already ends so, in any case.
    static QString withExtension(const QString& file, GameFileKind kind);
    // Duplicate for a file named as a duplicate game (".mtd", in any case), else Motrane.
    static GameFileKind kindOf(const QString& file);

private:
    QWidget* parent_;
    MessageBoxes* messages_ = nullptr;
    Language language_ = Language::French;
    QString folder_;
};

}  // namespace motrane
