/*
 * Builds the web page window from a site bar, a page panel and a status bar, and shows dictionary
 * definitions or help pages in it. The site chooser and the word edit yield debut_url and fin_url,
 * and definitionUrl() joins them around MotRecherche. Each mode gets its own browser, made on
 * first request and placed in the page panel, and each mode keeps its own back and forward state.
 * Signals from a browser act only while that browser belongs to the mode shown. The chooser stays
 * empty and langue_ stays None until retranslate() runs, so no definition page can open before
 * then.
 */
#include "online/Motrane_mail.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "online/DefinitionSites.h"
#include "online/SearchIcon.h"
#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/OnlineTexts.h"
#include "texts/TextApplier.h"

namespace {

using motrane::makeControl;

// Used above and below the controls, so the bar's height is the control height plus twice this
// margin.
constexpr int kSiteBarMargin = 8;  // above and below the chooser and the word edit
// The window sizes that present() receives, each cut down to the screen's available room.
constexpr QSize kDefinitionSize(1024, 768);
constexpr QSize kHelpSize(800, 600);

}  // namespace

// Texts are applied before layoutSiteBar() because the layout reads the labels' size hints, which
// depend on their text.
TFormOrder::TFormOrder(motrane::BrowserFactory makeBrowser, QWidget* parent)
    : QWidget(parent, Qt::Window), makeBrowser_(std::move(makeBrowser))
{
    setObjectName(QStringLiteral("FormOrder"));
    setAttribute(Qt::WA_StyledBackground);  // a skin paints the window's background
    setWindowTitle(QStringLiteral("Motrane"));
    buildSiteBar();
    buildPageArea();
    // The design texts are the French ones.
    motrane::applyTexts(this, motrane::webPageWindowTexts(), motrane::Language::French);
    layoutSiteBar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PnlDictionnaire);
    layout->addWidget(bsSkinPanel1, 1);
    layout->addWidget(StatusBar);

    // resize() reads minimumWidth() after layoutSiteBar() has set it, so the window opens exactly
    // as wide as the bar needs.
    setMinimumHeight(362);
    resize(minimumWidth(), 362);
}

void TFormOrder::buildSiteBar()
{
    PnlDictionnaire = makeControl<QFrame>(this, "PnlDictionnaire");
    PnlDictionnaire->setFrameShape(QFrame::StyledPanel);

    LblDictionnaire = makeControl<QLabel>(PnlDictionnaire, "LblDictionnaire");
    cboDictionnaire = makeControl<QComboBox>(PnlDictionnaire, "cboDictionnaire");
    LblMot = makeControl<QLabel>(PnlDictionnaire, "LblMot");
    EdDictionnaire = makeControl<QLineEdit>(PnlDictionnaire, "EdDictionnaire");
    // The trailing action runs the same lookup as pressing Return in the edit.
    QAction* lookUp = EdDictionnaire->addAction(motrane::searchIcon(), QLineEdit::TrailingPosition);
    lookUp->setObjectName(QStringLiteral("EdDictionnaireButton"));

    // The history steps answer their keys anywhere in the window, the page included.
    auto* back = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(), this);
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back->setShortcutContext(Qt::WindowShortcut);
    auto* forward = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(), this);
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward->setShortcutContext(Qt::WindowShortcut);
    addAction(back);
    addAction(forward);
    BtnPagePrecedente = makeControl<QToolButton>(PnlDictionnaire, "BtnPagePrecedente");
    BtnPagePrecedente->setIcon(back->icon());
    BtnPagePrecedente->setAutoRaise(true);
    BtnPageSuivante = makeControl<QToolButton>(PnlDictionnaire, "BtnPageSuivante");
    BtnPageSuivante->setIcon(forward->icon());
    BtnPageSuivante->setAutoRaise(true);
    auto* save = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), this);
    save->setShortcut(QKeySequence::Save);
    save->setShortcutContext(Qt::WindowShortcut);
    addAction(save);
    BtnEnregistrerPage = makeControl<QToolButton>(PnlDictionnaire, "BtnEnregistrerPage");
    BtnEnregistrerPage->setIcon(save->icon());
    BtnEnregistrerPage->setAutoRaise(true);
    // Both pages start with no history, so this leaves both history buttons disabled.
    showHistoryOfMode();

    connect(cboDictionnaire, &QComboBox::currentTextChanged, this, &TFormOrder::cboDictionnaireChange);
    connect(lookUp, &QAction::triggered, this, &TFormOrder::EdDictionnaireButtonClick);
    connect(EdDictionnaire, &QLineEdit::returnPressed, this, &TFormOrder::EdDictionnaireButtonClick);
    connect(back, &QAction::triggered, this, &TFormOrder::pageBack);
    connect(forward, &QAction::triggered, this, &TFormOrder::pageForward);
    connect(BtnPagePrecedente, &QToolButton::clicked, this, &TFormOrder::pageBack);
    connect(BtnPageSuivante, &QToolButton::clicked, this, &TFormOrder::pageForward);
    // The shortcut saves only in definition mode. The button can emit directly because it sits in
    // the site bar, which help mode hides.
    connect(save, &QAction::triggered, this, [this] {
        if (mode_ == PageMode::Definition)
            emit savePageRequested();
    });
    connect(BtnEnregistrerPage, &QToolButton::clicked, this, &TFormOrder::savePageRequested);
}

