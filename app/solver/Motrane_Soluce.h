#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "app/ElidedLabel.h"
#include "app/MessageBoxes.h"
#include "app/solver/GameFileDialogs.h"
#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"
#include "solver/Board.h"
#include "solver/Candidate.h"
#include "solver/DrawBag.h"
#include "solver/Placement.h"
#include "solver/RemainingLetters.h"
#include "texts/SolverMessages.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

namespace motrane {
class BoardView;
class CandidateList;
class PiocheGroup;
class SearchGroup;
class SearchRunner;
struct SearchResult;
}  // namespace motrane

// The board solver window: a game position on the board, the rack and the draw bag, the move
// search with its candidate list and preview, automatic play and saved games. It also owns the
// word lists of the whole program.
class TFormSoluce : public QWidget {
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
    motrane::Language language() const { return language_; }

    // Where message boxes and file dialogs go; the window shows its own until this is called.
    void setMessageBoxes(motrane::MessageBoxes* messages)
    {
        messages_ = messages;
        files_.setMessageBoxes(messages);
    }
    // The file dialogs, which start in the folder of the last game saved or loaded.
    motrane::GameFileDialogs& gameFiles() { return files_; }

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

    // The panels and controls.
    motrane::BoardView* PanelPlateau;
    motrane::PiocheGroup* GroupBox_pioche;
    motrane::SearchGroup* GroupBox_Recherche;
    motrane::CandidateList* GroupBox_resultats;
    QPushButton *Btn_mot_choisi, *btn_open, *btn_save, *Btn_vider;
    QProgressBar* ProgressBar;
    QStatusBar *StatusBarPioche, *StatusBar;
    motrane::ElidedLabel *StatusPanelPioche, *StatusPanel1, *StatusPanel2;
    // Shown only when the window is widened.
    QPlainTextEdit *Memo1, *pioche_memo;
    QListWidget* ListBoxPioche;
    QPushButton *btn_tirage, *btn_auto;
    QLabel *lbl_lettres, *lbl_score;

    // The window's width as designed, and widened to show the draw bag and automatic play.
    static constexpr int kNormalWidth = 795;
    static constexpr int kWideWidth = 1095;
    static constexpr int kHeight = 666;

public slots:
    // A press on an empty square: the typing arrow goes there.
    void fondMouseDown(int x, int y);
    // A press on a board tile: the left button takes it off, the right one switches it to or from a blank.
    void PSMouseDown(int x, int y, Qt::MouseButton button);
    // A click on the typing arrow: the arrow turns, from the square it stands on.
    void flecheClick();
    void Edit_motChange();
    // Lays the word field's text from the start cell, in place of the word it laid before.
    void Btn_placerClick();
    void Edit_piocheChange();
    // "Tirage": completes the rack from the draw bag.
    void pioche_lettres();
    // "Chercher": starts a search, or asks the running one to stop.
    void Btn_chercherClick();
    // Previews a row: the rack tiles it uses move onto its squares.
    void ListViewSelectItem(const motrane::Candidate& row);
    // "Placer le mot choisi": plays the selected row.
    void Btn_mot_choisiClick();
    void Btn_viderClick();
    // Asks for a file name and saves the board; PartieSauvee tells whether it was saved. A file
    // that exists is replaced only when the player says so.
    void btn_saveClick();
    // Asks for a saved game, reads it, and loads it once an unsaved game on the board is dealt with.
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
    // Loads the saved game `file`: the whole file is read and checked first, and a file that is
    // refused leaves the board as it was. True when the game was loaded; it then counts as saved.
    bool loadGame(const QString& file);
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
    void buildButtons();
    void buildStatusArea();
    void buildWideArea();
    void connectPanels();

    QString message(motrane::SolverMessage id) const;
    void inform(const QString& text, motrane::MessageBoxes::Look look = motrane::MessageBoxes::Look::Skinned);

    // Makes the board tile of one square and lays it in the grid (CreerPion).
    void CreerPion(int x, int y, char letter, bool joker);
    // Takes the tile of one square off the board and gives its letter back; true when it was a blank.
    bool retirePion(int x, int y);
    void affiche_restantes();
    // Every change of the board ends here: the picture, the marks and the candidate list follow.
    void boardChanged();
    void markRefusedWords();
    void placeArrow(int x, int y);
    void setStartCell(int x, int y);
    void arrowKey(int dx, int dy);
    void RangeLettres();
    void clearResults();
    void showBag();
    void showMemo(const std::string& text);
    // The game of a saved file, read and checked whole; nullopt, once the player is told why, when refused.
    std::optional<motrane::Board> readGame(const QString& file);
    // Replaces the board by a game read from `file`, which then counts as saved.
    void showLoadedGame(const motrane::Board& loaded, const QString& file);

    void startSearch();
    void searchFinished(const motrane::SearchResult& result);
    // A search whose board or rack changed: its result is dropped and the window is idle again.
    void abandonSearch();
    void showSearchIdle();
    void stopAll();

    void autoTurn();
    void finishAutoTurn();
    void endAutoPlay(bool finished);
    void setGameControlsEnabled(bool enabled);
    void showAutoCaption();

    std::unique_ptr<motrane::WordLists> wordLists_;
    motrane::SearchRunner* runner_;
    motrane::Language language_ = motrane::Language::French;
    motrane::DialogMessageBoxes dialogs_;
    motrane::MessageBoxes* messages_ = &dialogs_;
    motrane::GameFileDialogs files_{this};
    motrane::RemainingLetters restantes_{motrane::Language::French};
    motrane::DrawBag drawBag_;
    // The square the typing arrow stands on.
    int arrowX_ = 8;
    int arrowY_ = 8;
    std::vector<motrane::PlacedTile> preview_;
    bool autoTurnRunning_ = false;
    bool autoPlayedOnce_ = false;
    QTimer* waitingTimer_;
};
