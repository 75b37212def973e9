#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "FakeBrowser.h"
#include "TestScreens.h"
#include "online/Motrane_mail.h"
#include "online/SiteAddresses.h"

using motrane::Language;

Q_DECLARE_METATYPE(motrane::Language)

namespace {

// A web page window whose browser is a double, reachable as `page`.
struct Window {
    FakeBrowser* page = nullptr;
    TFormOrder form{[this](QWidget* parent) { return page = new FakeBrowser(parent); }};

    explicit Window(Language language) { form.retranslate(language); }
    QStringList urls() const
    {
        QStringList list;
        if (page)
            for (const QUrl& url : page->navigations)
                list << QString::fromLatin1(url.toEncoded());
        return list;
    }
};

// Every site of both languages on the test server's address.
motrane::SiteAddresses local()
{
    return motrane::SiteAddresses([](const std::string&) { return std::optional<std::string>("http://127.0.0.1:5000"); });
}

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

}  // namespace

class WebPageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void choosingASiteSetsTheAddress_data();
    void choosingASiteSetsTheAddress();
    void unknownCaptionLeavesTheAddress();
    void startUpIndexChoosesTheSite_data();
    void startUpIndexChoosesTheSite();
    void theWordIsPercentEncoded_data();
    void theWordIsPercentEncoded();
    void aWordNeverBecomesAStepInTheSitesPath_data();
    void aWordNeverBecomesAStepInTheSitesPath();
    void requestNamesTheWordInTheCaption_data();
    void requestNamesTheWordInTheCaption();
    void newSiteRequestsTheWordAgain();
    void languageSwitchAsksTheFirstSiteOnce();
    void noLanguageChangesNothing();
    void definitionIsShownCentredAtItsSize_data();
    void definitionIsShownCentredAtItsSize();
    void aSecondRequestRestoresTheSize();
    void endOfLoadIsReportedInDefinitionModeOnly();
    void statusBarShowsTheStatusTextAndTheLoadProgress();
    void helpModeHidesTheSiteBarAndStatusBar();
    void altLeftAndAltRightWalkTheHistory();
    void withoutABrowserNothingIsOpened();
    void helpAndDefinitionsKeepTheirOwnHistories();
};

void WebPageWindowTest::choosingASiteSetsTheAddress_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("fin");
    QTest::newRow("fr Mediadico") << Language::French << "Mediadico"
                                  << "https://www.mediadico.com/dictionnaire/definition/" << "/1";
    QTest::newRow("fr Reverso") << Language::French << "Reverso"
                                << "https://dictionnaire.reverso.net/francais-definition/" << "";
    QTest::newRow("en Reverso") << Language::English << "Reverso"
                                << "https://dictionary.reverso.net/anglais-definition/" << "";
    QTest::newRow("fr Wikipedia") << Language::French << "Wikipedia" << "https://fr.wikipedia.org/wiki/" << "";
    QTest::newRow("en Wikipedia") << Language::English << "Wikipedia" << "https://en.wikipedia.org/wiki/" << "";
    QTest::newRow("en Cambridge") << Language::English << "Cambridge Dictionary"
                                  << "https://dictionary.cambridge.org/search/british/?q=" << "&x=0&y=0";
}

void WebPageWindowTest::choosingASiteSetsTheAddress()
{
    // The chooser's text, read in the current language, gives the address parts.
    QFETCH(Language, language);
    QFETCH(QString, caption);
    QFETCH(QString, debut);
    QFETCH(QString, fin);
    Window w(language);
    w.form.cboDictionnaire->setCurrentText(caption);
    QCOMPARE(w.form.cboDictionnaire->currentText(), caption);
    QCOMPARE(w.form.debut_url, debut);
    QCOMPARE(w.form.fin_url, fin);
}

void WebPageWindowTest::unknownCaptionLeavesTheAddress()
{
    // A chooser text that names no site of the language leaves the address as it was.
    Window w(Language::French);
    w.form.cboDictionnaire->setCurrentText("Mediadico");
    w.form.cboDictionnaire->setCurrentIndex(-1);
    QCOMPARE(w.form.cboDictionnaire->currentText(), QString());
    w.form.cboDictionnaireChange();
    QCOMPARE(w.form.debut_url, QString("https://www.mediadico.com/dictionnaire/definition/"));
    QCOMPARE(w.form.fin_url, QString("/1"));
}