// As a worked case with a control height of 24, the edit ends at 516, the back button spans 525 to
// 548, the forward button 550 to 573 and the save button 582 to 605. That gives a minimum width of
// max(527, 616) = 616.
void TFormOrder::layoutSiteBar()
{
    // Design places: the chooser at 82 and the word edit at 373, both 8 from the top, each
    // label centred on its control; a label wider than its design room pushes what follows.
    const int height = cboDictionnaire->sizeHint().height();
    const int labelHeight = LblDictionnaire->sizeHint().height();
    // Centres the label on the control's height, then shifts it down by the same margin as the
    // control.
    const int labelTop = (height - labelHeight) / 2 + kSiteBarMargin;
    LblDictionnaire->setGeometry(13, labelTop, LblDictionnaire->sizeHint().width(), labelHeight);
    // QRect::right() is left + width - 1, so a label 80 wide ends at 92 and pushes the chooser to
    // 98 instead of 82.
    const int chooserLeft = std::max(82, LblDictionnaire->geometry().right() + 6);
    cboDictionnaire->setGeometry(chooserLeft, kSiteBarMargin, 193, height);
    const int wordLabelLeft = std::max(294, cboDictionnaire->geometry().right() + 12);
    LblMot->setGeometry(wordLabelLeft, labelTop, LblMot->sizeHint().width(), labelHeight);
    const int editLeft = std::max(373, LblMot->geometry().right() + 6);
    EdDictionnaire->setGeometry(editLeft, kSiteBarMargin, 144, height);
    BtnPagePrecedente->setGeometry(EdDictionnaire->geometry().right() + 9, kSiteBarMargin, height, height);
    BtnPageSuivante->setGeometry(BtnPagePrecedente->geometry().right() + 2, kSiteBarMargin, height, height);
    BtnEnregistrerPage->setGeometry(BtnPageSuivante->geometry().right() + 9, kSiteBarMargin, height, height);
    PnlDictionnaire->setFixedHeight(height + 2 * kSiteBarMargin);
    setMinimumWidth(std::max(527, BtnEnregistrerPage->geometry().right() + 11));
}

