#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/ElidedLabel.h"
#include "app/MessageBoxes.h"
#include "app/solver/AutoPlayer.h"
#include "app/solver/GameFiles.h"
#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/DrawBag.h"
#include "solver/GameHistory.h"
#include "solver/Placement.h"
#include "solver/RemainingLetters.h"
#include "texts/SolverMessages.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace motrane {
class BoardTyping;
class BoardView;
class CandidateList;
class DrawBagGroup;
class DuplicateController;
class DuplicatePanel;
class DuplicateRecordModel;
class GameController;
class GameRecordPanel;
class PiocheGroup;
class SearchGroup;
class SearchController;
class SearchRunner;
class SolverStatusArea;
}  // namespace motrane

// The board solver window: a game position on the board, the rack and the draw bag, the move
// search with its candidate list and preview, automatic play and saved games. It also owns the
// word lists of the whole program.
class TFormSoluce : public QWidget, private motrane::AutoPlayer::Table {
    Q_OBJECT

public:
    explicit TFormSoluce(QWidget* parent = nullptr);
    ~TFormSoluce() override;

    // The word lists. Whoever refills them disables the window first: a disabled window runs no
    // search and no automatic game.
    motrane::WordLists& wordLists() { return *wordLists_; }
    // The words of i letters (2..15) in file order, or nullptr for any other length.
    const motrane::WordLists::List* AssigneListeMots(int i) const;

    // Writes the window's captions and hints in `language`.
    void retranslate(motrane::Language language);
    // The word list in use ("ODS", "SOW" or "TWL"): a GCG file exported names it, and an imported
    // one that names none is scored with its letter values.
    void setWordListName(const std::string& dicoref) { dicoref_ = dicoref; }
    motrane::Language language() const { return language_; }

    // Where message boxes and file dialogs go; the window shows its own until this is called.
    void setMessageBoxes(motrane::MessageBoxes* messages)
    {
        messages_ = messages;
        files_.setMessageBoxes(messages);
    }
    // The game's steps, for undo and redo, and its record.
    motrane::GameController& game() { return *game_; }
    // Duplicate games, played on this window's board.
    motrane::DuplicateController& duplicate() { return *duplicate_; }

    // The board: premium squares and the tiles laid on them. The board picture, the remaining
    // letters and PartieSauvee follow every change made through the window.
    motrane::Board plateau;
    bool PartieSauvee = true;
    // The start cell of a typed word and the typing direction.
    int courX = 8;
    int courY = 8;
    bool horizontal = true;
    // No search runs (or a stop was asked for).
    bool stop = true;
    // Automatic play runs, and the points it scored.
    bool joue_auto = false;
    int score = 0;
    // The best points of the last search and the word that first reached them.
    int scoremax = 0;
    std::string best_mot;
    // The word of the row played last.
    QString mot;
    // The rack text in capitals, and the text the rack tiles were last laid out from.
    QString pioche;
    QString pioche_avant;
    // The word the word field laid last, from the start cell.
    QString old_mot;

    const motrane::RemainingLetters& restantes() const { return restantes_; }
    // The draw bag ("Tirage" and automatic play draw from it).
    motrane::DrawBag& drawBag() { return drawBag_; }
    motrane::SearchRunner& searchRunner() { return *runner_; }
    // The search from its start to its end, and the candidate list it fills.
    motrane::SearchController& search() { return *search_; }

    // The panels and controls.
    motrane::BoardView* PanelPlateau;
    motrane::PiocheGroup* GroupBox_pioche;
    motrane::SearchGroup* GroupBox_Recherche;
    motrane::CandidateList* GroupBox_resultats;
    motrane::GameRecordPanel* GroupBox_partie;
    motrane::DrawBagGroup* GroupBox_sac;
    // In the bag's place while a duplicate game is set up, played or shown.
    motrane::DuplicatePanel* GroupBox_duplicate;
    QPushButton *Btn_mot_choisi, *btn_open, *btn_save, *Btn_vider;
    QProgressBar* ProgressBar;
    QStatusBar *StatusBarPioche, *StatusBar;
    motrane::ElidedLabel *StatusPanelPioche, *StatusPanel1, *StatusPanel2;
    // The draw bag group's controls.
    QPlainTextEdit* pioche_memo;
    QPushButton *btn_tirage, *btn_auto;
    QLabel *lbl_lettres, *lbl_score;
    // Never shown: the board as saved, and the remaining letters.
    QPlainTextEdit* Memo1;
    QListWidget* ListBoxPioche;

