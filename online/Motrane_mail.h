#pragma once

#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "lexicon/LetterValues.h"
#include "online/SiteAddresses.h"
#include "online/WebBrowser.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStatusBar;
class QToolButton;

// The web page window: a definition site chooser, the word looked up and the page itself.
class TFormOrder : public QWidget {
    Q_OBJECT

public:
    // Definition pages come with the site bar and the status bar; help pages without them.
    enum class PageMode { Definition, Help };

    // The browser is made by `makeBrowser` when the first page is asked for; without a
    // factory the window shows no page.
    explicit TFormOrder(motrane::BrowserFactory makeBrowser = {}, QWidget* parent = nullptr);

    // Writes the labels in `language` and refills the site chooser with its six sites.
    void retranslate(motrane::Language language);
    // Chooses the site of `index` (Dicodef) in the list; an index that names no site leaves the
    // first site chosen.
    void selectSite(int index);
    // Where each dictionary site lives; takes effect at the next choice of site.
    void setSiteAddresses(const motrane::SiteAddresses& addresses);

    // Shows the window in definition mode, 1024 x 768 centred on the screen, on the page of
    // `word` at the chosen site.
    void showDefinition(const QString& word);
    // Shows the window in help mode, 800 x 600 centred on the screen, without the site bar and
    // the status bar, on the local page `page` under the title `caption`.
    void showHelp(const QUrl& page, const QString& caption);

    // Shows or hides the site bar and the status bar.
    void setMode(PageMode mode);
    PageMode mode() const { return mode_; }

    // The page of MotRecherche on the chosen site, the word percent-encoded; empty when the
    // word would be a step in the site's path.
    QUrl definitionUrl() const;

    // The browser of the mode shown, made on first use; nullptr when the window has no factory.
    // Definitions and help pages have a browser each, so that each keeps its own history.
    motrane::WebBrowser* browser() { return browser(mode_); }
    motrane::WebBrowser* browser(PageMode mode);

    QString debut_url;
    QString fin_url;
    QString MotRecherche;

    QFrame* PnlDictionnaire;
    QLabel* LblDictionnaire;
    QComboBox* cboDictionnaire;
    QLabel* LblMot;
    QLineEdit* EdDictionnaire;
    QToolButton* BtnPagePrecedente;
    QToolButton* BtnPageSuivante;
    QToolButton* BtnEnregistrerPage;
    QFrame* bsSkinPanel1;
    QStatusBar* StatusBar;
    QLabel* StatusPanel;
    QProgressBar* PageProgress;

signals:
    // A page load of the definition browser ended while in definition mode.
    void definitionPageLoaded();
    // The player asks to keep the page shown in a file (Ctrl+S or the save button).
    void savePageRequested();

public slots:
    // The site bar's arrangement for the skin in force: its heights, with each label centred on its control.
    void SkinResize() { layoutSiteBar(); }
    void adresse_dictionnaire();
    void cboDictionnaireChange();
    void EdDictionnaireButtonClick();
    void WebBrowser1StatusTextChange(const QString& text);
    void WebBrowser1DownloadComplete();
    void pageBack();
    void pageForward();

private:
    void buildSiteBar();
    void buildPageArea();
    void layoutSiteBar();
    // What a browser reports, shown only while its mode is.
    void showLoadProgress(motrane::WebBrowser* from, int percent);
    void showHistory(motrane::WebBrowser* from, bool canGoBack, bool canGoForward);
    void showHistoryOfMode();
    // Hides the window, gives it `size` (at most the screen's room), centres it and shows it again.
    void present(QSize size);

    struct Page {
        motrane::WebBrowser* browser = nullptr;
        bool canGoBack = false;
        bool canGoForward = false;
    };
    Page& pageOf(PageMode mode) { return mode == PageMode::Definition ? definition_ : help_; }

    motrane::BrowserFactory makeBrowser_;
    Page definition_;
    Page help_;
    motrane::SiteAddresses addresses_;
    motrane::Language langue_ = motrane::Language::None;
    PageMode mode_ = PageMode::Definition;
};