void WebPageWindowTest::startUpIndexChoosesTheSite_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("debut");
    QTest::newRow("fourth site") << 3 << "https://www.mediadico.com/dictionnaire/definition/";
    QTest::newRow("no selection") << -1 << "https://www.larousse.fr/dictionnaires/francais/";
    QTest::newRow("beyond the list") << 9 << "https://www.larousse.fr/dictionnaires/francais/";
    QTest::newRow("just beyond") << 6 << "https://www.larousse.fr/dictionnaires/francais/";
}

void WebPageWindowTest::startUpIndexChoosesTheSite()
{
    // The stored site index chooses that site; an index that names none leaves the first site,
    // whose name the chooser shows (it showed an empty text until a site was picked).
    QFETCH(int, index);
    QFETCH(QString, debut);
    Window w(Language::French);
    w.form.selectSite(index);
    QCOMPARE(w.form.cboDictionnaire->currentText(), QString(index == 3 ? "Mediadico" : "Larousse"));
    w.form.showDefinition("ZEBU");
    QCOMPARE(w.urls(), QStringList{debut + "ZEBU" + (index == 3 ? "/1" : "")});
}

void WebPageWindowTest::theWordIsPercentEncoded_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("url");
    QTest::newRow("Mediadico ZEBU") << Language::French << "Mediadico" << "ZEBU"
                                    << "https://www.mediadico.com/dictionnaire/definition/ZEBU/1";
    QTest::newRow("Cambridge ZEBU") << Language::English << "Cambridge Dictionary" << "ZEBU"
                                    << "https://dictionary.cambridge.org/search/british/?q=ZEBU&x=0&y=0";
    QTest::newRow("accented letter") << Language::French << "Larousse" << QString::fromUtf8("ÉTÉ")
                                     << "https://www.larousse.fr/dictionnaires/francais/%C3%89T%C3%89";
    QTest::newRow("space") << Language::English << "Wikipedia" << "ICE CREAM"
                           << "https://en.wikipedia.org/wiki/ICE%20CREAM";
    QTest::newRow("query characters") << Language::English << "Cambridge Dictionary" << "A&B=C#D"
                                      << "https://dictionary.cambridge.org/search/british/?q=A%26B%3DC%23D&x=0&y=0";
    QTest::newRow("path characters") << Language::French << "Mediadico" << "../X?Y"
                                     << "https://www.mediadico.com/dictionnaire/definition/..%2FX%3FY/1";
    QTest::newRow("percent sign") << Language::French << "Le Dictionnaire" << "100%"
                                  << "https://www.le-dictionnaire.com/definition.php?mot=100%25";
    QTest::newRow("empty word") << Language::French << "Mediadico" << ""
                                << "https://www.mediadico.com/dictionnaire/definition//1";
}

void WebPageWindowTest::theWordIsPercentEncoded()
{
    // The browser is sent the site's prefix, the word percent-encoded, and the suffix.
    QFETCH(Language, language);
    QFETCH(QString, site);
    QFETCH(QString, word);
    QFETCH(QString, url);
    Window w(language);
    w.form.cboDictionnaire->setCurrentText(site);
    w.form.showDefinition(word);
    QCOMPARE(w.urls(), QStringList{url});
    QCOMPARE(w.form.MotRecherche, word);
    QCOMPARE(w.form.EdDictionnaire->text(), word);
}

void WebPageWindowTest::aWordNeverBecomesAStepInTheSitesPath_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("url");  // empty: nothing is opened
    QTest::newRow("two dots, word at the end") << "Larousse" << ".." << "";
    QTest::newRow("two dots, suffix after") << "Mediadico" << ".." << "";
    QTest::newRow("one dot") << "Wikipedia" << "." << "";
    QTest::newRow("two dots in a query") << "Le Dictionnaire" << ".."
                                         << "https://www.le-dictionnaire.com/definition.php?mot=..";
    QTest::newRow("three dots") << "Wikipedia" << "..." << "https://fr.wikipedia.org/wiki/...";
    QTest::newRow("dots beside letters") << "Larousse" << "A..B" << "https://www.larousse.fr/dictionnaires/francais/A..B";
    QTest::newRow("encoded dots typed") << "Larousse" << "%2E%2E"
                                        << "https://www.larousse.fr/dictionnaires/francais/%252E%252E";
    QTest::newRow("a step and a slash") << "Mediadico" << "../.."
                                        << "https://www.mediadico.com/dictionnaire/definition/..%2F../1";
}

