#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

#include "lexicon/LetterValues.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TFormOrder;
class TFormSoluce;
class TFormTele;

namespace motrane {
class MessageBoxes;
}

// What the main window needs from outside: where the program lives and how to show messages.
struct MainWindowServices {
    QString programFolder;                     // holds Dicos/, Skins/, Aide/, Definitions/
    motrane::MessageBoxes* messages = nullptr;  // never null
};

// The word finder window: start-up, configuration, language switch and word check.
class TfMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfMain(const MainWindowServices& services, QWidget* parent = nullptr);
    ~TfMain() override;

    // Runs the start-up sequence and shows the window. False when the program must end
    // (incomplete installation or unwritable folder); the reason has been shown.
    bool FormCreate();

    void change_langue();
    motrane::Language language() const { return motrane::languageFromName(langue.toStdString()); }
    bool isLoading() const { return chargement_; }

    // Run-wide fields read by the other windows.
    QString rep;
    QString langue;
    QString dicoref;
    QString apparence;
    QString skin;
    int Dicodef = -1;
    bool stop = true;
    bool debut = false;
    bool VersionDetectee = false;
    QString ch;
    bool ok = false;
    QString mot;

    TFormSoluce* FormSoluce = nullptr;
    TFormOrder* FormOrder = nullptr;
    TFormTele* FormTele = nullptr;

    // Menus.
    QMenu* Options2 = nullptr;
    QMenu* Langue1 = nullptr;
    QAction* Francais1 = nullptr;
    QAction* English1 = nullptr;
    QAction* English2 = nullptr;
    QMenu* ApparencedeMotrane1 = nullptr;
    QAction* Standard1 = nullptr;
    QAction* Onglets1 = nullptr;
    QAction* Verticale1 = nullptr;
    QAction* Fentretoujoursaudessus1 = nullptr;
    QMenu* Plateau1 = nullptr;
    QAction* ScrabbleSoluce1 = nullptr;
    QMenu* Aide1 = nullptr;
    QAction* UtilisationdeMotrane1 = nullptr;
    QAction* AproposdeMotrane2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copierlemot2 = nullptr;
    QAction* Definitiondumot2 = nullptr;

    // Top strip.
    QLabel* Lbl_theme = nullptr;
    QComboBox* Combo_skin = nullptr;

    // Rack.
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Lbl_lettres = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Lbl_jok = nullptr;
    QSpinBox* Edit3 = nullptr;
    QPushButton* Button3 = nullptr;

    // Imposed letters.
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Lbl_let1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Lbl_pos1 = nullptr;
    QSpinBox* Edit5 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QPushButton* Button6 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Lbl_let2 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Lbl_pos2 = nullptr;
    QSpinBox* Edit7 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QPushButton* Button7 = nullptr;

    // Sequence.
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Lbl_seq = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLabel* Lbl_posseq = nullptr;
    QSpinBox* Edit10 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton11 = nullptr;
    QPushButton* Button8 = nullptr;

    // Length.
    QGroupBox* GroupBox5 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* rbMotsPlusLongs = nullptr;
    QRadioButton* RbMotsDe = nullptr;
    QSpinBox* edMotsDe = nullptr;
    QLabel* Lbl_long = nullptr;

    QPushButton* btnLancerRech = nullptr;

    // Word check.
    QGroupBox* GroupBox6 = nullptr;
    QLabel* Lbl_verif = nullptr;
    QLineEdit* Edit9 = nullptr;
    QPushButton* btnVerifier = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Lbl_rep = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // Results.
    QGroupBox* GroupBox7 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QTabWidget* PageControl1 = nullptr;

    // Compact layout.
    QTabWidget* PageControl3 = nullptr;
    QTableWidget* StringGrid1 = nullptr;

    // Status bar panels.
    QLabel* StatusBar1 = nullptr;
    QLabel* StatusBar2 = nullptr;

    // First-run language panel.
    QFrame* Panel_langue = nullptr;
    QRadioButton* RadioBox1 = nullptr;
    QRadioButton* RadioBox2 = nullptr;
    QRadioButton* RadioBox3 = nullptr;
    QPushButton* Button_langue = nullptr;

public slots:
    void Button_langueClick();
    void Francais1Click();
    void English1Click();
    void English2Click();
    void btnVerifierClick();
    void Button5Click();
    void Edit9Change();
    void Combo_skinChange();
    void ScrabbleSoluce1Click();
    void Fentretoujoursaudessus1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildQueryPanel(QWidget* central);
    void buildWordCheck(QWidget* central);
    void buildResults(QWidget* central);
    void buildCompactLayout(QWidget* central);
    void buildLanguagePanel(QWidget* central);
    void buildStatusBar();

    bool installationComplete() const;
    bool programFolderWritable() const;
    void readConfiguration();
    void writeConfiguration() const;
    void applyWindowCaptions();
    void writeSummaryLabels(motrane::Language language);
    void setQueryGroupsEnabled(bool enabled);
    void switchLanguage(QAction* item, const char* newLangue, const char* newDicoref);
    void loadWordLists();

    bool FormCloseQuery();
    void FormClose();

    // The shared key filter and clipboard keys of the five letter edits; true when the key is used up.
    bool Edit9KeyPress(QLineEdit* edit, QKeyEvent* key);
    bool Edit9KeyDown(QLineEdit* edit, QKeyEvent* key);

    QString text(const char* french, const char* english) const;
    QString programPath(const QString& relative) const;

    MainWindowServices services_;
    bool chargement_ = false;     // the word lists are being loaded
    bool closeRequested_ = false;  // a close asked for during the loading
    int skinFilling_ = 0;          // Combo_skin's tag: 1 while start-up fills it
};
