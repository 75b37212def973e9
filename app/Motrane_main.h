#pragma once

#include <QMainWindow>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "app/ElidedLabel.h"
#include "app/MainMenus.h"
#include "app/MainWindowLayout.h"
#include "lexicon/LetterValues.h"
#include "lexicon/Places.h"
#include "online/SiteAddresses.h"
#include "online/WebBrowser.h"

class QAction;
class QNetworkAccessManager;
class QTabWidget;
class TFormAbout;
class TFormOrder;
class TFormSoluce;
class TFormTele;

namespace motrane {
class LanguagePanel;
class LayoutCommands;
class ListImportController;
class LetterEditKeys;
class MenuKeys;
class MessageBoxes;
class QueryPanel;
class ResultTabs;
class VersionCheck;
class WordCheckGroup;
class WordSearch;
}  // namespace motrane

// What the main window needs from outside: where the program lives and how to show messages.
struct MainWindowServices {
    QString programFolder;                     // holds Dicos/, Skins/, Aide/, Definitions/
    motrane::MessageBoxes* messages = nullptr;  // never null
    motrane::BrowserFactory makeBrowser{};      // the web page window's browser; none: pages are not shown
    QNetworkAccessManager* network = nullptr;   // none: no version check and no download
    // Where the user's folders are (XDG_CONFIG_HOME, HOME, ...); empty: the process's environment.
    motrane::Places::Environment environment{};
};

// The word finder window: start-up, configuration and language switch; it composes the menus,
// the query panel, the result tabs and the word check, and wires them to the word search and the
// layout commands, which run in controllers of their own.
class TfMain : public QMainWindow, public motrane::MainMenus {
    Q_OBJECT

public:
    explicit TfMain(const MainWindowServices& services, QWidget* parent = nullptr);
    ~TfMain() override;

    // Runs the start-up sequence and shows the window. False when the program must end
    // (incomplete installation, or neither the program folder nor the user's folder writable);
    // the reason has been shown.
    bool FormCreate();

    // Where this run reads and writes its files; decided at start-up.
    const motrane::Places& places() const { return *places_; }

    void change_langue();
    // Runs `work` with the word lists locked as while they load: the language menu, the word
    // check, the search button and the solver window disabled, a close put off until the end.
    void whileListsLocked(const std::function<void()>& work);
    // Loads the list in use again (imported or given back), the board and texts kept.
    void reloadWordLists();
    // Ends the running state of a search (and asks the search to stop).
    void stop_recherche();
    motrane::Language language() const { return motrane::languageFromName(langue.toStdString()); }
    bool isLoading() const { return chargement_; }
    // A search is walking the word lists (also while a stopped one finishes its current length).
    bool isSearching() const;
    // How long a search walks the lists before the window repaints and takes clicks again
    // (once FormCreate has made the search).
    void setSearchYieldInterval(std::chrono::milliseconds interval);
    // Closes the window when a close was asked for during a loading or a search; true when one was.
    bool closeIfAsked();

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
    QString mot;
    QString cmenu;          // the web page window's mode: "definition" or "aide"
    QString NewVersionStr;  // the version the maker's site offers, when not this one
    bool erreur = false;    // the last SaveHTMLSourceToFile could not create its file

    TFormSoluce* FormSoluce = nullptr;
    TFormOrder* FormOrder = nullptr;
    TFormTele* FormTele = nullptr;
    TFormAbout* FormAbout = nullptr;

    // The panels of the word finder.
    motrane::QueryPanel* query = nullptr;
    motrane::ResultTabs* results = nullptr;
    motrane::WordCheckGroup* wordCheck = nullptr;
    motrane::LanguagePanel* languagePanel = nullptr;
    // The menu items that import a word list and go back to the bundled one.
    motrane::ListImportController* listImport = nullptr;

    // Compact layout.
    QTabWidget* PageControl3 = nullptr;

    // Status bar panels.
    motrane::ElidedLabel* StatusBar1 = nullptr;
    motrane::ElidedLabel* StatusBar2 = nullptr;

public slots:
    void Button_langueClick();
    void Francais1Click();
    void English1Click();
    void English2Click();
    // Starts a word search, or stops the one running.
    void btnLancerRechClick();
    // Puts `mot` on the clipboard.
    void Copierlemot1Click();
    // Opens the web page window on the definition of `mot`.
    void Definitiondumot1Click();
    // A definition asked for in the solver window: the word goes through the word check.
    void solverDefinitionRequested(const QString& word);
    // Opens the download window for the version offered.
    void TeleNouvVersionClick();
    // Writes the source of the page `WB` shows into `FileName` (the file replaced whole or not at
    // all). Sets `erreur` when the file cannot be made; a source that cannot be written is
    // reported in a plain message box.
    void SaveHTMLSourceToFile(const QString& FileName, motrane::WebBrowser* WB);
    // Asks where to keep the definition page shown, and keeps it there.
    void saveDefinitionPage();
    void Combo_skinChange();
    void ScrabbleSoluce1Click();
    void Fentretoujoursaudessus1Click();
    void AproposdeMotrane1Click();
    void utilisationClick();
    // The layout commands, run by the layout controller.
    void Standard1Click();
    void Onglets1Click();
    void Apparencedelafentreverticale1Click();
    void PageControl3Change();
    // Asked before the compact page control shows page `newPage`; false refuses the change.
    bool PageControl3Changing(int newPage);
    void FormResize();

public:
    // Set by each layout command; read and cleared by the version check.
    bool redim = false;
    // The window's height on the compact "Résultats" page.
    int old_hauteur = motrane::MainWindowLayout::kResultsPageHeight;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectMenus();

    bool installationComplete() const;
    void showRightsMessage() const;
    // Removes the temporary files that a killed run left in the folders the program writes to.
    void removeWriteLeftovers() const;
    void readConfiguration();
    void writeConfiguration() const;
    void keepFrameWhereSaved();
    void applyWindowCaptions();
    void applyLanguageTexts();
    void lockForLanguagePanel(bool locked);
    void switchLanguage(QAction* item, const char* newLangue, const char* newDicoref);
    void loadWordLists();
    void startVersionCheck();
    void offerNewVersion(const QString& version);

    bool FormCloseQuery();
    void FormClose();

    // The maker's web site, without a trailing slash.
    QString makerSite() const;
    // A file of the data shipped beside the program.
    QString programPath(const QString& relative) const;
    QString skinFolder() const;

    MainWindowServices services_;
    std::optional<motrane::Places> places_;
    motrane::SiteAddresses siteAddresses_;
    qint64 installerByteLimit_ = 0;  // read with the configuration
    motrane::VersionCheck* versionCheck_ = nullptr;
    motrane::LetterEditKeys* letterKeys_ = nullptr;
    motrane::MenuKeys* menuKeys_ = nullptr;
    motrane::WordSearch* search_ = nullptr;
    bool chargement_ = false;      // the word lists are being loaded
    bool closeRequested_ = false;  // a close asked for during a loading or a search
    int skinFilling_ = 0;          // Combo_skin's tag: 1 while start-up fills it
    QPoint framePlace_;            // where the configuration puts the frame
    int frameChecks_ = 0;
    QString skinInForce_;          // the skin last applied; empty before the first one
    QString skinProblem_;          // why the last skin asked for was refused; empty when it was applied
    motrane::LayoutCommands* layouts_ = nullptr;
    bool configurationUnread_ = false;  // the configuration file exists but could not be read
};