void WebPageWindowTest::aWordNeverBecomesAStepInTheSitesPath()
{
    // Past bug: the word ".." was sent as it stands, and the browser went up a step in the site's
    // path. A word that would be such a step opens nothing; dots anywhere else stay in the word.
    QFETCH(QString, site);
    QFETCH(QString, word);
    QFETCH(QString, url);
    Window w(Language::French);
    w.form.cboDictionnaire->setCurrentText(site);
    w.form.showDefinition(word);
    QCOMPARE(w.urls(), url.isEmpty() ? QStringList() : QStringList{url});
    QCOMPARE(w.form.MotRecherche, word);
}

void WebPageWindowTest::requestNamesTheWordInTheCaption_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("caption");
    QTest::newRow("fr") << Language::French << "ZEBU" << QString::fromUtf8("Définition du mot \"ZEBU\"");
    QTest::newRow("en") << Language::English << "ZEBU" << QString::fromUtf8("Définition of word \"ZEBU\"");
    QTest::newRow("fr no word") << Language::French << "" << QString::fromUtf8("Définition du mot \"\"");
}

void WebPageWindowTest::requestNamesTheWordInTheCaption()
{
    // The caption names the word asked for, in the interface language.
    QFETCH(Language, language);
    QFETCH(QString, word);
    QFETCH(QString, caption);
    Window w(language);
    w.form.showDefinition(word);
    QCOMPARE(w.form.windowTitle(), caption);
}

void WebPageWindowTest::newSiteRequestsTheWordAgain()
{
    // Changing the site requests the word in the edit again; with an empty edit nothing is asked.
    Window w(Language::English);
    w.form.setSiteAddresses(local());
    w.form.cboDictionnaire->setCurrentText("Wikipedia");
    QCOMPARE(w.urls(), QStringList());
    w.form.EdDictionnaire->setText("QUIZ");
    w.form.cboDictionnaire->setCurrentText("The Free Dictionary");
    QCOMPARE(w.urls(), QStringList{"http://127.0.0.1:5000/QUIZ"});
    QCOMPARE(w.form.MotRecherche, QString("QUIZ"));
}

void WebPageWindowTest::languageSwitchAsksTheFirstSiteOnce()
{
    // A language switch with a word in the edit asks for it once, from the new language's first site.
    Window w(Language::French);
    w.form.showDefinition("ZEBU");
    w.form.retranslate(Language::English);
    QCOMPARE(w.urls(), (QStringList{"https://www.larousse.fr/dictionnaires/francais/ZEBU",
                                    "https://dictionary.cambridge.org/search/british/?q=ZEBU&x=0&y=0"}));
    QCOMPARE(w.form.cboDictionnaire->count(), 6);
    QCOMPARE(w.form.cboDictionnaire->currentText(), QString("Cambridge Dictionary"));
    QCOMPARE(w.form.LblMot->text(), QString(" Word searched:"));
}

void WebPageWindowTest::noLanguageChangesNothing()
{
    // With no language the labels, the chooser and the address stay as they were.
    Window w(Language::English);
    w.form.retranslate(Language::None);
    QCOMPARE(w.form.cboDictionnaire->count(), 6);
    QCOMPARE(w.form.cboDictionnaire->itemText(0), QString("Cambridge Dictionary"));
    QCOMPARE(w.form.LblMot->text(), QString(" Word searched:"));
}

void WebPageWindowTest::definitionIsShownCentredAtItsSize_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("geometry");
    // (1600 - 1024) / 2 = 288 and (1000 - 768) / 2 = 116.
    QTest::newRow("large screen") << "large" << QRect(288, 116, 1024, 768);
    // A screen smaller than the window: the window takes the whole screen, title bar in reach.
    QTest::newRow("small screen") << "small" << QRect(1600, 0, 800, 600);
}

