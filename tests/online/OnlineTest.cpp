/*
 * Checks the per-language table of definition sites and how the web page window uses it.
 * retranslate fills the chooser from the language's table. Setting the chooser's text looks the
 * caption up in that language and sets debut_url and fin_url. A request emits pageRequested with
 * prefix + word + suffix and names the word in the window title. No network is involved: requests
 * are only caught with a signal spy.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "online/DefinitionSites.h"
#include "online/Motrane_mail.h"

using motrane::Language;

// Registering the enum lets QTest::addColumn and QFETCH carry it in data rows.
Q_DECLARE_METATYPE(motrane::Language)

class OnlineTest : public QObject {
    Q_OBJECT

private slots:
    void siteTable_data();
    void siteTable();
    void sixSitesPerLanguage();
    void unknownCaptionFindsNoSite();
    void englishSwitchFillsTheChooser();
    void choosingASiteSetsTheAddress_data();
    void choosingASiteSetsTheAddress();
    void unknownCaptionLeavesTheAddress();
    void requestBuildsTheAddressAndCaption();
    void newSiteRequestsTheWordAgain();
    void noLanguageChangesNothing();
};

// Each row gives a language, a position in its table, a caption and the address prefix and suffix.
// An empty suffix means the word ends the address.
void OnlineTest::siteTable_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("fin");
    const Language fr = Language::French;
    const Language en = Language::English;
    QTest::newRow("fr 0") << fr << 0 << "Larousse" << "https://www.larousse.fr/dictionnaires/francais/" << "";
    QTest::newRow("fr 1") << fr << 1 << "L'internaute" << "https://www.linternaute.fr/dictionnaire/fr/definition/" << "";
    QTest::newRow("fr 2") << fr << 2 << "Le Dictionnaire" << "https://www.le-dictionnaire.com/definition.php?mot=" << "";
    QTest::newRow("fr 3") << fr << 3 << "Mediadico" << "https://www.mediadico.com/dictionnaire/definition/" << "/1";
    QTest::newRow("fr 4") << fr << 4 << "Reverso" << "https://dictionnaire.reverso.net/francais-definition/" << "";
    QTest::newRow("fr 5") << fr << 5 << "Wikipedia" << "https://fr.wikipedia.org/wiki/" << "";
    QTest::newRow("en 0") << en << 0 << "Cambridge Dictionary" << "https://dictionary.cambridge.org/search/british/?q=" << "&x=0&y=0";
    QTest::newRow("en 1") << en << 1 << "Dictionary.com" << "https://www.dictionary.com/browse/" << "";
    QTest::newRow("en 2") << en << 2 << "Reverso" << "https://dictionary.reverso.net/anglais-definition/" << "";
    QTest::newRow("en 3") << en << 3 << "The Free Dictionary" << "https://www.thefreedictionary.com/" << "";
    QTest::newRow("en 4") << en << 4 << "Wikipedia" << "https://en.wikipedia.org/wiki/" << "";
    QTest::newRow("en 5") << en << 5 << "WordReference" << "https://www.wordreference.com/definition/" << "";
}

void OnlineTest::siteTable()
{
    // Each language lists its six sites in a fixed order, each with its address parts.
    QFETCH(Language, language);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, debut);
    QFETCH(QString, fin);
    // Row indexes stay within 0 to 5, the count sixSitesPerLanguage checks.
    const motrane::DefinitionSite& site = motrane::definitionSites(language)[index];
    QCOMPARE(QString::fromUtf8(site.caption), caption);
    QCOMPARE(QString::fromUtf8(site.debut_url), debut);
    QCOMPARE(QString::fromUtf8(site.fin_url), fin);
    // Comparing pointers requires the lookup to return the table's own entry, not an equal copy.
    const motrane::DefinitionSite* found = motrane::findDefinitionSite(caption.toStdString(), language);
    QCOMPARE(found, &site);
}

void OnlineTest::sixSitesPerLanguage()
{
    // Six sites per interface language; no language lists none.
    QCOMPARE(motrane::definitionSites(Language::French).size(), std::size_t(6));
    QCOMPARE(motrane::definitionSites(Language::English).size(), std::size_t(6));
    QVERIFY(motrane::definitionSites(Language::None).empty());
}

void OnlineTest::unknownCaptionFindsNoSite()
{
    // A caption is looked up in the current language only; an unknown one finds nothing.
    QCOMPARE(motrane::findDefinitionSite("Larousse", Language::English), nullptr);
    QCOMPARE(motrane::findDefinitionSite("WordReference", Language::French), nullptr);
    QCOMPARE(motrane::findDefinitionSite("", Language::French), nullptr);
    // Language::None has no table, so even a caption listed in both languages finds nothing.
    QCOMPARE(motrane::findDefinitionSite("Reverso", Language::None), nullptr);
}

void OnlineTest::englishSwitchFillsTheChooser()
{
    // After a switch to English the chooser shows the six English sites, the first selected.
    TFormOrder window;
    // French comes first so the English switch must replace the chooser's items. Exactly six are
    // expected, not twelve.
    window.retranslate(Language::French);
    window.retranslate(Language::English);
    const QStringList expected = {"Cambridge Dictionary", "Dictionary.com", "Reverso",
                                  "The Free Dictionary", "Wikipedia", "WordReference"};
    QStringList shown;
    for (int i = 0; i < window.cboDictionnaire->count(); ++i)
        shown << window.cboDictionnaire->itemText(i);
    QCOMPARE(shown, expected);
    QCOMPARE(window.cboDictionnaire->currentIndex(), 0);
    // The switch alone sets the address parts to those of the first English site, with no choice
    // made by the user.
    QCOMPARE(window.debut_url, QString("https://dictionary.cambridge.org/search/british/?q="));
    QCOMPARE(window.fin_url, QString("&x=0&y=0"));
}

void OnlineTest::choosingASiteSetsTheAddress_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("fin");
    // Two captions appear in both languages with different addresses, so the lookup has to depend
    // on the language.
    QTest::newRow("fr Mediadico") << Language::French << "Mediadico"
                                  << "https://www.mediadico.com/dictionnaire/definition/" << "/1";
    QTest::newRow("fr Reverso") << Language::French << "Reverso"
                                << "https://dictionnaire.reverso.net/francais-definition/" << "";
    QTest::newRow("en Reverso") << Language::English << "Reverso"
                                << "https://dictionary.reverso.net/anglais-definition/" << "";
    QTest::newRow("fr Wikipedia") << Language::French << "Wikipedia" << "https://fr.wikipedia.org/wiki/" << "";
    QTest::newRow("en Wikipedia") << Language::English << "Wikipedia" << "https://en.wikipedia.org/wiki/" << "";
    QTest::newRow("en WordReference") << Language::English << "WordReference"
                                      << "https://www.wordreference.com/definition/" << "";
}

void OnlineTest::choosingASiteSetsTheAddress()
{
    // The chooser's text, read in the current language, gives the address parts.
    QFETCH(Language, language);
    QFETCH(QString, caption);
    QFETCH(QString, debut);
    QFETCH(QString, fin);
    TFormOrder window;
    window.retranslate(language);
    window.cboDictionnaire->setCurrentText(caption);
    // Confirms the caption really selected an item of that language's list before the address is
    // checked.
    QCOMPARE(window.cboDictionnaire->currentText(), caption);
    QCOMPARE(window.debut_url, debut);
    QCOMPARE(window.fin_url, fin);
}

void OnlineTest::unknownCaptionLeavesTheAddress()
{
    // A chooser text that names no site of the language leaves the address as it was.
    TFormOrder window;
    window.retranslate(Language::French);
    window.cboDictionnaire->setCurrentText("Mediadico");
    window.cboDictionnaire->setCurrentIndex(-1);
    QCOMPARE(window.cboDictionnaire->currentText(), QString());
    // Called directly so the empty text goes through the lookup whether or not the index change
    // reached the handler.
    window.cboDictionnaireChange();
    QCOMPARE(window.debut_url, QString("https://www.mediadico.com/dictionnaire/definition/"));
    QCOMPARE(window.fin_url, QString("/1"));
}

void OnlineTest::requestBuildsTheAddressAndCaption()
{
    // A request asks for prefix + word + suffix and names the word in the caption.
    TFormOrder window;
    window.retranslate(Language::French);
    window.cboDictionnaire->setCurrentText("Mediadico");
    // The spy is attached before the click. at(0).at(0) is the first emission's first argument,
    // the address.
    QSignalSpy requests(&window, &TFormOrder::pageRequested);
    window.EdDictionnaire->setText("ZEBU");
    window.EdDictionnaireButtonClick();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toString(), QString("https://www.mediadico.com/dictionnaire/definition/ZEBU/1"));
    QCOMPARE(window.MotRecherche, QString("ZEBU"));
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Définition du mot \"ZEBU\""));

    // The switch resets the chooser to the first English site while the edit still holds ZEBU. It
    // may therefore request the word itself, so the check reads last() rather than a count. The
    // expected English title is kept as written, accent included.
    window.retranslate(Language::English);
    window.EdDictionnaireButtonClick();
    QCOMPARE(requests.last().at(0).toString(), QString("https://dictionary.cambridge.org/search/british/?q=ZEBU&x=0&y=0"));
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Définition of word \"ZEBU\""));
}

void OnlineTest::newSiteRequestsTheWordAgain()
{
    // Changing the site requests the word in the edit again; with an empty edit nothing is asked.
    TFormOrder window;
    window.retranslate(Language::English);
    QSignalSpy requests(&window, &TFormOrder::pageRequested);
    window.cboDictionnaire->setCurrentText("Wikipedia");
    // With the edit empty, a site change asks for nothing.
    QCOMPARE(requests.count(), 0);
    window.EdDictionnaire->setText("QUIZ");
    window.cboDictionnaire->setCurrentText("The Free Dictionary");
    // With a word present, one change gives exactly one request, built from that site's prefix and
    // the word.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toString(), QString("https://www.thefreedictionary.com/QUIZ"));
}

void OnlineTest::noLanguageChangesNothing()
{
    // With no language the labels, the chooser and the address stay as they were.
    TFormOrder window;
    window.retranslate(Language::English);
    window.retranslate(Language::None);
    // After None, the chooser and label still show the English texts set just before. The expected
    // label text keeps its leading space.
    QCOMPARE(window.cboDictionnaire->count(), 6);
    QCOMPARE(window.cboDictionnaire->itemText(0), QString("Cambridge Dictionary"));
    QCOMPARE(window.LblMot->text(), QString(" Word searched:"));
}

// The class is declared in this source file, so its moc output is included here.
QTEST_MAIN(OnlineTest)
#include "OnlineTest.moc"