// The page panel's layout starts empty, and browser() adds each browser to it later. The progress
// bar stays hidden until a load reports below 100.
void TFormOrder::buildPageArea()
{
    bsSkinPanel1 = makeControl<QFrame>(this, "bsSkinPanel1");
    bsSkinPanel1->setFrameShape(QFrame::StyledPanel);
    bsSkinPanel1->setFrameShadow(QFrame::Sunken);
    bsSkinPanel1->setBackgroundRole(QPalette::Base);
    bsSkinPanel1->setAutoFillBackground(true);
    auto* pageLayout = new QVBoxLayout(bsSkinPanel1);
    pageLayout->setContentsMargins(1, 1, 1, 1);

    StatusBar = makeControl<QStatusBar>(this, "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setFixedHeight(21);
    StatusPanel = makeControl<QLabel>(StatusBar, "StatusPanel");
    StatusPanel->setIndent(4);
    StatusBar->addWidget(StatusPanel, 1);
    PageProgress = makeControl<QProgressBar>(StatusBar, "PageProgress");
    PageProgress->setRange(0, 100);
    PageProgress->setFixedSize(140, 14);
    PageProgress->setTextVisible(false);
    StatusBar->addPermanentWidget(PageProgress);
    PageProgress->hide();
}

motrane::WebBrowser* TFormOrder::browser(PageMode mode)
{
    Page& page = pageOf(mode);
    // Returns the browser already made for this mode, or nullptr when none exists and there is no
    // factory.
    if (page.browser || !makeBrowser_)
        return page.browser;
    motrane::WebBrowser* made = makeBrowser_(bsSkinPanel1);
    page.browser = made;
    made->setObjectName(mode == PageMode::Definition ? QStringLiteral("WebBrowser1") : QStringLiteral("WebBrowserAide"));
    // A browser made after a change of language still starts in the current langue_.
    made->retranslate(langue_);
    // Both browsers lie in the page panel; only the one of the mode shown is visible.
    bsSkinPanel1->layout()->addWidget(made);
    made->setVisible(mode == mode_);
    // browser() is read when the signal arrives, so status text and load ends from the hidden
    // mode's browser are dropped.
    connect(made, &motrane::WebBrowser::statusTextChange, this, [this, made](const QString& text) {
        if (made == browser())
            WebBrowser1StatusTextChange(text);
    });
    connect(made, &motrane::WebBrowser::downloadComplete, this, [this, made] {
        if (made == browser())
            WebBrowser1DownloadComplete();
    });
    // Progress and history carry the reporting browser, so each handler can decide what applies to
    // the mode shown.
    connect(made, &motrane::WebBrowser::loadProgress, this,
            [this, made](int percent) { showLoadProgress(made, percent); });
    connect(made, &motrane::WebBrowser::historyChanged, this,
            [this, made](bool back, bool forward) { showHistory(made, back, forward); });
    return made;
}

void TFormOrder::retranslate(motrane::Language language)
{
    // A call with no language changes nothing, and langue_ keeps its old value.
    if (language == motrane::Language::None)
        return;
    motrane::applyTexts(this, motrane::webPageWindowTexts(), language);
    layoutSiteBar();
    langue_ = language;
    for (const Page* page : {&definition_, &help_})
        if (page->browser)
            page->browser->retranslate(language);
    {
        // Refilled quietly: the new language's first site is then chosen once.
        const QSignalBlocker quiet(cboDictionnaire);
        cboDictionnaire->clear();
        for (const motrane::DefinitionSite& site : motrane::definitionSites(language))
            cboDictionnaire->addItem(QString::fromUtf8(site.caption));
        cboDictionnaire->setCurrentIndex(0);
    }
    // Runs once for the new first site, updating the address and reloading when a word is in the
    // edit.
    cboDictionnaireChange();
}

void TFormOrder::selectSite(int index)
{
    // The list shows a site's name whenever it has one: the first site's, failing another.
    if (index < 0 || index >= cboDictionnaire->count())
        index = 0;
    cboDictionnaire->setCurrentIndex(index);
}

// Stored only. debut_url changes at the next adresse_dictionnaire(), which runs on a change of
// site or on showDefinition().
void TFormOrder::setSiteAddresses(const motrane::SiteAddresses& addresses) { addresses_ = addresses; }

void TFormOrder::setMode(PageMode mode)
{
    // mode_ is set first because showHistoryOfMode() and the visibility loop both read it.
    mode_ = mode;
    const bool definition = mode == PageMode::Definition;
    PnlDictionnaire->setVisible(definition);
    StatusBar->setVisible(definition);
    for (const PageMode each : {PageMode::Definition, PageMode::Help})
        if (motrane::WebBrowser* shown = pageOf(each).browser)
            shown->setVisible(each == mode);
    // Clears any progress or status left from the other mode's browser.
    PageProgress->hide();
    StatusPanel->clear();
    showHistoryOfMode();
}

void TFormOrder::showDefinition(const QString& word)
{
    MotRecherche = word;
    // The mode is set before present() so the window shows with the right bars, and the address is
    // then rebuilt so newly set site addresses apply.
    setMode(PageMode::Definition);
    present(kDefinitionSize);
    adresse_dictionnaire();
    EdDictionnaire->setText(MotRecherche);
    // The lookup reads the word back from the edit, so it opens the same word just set.
    EdDictionnaireButtonClick();
}

void TFormOrder::showHelp(const QUrl& page, const QString& caption)
{
    setMode(PageMode::Help);
    present(kHelpSize);
    // The title is set after present() so the caption shows in the window just shown. browser()
    // here makes or returns the help browser.
    setWindowTitle(caption);
    if (motrane::WebBrowser* browser = this->browser())
        browser->navigate(page);
}

// Hiding first makes the following show() bring the window to the front again.
void TFormOrder::present(QSize size)
{
    hide();
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (where) {
        // Centred on the screen; on a screen too small for it, the window keeps its title bar in reach.
        const QRect room = where->availableGeometry();
        size = size.boundedTo(room.size());
        const QRect whole = where->geometry();
        // On a 1366 x 768 screen with 728 px available, 1024 x 768 becomes 1024 x 728, left (1366
        // - 1024) / 2 = 171, and top (768 - 728) / 2 = 20.
        const int left = whole.x() + (whole.width() - size.width()) / 2;
        const int top = whole.y() + (whole.height() - size.height()) / 2;
        move(std::max(left, room.x()), std::max(top, room.y()));
    }
    resize(size);
    show();  // shown anew, so on top
    activateWindow();
}

QUrl TFormOrder::definitionUrl() const
{
    // Joins the two address parts around the word. The header says the result stays relative when
    // no site address has been set.
    return motrane::definitionAddress(debut_url, MotRecherche, fin_url);
}

void TFormOrder::adresse_dictionnaire()
{
    const QByteArray caption = cboDictionnaire->currentText().toUtf8();
    // Finds nothing while the chooser is empty or langue_ is None, and debut_url and fin_url then
    // keep their previous values.
    const motrane::DefinitionSite* site = motrane::findDefinitionSite(caption.toStdString(), langue_);
    if (!site)
        return;
    // addresses_ gives the host set for the site's key, and the site's path follows it.
    debut_url = addresses_.address(site->addressKey) + QString::fromUtf8(site->path);
    fin_url = QString::fromUtf8(site->suffix);
}

void TFormOrder::cboDictionnaireChange()
{
    adresse_dictionnaire();
    // A change of site reopens the page only when the edit holds a word.
    if (!EdDictionnaire->text().isEmpty())
        EdDictionnaireButtonClick();
}

void TFormOrder::EdDictionnaireButtonClick()
{
    MotRecherche = EdDictionnaire->text();
    // The title is the caption text, the word and a closing quote. It is left alone while no
    // language is set.
    if (langue_ != motrane::Language::None)
        setWindowTitle(motrane::inLanguage(motrane::online_texts::kDefinitionCaption, langue_) + MotRecherche
                       + QLatin1Char('"'));
    // Before any site is chosen the address would be the bare word: nothing to open.
    const QUrl url = definitionUrl();
    if (url.isRelative())
        return;
    if (motrane::WebBrowser* page = browser())
        page->navigate(url);
}

void TFormOrder::WebBrowser1StatusTextChange(const QString& text) { StatusPanel->setText(text); }

void TFormOrder::WebBrowser1DownloadComplete()
{
    // A finished load hides the bar whatever percent was last shown. The signal leaves only in
    // definition mode.
    PageProgress->hide();
    if (mode_ == PageMode::Definition)
        emit definitionPageLoaded();
}

void TFormOrder::showLoadProgress(motrane::WebBrowser* from, int percent)
{
    if (from != browser())
        return;
    PageProgress->setValue(percent);
    // A load at 100 % hides the bar, and anything below shows it.
    PageProgress->setVisible(percent < 100);
}

void TFormOrder::showHistory(motrane::WebBrowser* from, bool canGoBack, bool canGoForward)
{
    // History is stored for the reporting browser's page even when that page is hidden, so a later
    // change of mode shows its true state.
    for (Page* page : {&definition_, &help_}) {
        if (page->browser == from) {
            page->canGoBack = canGoBack;
            page->canGoForward = canGoForward;
        }
    }
    showHistoryOfMode();
}

void TFormOrder::showHistoryOfMode()
{
    const Page& page = pageOf(mode_);
    BtnPagePrecedente->setEnabled(page.canGoBack);
    BtnPageSuivante->setEnabled(page.canGoForward);
}

void TFormOrder::pageBack()
{
    // Does nothing while the shown mode's browser has not yet been made.
    if (motrane::WebBrowser* shown = pageOf(mode_).browser)
        shown->back();
}

void TFormOrder::pageForward()
{
    if (motrane::WebBrowser* shown = pageOf(mode_).browser)
        shown->forward();
}