void WebPageWindowTest::definitionIsShownCentredAtItsSize()
{
    // A definition opens the window 1024 x 768, centred on its screen, shown and not modal.
    QFETCH(QString, screen);
    QFETCH(QRect, geometry);
    QScreen* where = screenNamed(screen);
    QVERIFY2(where, "the test screens are missing");
    Window w(Language::French);
    w.form.setScreen(where);
    w.form.showDefinition("ZEBU");
    QVERIFY(w.form.isVisible());
    QVERIFY(!w.form.isModal());
    QCOMPARE(w.form.pos(), geometry.topLeft());
    QCOMPARE(w.form.size(), geometry.size());
}

void WebPageWindowTest::aSecondRequestRestoresTheSize()
{
    // Asking again while the window is open brings it back to its size and place.
    Window w(Language::French);
    w.form.setScreen(screenNamed("large"));
    w.form.showDefinition("ZEBU");
    w.form.setGeometry(10, 10, 600, 400);
    w.form.showDefinition("KAYAK");
    QCOMPARE(w.form.pos(), QPoint(288, 116));
    QCOMPARE(w.form.size(), QSize(1024, 768));
    QCOMPARE(w.urls().size(), 2);
    QCOMPARE(w.urls().last(), QString("https://www.larousse.fr/dictionnaires/francais/KAYAK"));
}

void WebPageWindowTest::endOfLoadIsReportedInDefinitionModeOnly()
{
    // Every end of load in definition mode is reported (so the main window clears its status);
    // in help mode none is.
    Window w(Language::French);
    QSignalSpy loaded(&w.form, &TFormOrder::definitionPageLoaded);
    w.form.showDefinition("ZEBU");
    w.page->finishLoad();
    w.page->finishLoad();
    QCOMPARE(loaded.count(), 2);
    w.form.setMode(TFormOrder::PageMode::Help);
    w.page->finishLoad();
    QCOMPARE(loaded.count(), 2);
}

void WebPageWindowTest::statusBarShowsTheStatusTextAndTheLoadProgress()
{
    // The status bar shows the browser's status text, and a gauge while a page loads.
    Window w(Language::French);
    w.form.showDefinition("ZEBU");
    w.page->hover("https://www.larousse.fr/conjugaison");
    QCOMPARE(w.form.StatusPanel->text(), QString("https://www.larousse.fr/conjugaison"));
    w.page->hover("");
    QCOMPARE(w.form.StatusPanel->text(), QString());
    w.page->progress(40);
    QVERIFY(w.form.PageProgress->isVisible());
    QCOMPARE(w.form.PageProgress->value(), 40);
    w.page->progress(100);
    QVERIFY(!w.form.PageProgress->isVisible());
    w.page->progress(10);
    w.page->finishLoad();  // a failed load may end short of 100
    QVERIFY(!w.form.PageProgress->isVisible());
}

void WebPageWindowTest::helpModeHidesTheSiteBarAndStatusBar()
{
    // Help pages come without the site bar and the status bar; a definition brings them back.
    Window w(Language::French);
    w.form.show();
    w.form.setMode(TFormOrder::PageMode::Help);
    QVERIFY(!w.form.PnlDictionnaire->isVisible());
    QVERIFY(!w.form.StatusBar->isVisible());
    w.form.showDefinition("ZEBU");
    QCOMPARE(w.form.mode(), TFormOrder::PageMode::Definition);
    QVERIFY(w.form.PnlDictionnaire->isVisible());
    QVERIFY(w.form.StatusBar->isVisible());
}

