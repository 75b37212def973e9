#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "lexicon/LetterValues.h"
#include "lexicon/WordLists.h"
#include "solver/Board.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTreeWidget;

namespace motrane {
class MessageBoxes;
class BoardPicture;
class DirectionArrow;
class RackPicture;
class RackTile;
class UpDown;
}  // namespace motrane

// The board solver window: the board, the rack, the move search and its candidate list.
// It also owns the word lists of the whole program.
class TFormSoluce : public QWidget {
    Q_OBJECT

public:
    explicit TFormSoluce(QWidget* parent = nullptr);
    ~TFormSoluce() override;

    motrane::WordLists& wordLists() { return *wordLists_; }
    // The words of i letters (2..15) in file order, or nullptr for any other length.
    const std::vector<std::string>* AssigneListeMots(int i) const;

    // Writes the window's captions and hints in `language`.
    void retranslate(motrane::Language language);

    // Where error boxes go; set by the main window.
    void setMessageBoxes(motrane::MessageBoxes* messages) { messages_ = messages; }

    // The board: premium squares and the tiles laid on them.
    motrane::Board plateau;
    bool PartieSauvee = true;
    int courX = 8;
    int courY = 8;
    bool horizontal = true;

    // The board area.
    QFrame* PanelPlateau;
    motrane::BoardPicture* fond;
    motrane::DirectionArrow* fleche_h;
    motrane::DirectionArrow* fleche_v;
    QFrame* Shape1;
    motrane::RackPicture* chevalet;
    motrane::RackTile *PS1, *PS2, *PS3, *PS4, *PS5, *PS6, *PS7;
    // Rack, word and definition fields.
    QGroupBox* GroupBox_pioche;
    QLabel *Lbl_pioche, *Lbl_mot, *Lbl_def;
    QLineEdit *Edit_pioche, *Edit_mot, *Edit_def;
    // The search group.
    QGroupBox* GroupBox_Recherche;
    QRadioButton *rbTousLesMots, *rbMotsPlusLongs, *rbMotsDe, *rbMotsDeA;
    QLineEdit *edMotsDe, *edMotsDeA1, *edMotsDeA2;
    motrane::UpDown *udMotsDe, *udMotsDeA1, *udMotsDeA2;
    QLabel *Lbl_long, *Lbl_longA1, *Lbl_longA2;
    QPushButton* Btn_chercher;
    QPushButton *Btn_mot_choisi, *btn_open, *btn_save, *Btn_vider;
    // The candidate list and the waiting panel over it.
    QGroupBox* GroupBox_resultats;
    QTreeWidget* ListView;
    QFrame* PnlAttente;
    QLabel* LblAttente;
    QPushButton* BtnAttente;
    QFrame* Panel_def;
    QLabel* Lbl_def2;
    QLineEdit* Edit_def2;
    QPushButton* btn_Valider;
    // Progress and status.
    QProgressBar* ProgressBar;
    QStatusBar *StatusBarPioche, *StatusBar;
    QLabel *StatusPanelPioche, *StatusPanel1, *StatusPanel2;
    // Shown only when the window is enlarged.
    QPlainTextEdit *Memo1, *pioche_memo;
    QListWidget* ListBoxPioche;
    QPushButton *btn_tirage, *btn_auto;
    QLabel *lbl_lettres, *lbl_score;

public slots:
    void Btn_viderClick();
    // Asks for a file name and saves the board; PartieSauvee tells whether it was saved.
    void btn_saveClick();
    void TailleMots();
    void udMotsDeChange();
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBoardArea();
    void buildRackGroup();
    void buildSearchGroup();
    void buildButtons();
    void buildResultsGroup();
    void buildStatusArea();
    void buildEnlargedArea();
    void placeArrow();
    std::array<motrane::RackTile*, 7> rackTiles() const { return {PS1, PS2, PS3, PS4, PS5, PS6, PS7}; }

    QString text(const char* french, const char* english) const;

    std::unique_ptr<motrane::WordLists> wordLists_;
    motrane::Language language_ = motrane::Language::French;
    motrane::MessageBoxes* messages_ = nullptr;
};