    // The window's size as designed: the board, the candidate list and the game record side by
    // side, the rack, search, buttons and draw bag under them.
    static constexpr int kWidth = 1151;
    static constexpr int kHeight = 666;

public slots:
    // A press on an empty square: the typing arrow goes there.
    void fondMouseDown(int x, int y);
    // A press on a board tile: the left button takes it off, the right one switches it to or from a blank.
    void PSMouseDown(int x, int y, Qt::MouseButton button);
    // A click on the typing arrow: the arrow turns, from the square it stands on.
    void flecheClick();
    void Edit_motChange();
    // Lays the word field's text from the start cell, in place of the word it laid before. The
    // word is one step of the game from its first letter until the arrow moves or Enter.
    void Btn_placerClick();
    // Enter in the word field: the word just typed becomes a move of the record, when the tiles
    // typed make one; the status bar says why not otherwise.
    void Edit_motConfirm();
    void Edit_piocheChange();
    // "Tirage": completes the rack from the draw bag, as one step of the game.
    void pioche_lettres();
    // "Chercher": starts a search, or asks the running one to stop.
    void Btn_chercherClick();
    // Previews a row: the rack tiles it uses move onto its squares.
    void ListViewSelectItem(const motrane::Candidate& row);
    // "Placer le mot choisi": plays the selected row, a move of the record.
    void Btn_mot_choisiClick();
    // "Vider le plateau": empties the board, as one step that undo takes back whole.
    void Btn_viderClick();
    // Undo and redo ("Annuler", "Rétablir", Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y): the board, the
    // rack, the remaining letters, the draw bag and the record one step back or forward.
    void btn_annulerClick();
    void btn_retablirClick();
    // A double click on a move of the record: the game as it was right after that move.
    void ListViewPartieDblClick(int entry);
    // "Exporter la partie (GCG)…": the moves played, as a GCG file for other Scrabble programs.
    void ExporterGcgClick();
    // "Importer une partie (GCG)…": a GCG file replayed move by move, each move one step, once an
    // unsaved game on the board is dealt with. A file refused leaves the game as it was.
    void ImporterGcgClick();
    // Asks for a file name and saves the board, or the duplicate game while one shows;
    // PartieSauvee tells whether it was saved. A file that exists is replaced only when the
    // player says so.
    void btn_saveClick();
    // Asks for a saved game or a duplicate game, reads it, and loads or resumes it once an
    // unsaved game on the board is dealt with.
    void btn_openClick();
    // Starts automatic play, once an unsaved game on the board is dealt with, or stops it.
    void btn_autoClick();
    void FormShow();
    // The arrangement the skin in force asks for: run at each skin application and when shown.
    void SkinResize();
    // The close question, also asked before anything replaces an unsaved game: whether the game
    // may go (it is saved, or the player saved it or said No). "Annuler" keeps it.
    bool FormCloseQuery();
    // Hands a word of 2 to 15 letters to whoever shows definitions.
    void DefinitionClick(const QString& word);

public:
    // The rack tiles back on the rack: no preview on the board, no definition of a row.
    void RangeLettres();
    // Loads the saved game `file`: the whole file is read and checked first, and a file that is
    // refused leaves the board as it was. True when the game was loaded; it then counts as saved.
    bool loadGame(const QString& file);
    // Imports the GCG game `file` as "Importer une partie (GCG)…" does, with no dialog and no
    // question. True when the game was imported.
    bool importGame(const QString& file);
    // Saves the board to `file` (".mtp" appended unless it ends so); the file is replaced whole or
    // not at all. True when saved.
    bool saveGame(const QString& file);

signals:
    void definitionRequested(const QString& word);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A duplicate game drives the window's board, rack and record through the window's own steps.
    friend class motrane::DuplicateController;

    void connectPanels();

    QString message(motrane::SolverMessage id) const;
    void inform(const QString& text, motrane::MessageBoxes::Look look = motrane::MessageBoxes::Look::Skinned);

    void affiche_restantes();
    // Every change of the board ends here: the picture, the marks and the candidate list follow.
    void boardChanged();
    void markRefusedWords();
    void showBag();
    void showMemo(const std::string& text);
    // Replaces the board by a game read from a file, which then counts as saved.
    void showLoadedGame(const motrane::Board& loaded);
    void showImportedGame(const motrane::GcgGame& imported);
    // Empties the board, the rack and the fields, with no step of its own.
    void clearBoard();
    // Plays a row of the candidate list with the rack: the tiles laid, the record's new move, one
    // step of `kind`. False when the row does not fit the board and the rack.
    bool playRow(const motrane::Candidate& row, motrane::StepKind kind);
    // The game on the board as the history keeps it, with the record given or the current one.
    motrane::GameState gameState() const;
    motrane::GameState gameState(motrane::GameRecord record) const;
    // The record with `entry` added for the player whose turn it is.
    motrane::GameRecord recordWith(motrane::RecordEntry entry, bool automatic) const;
    // Shows a state that undo, redo or the record gave back.
    void showState(const motrane::GameState& state);
    // The record and the undo and redo buttons as the game stands.
    void showGame();
    // The board counts as saved as it is now (PartieSauvee); undo back to it counts so too.
    void markSaved();
    // The remaining letters from the full set of the interface language, less the tiles on the board.
    void countRemainingLetters();

    void stopAll();

    // What automatic play asks of the window, turn after turn.
    void drawTiles() override;
    bool searchRack() override;
    bool playBestRow() override;
    void passTurn() override;
    bool bagEmpty() const override { return drawBag_.empty(); }
    void endAutoPlay(bool finished);
    void setGameControlsEnabled(bool enabled);
    void showAutoCaption();

    std::unique_ptr<motrane::WordLists> wordLists_;
    motrane::SearchRunner* runner_;
    motrane::Language language_ = motrane::Language::French;
    motrane::DialogMessageBoxes dialogs_;
    motrane::MessageBoxes* messages_ = &dialogs_;
    motrane::GameFiles files_{this};
    std::optional<motrane::Board> savedBoard_;
    std::string dicoref_ = "ODS";
    motrane::RemainingLetters restantes_{motrane::Language::French};
    motrane::DrawBag drawBag_;
    std::vector<motrane::PlacedTile> preview_;
    bool autoPlayedOnce_ = false;
    bool shownOnce_ = false;
    motrane::GameController* game_;
    motrane::AutoPlayer* auto_;
    motrane::DuplicateController* duplicate_ = nullptr;
    motrane::BoardTyping* typing_ = nullptr;
    std::unique_ptr<motrane::SolverStatusArea> status_;
    motrane::SearchController* search_ = nullptr;
};