void WebPageWindowTest::altLeftAndAltRightWalkTheHistory()
{
    // Alt+Left and Alt+Right step through the pages seen; the buttons follow what is possible.
    Window w(Language::English);
    w.form.setSiteAddresses(local());
    w.form.showDefinition("ZEBU");
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QVERIFY(!w.form.BtnPagePrecedente->isEnabled());
    w.form.EdDictionnaire->setText("KAYAK");
    w.form.EdDictionnaireButtonClick();
    QVERIFY(w.form.BtnPagePrecedente->isEnabled());
    QVERIFY(!w.form.BtnPageSuivante->isEnabled());
    const QUrl first("http://127.0.0.1:5000/search/british/?q=ZEBU&x=0&y=0");
    const QUrl second("http://127.0.0.1:5000/search/british/?q=KAYAK&x=0&y=0");
    QCOMPARE(w.page->url(), second);

    QTest::keyClick(w.form.EdDictionnaire, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(w.page->url(), first);
    QVERIFY(!w.form.BtnPagePrecedente->isEnabled());
    QVERIFY(w.form.BtnPageSuivante->isEnabled());
    QTest::keyClick(w.form.EdDictionnaire, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(w.page->url(), second);
    QTest::mouseClick(w.form.BtnPagePrecedente, Qt::LeftButton);
    QCOMPARE(w.page->url(), first);
    QCOMPARE(w.page->navigations.size(), 2);  // steps in the history load nothing new
}

void WebPageWindowTest::withoutABrowserNothingIsOpened()
{
    // A window made without a browser keeps the word and the address and opens nothing.
    TFormOrder form;
    form.retranslate(Language::French);
    form.showDefinition("ZEBU");
    QCOMPARE(form.browser(), nullptr);
    QCOMPARE(form.definitionUrl().toString(), QString("https://www.larousse.fr/dictionnaires/francais/ZEBU"));
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Définition du mot \"ZEBU\""));
}

void WebPageWindowTest::helpAndDefinitionsKeepTheirOwnHistories()
{
    // The Back button of a definition walked back into the help pages while the caption still
    // named the definition: each mode now has a browser of its own and walks its own pages.
    std::vector<FakeBrowser*> made;
    TFormOrder form{[&made](QWidget* parent) {
        made.push_back(new FakeBrowser(parent));
        return made.back();
    }};
    form.setSiteAddresses(local());
    form.retranslate(Language::French);
    const QUrl help = QUrl::fromLocalFile(QStringLiteral("/motrane/Aide/Motrane_Aide.htm"));
    form.showHelp(help, QStringLiteral("Utilisation de Motrane"));
    form.showDefinition("ZEBU");
    QCOMPARE(made.size(), std::size_t(2));
    FakeBrowser* helpPage = made[0];
    FakeBrowser* definitions = made[1];
    QCOMPARE(form.browser(), definitions);
    QVERIFY(definitions->isVisible() && !helpPage->isVisible());
    QVERIFY(!form.BtnPagePrecedente->isEnabled());
    form.pageBack();
    QCOMPARE(definitions->url(), QUrl("http://127.0.0.1:5000/dictionnaires/francais/ZEBU"));

    form.EdDictionnaire->setText("KAYAK");
    form.EdDictionnaireButtonClick();
    QVERIFY(form.BtnPagePrecedente->isEnabled());
    form.pageBack();
    form.pageBack();
    QCOMPARE(definitions->url(), QUrl("http://127.0.0.1:5000/dictionnaires/francais/ZEBU"));
    QCOMPARE(helpPage->navigations, QList<QUrl>{help});
    QVERIFY(form.BtnPageSuivante->isEnabled());

    // What the hidden browser does is not shown, and it ends no definition load.
    QSignalSpy loaded(&form, &TFormOrder::definitionPageLoaded);
    helpPage->hover("file:///elsewhere");
    helpPage->finishLoad();
    QCOMPARE(form.StatusPanel->text(), QString());
    QCOMPARE(loaded.count(), 0);
    definitions->finishLoad();
    QCOMPARE(loaded.count(), 1);

    form.showHelp(help, QStringLiteral("Utilisation de Motrane"));
    QCOMPARE(form.browser(), helpPage);
    QVERIFY(helpPage->isVisible() && !definitions->isVisible());
    QVERIFY(form.BtnPagePrecedente->isEnabled());  // the help page shown twice: one step back, to itself
    QVERIFY(!form.BtnPageSuivante->isEnabled());
    QCOMPARE(definitions->navigations.size(), 2);
}

int main(int argc, char** argv)
{
    useOffscreenScreens();
    QApplication app(argc, argv);
    WebPageWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WebPageWindowTest.moc"
