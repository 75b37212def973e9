#include <unistd.h>

#include <memory>

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QToolButton>

#include "online/BrowserChoice.h"
#include "online/Motrane_mail.h"
#include "online/SiteAddresses.h"
#include "online/TextPageBrowser.h"
#include "online/WebEngineBrowser.h"

using motrane::Language;

Q_DECLARE_METATYPE(motrane::Language)

namespace {

using Maker = motrane::WebBrowser* (*)(QWidget*);

// Catches what the program hands to the system's web browser.
class SystemBrowser : public QObject {
    Q_OBJECT

public:
    SystemBrowser()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~SystemBrowser() override
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// A web page window on the simple browser, every site on a local address.
struct Window {
    TFormOrder form{&motrane::makeTextPageBrowser};

    explicit Window(Language language)
    {
        form.setSiteAddresses(motrane::SiteAddresses(
            [](const std::string&) { return std::optional<std::string>("http://127.0.0.1:5000"); }));
        form.retranslate(language);
    }
    motrane::TextPageBrowser* page() { return qobject_cast<motrane::TextPageBrowser*>(form.browser()); }
    bool loaded()
    {
        QSignalSpy ended(form.browser(), &motrane::WebBrowser::downloadComplete);
        return ended.wait(5000);
    }
};

QUrl helpPage(const char* file) { return QUrl::fromLocalFile(QStringLiteral(MOTRANE_SOURCE_DIR "/Aide/") + file); }

}  // namespace

// The browser of machines where the embedded web engine cannot start.
class TextPageBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void simpleBrowserIsChosenWhereTheEngineCannotStart_data();
    void simpleBrowserIsChosenWhereTheEngineCannotStart();
    void conditionsFollowTheUserAndTheSandboxVariables();
    void helpPageIsDrawnFromTheHelpFile_data();
    void helpPageIsDrawnFromTheHelpFile();
    void definitionShowsANoticeAndOpensTheEncodedAddress_data();
    void definitionShowsANoticeAndOpensTheEncodedAddress();
    void noticeFollowsTheLanguageSwitch();
    void helpAndNoticesWalkTheirOwnHistories();
    void openingSaysWhatBecameOfThePage_data();
    void openingSaysWhatBecameOfThePage();
};

void TextPageBrowserTest::simpleBrowserIsChosenWhereTheEngineCannotStart_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("sandboxTurnedOff");
    QTest::addColumn<bool>("helperPresent");
    QTest::addColumn<bool>("engine");
    QTest::newRow("user") << false << false << true << true;
    QTest::newRow("root, sandbox on") << true << false << true << false;
    QTest::newRow("root, sandbox off by the player") << true << true << true << true;
    QTest::newRow("no helper program") << false << false << false << false;
    QTest::newRow("root, sandbox off, no helper") << true << true << false << false;
}

void TextPageBrowserTest::simpleBrowserIsChosenWhereTheEngineCannotStart()
{
    // As root with the sandbox on, the engine refuses to start and the window stayed blank: the
    // simple browser stands in; so it does where the engine's helper program is missing.
    QFETCH(bool, root);
    QFETCH(bool, sandboxTurnedOff);
    QFETCH(bool, helperPresent);
    QFETCH(bool, engine);
    const motrane::BrowserConditions conditions{root, sandboxTurnedOff, helperPresent};
    QCOMPARE(motrane::webEngineCanStart(conditions), engine);
    const motrane::BrowserFactory factory = motrane::browserFactoryFor(conditions);
    const Maker* maker = factory.target<Maker>();
    QVERIFY(maker);
    QVERIFY(*maker == (engine ? &motrane::makeWebEngineBrowser : &motrane::makeTextPageBrowser));
    if (!engine) {
        QWidget parent;
        QVERIFY(qobject_cast<motrane::TextPageBrowser*>(factory(&parent)));
    }
}

void TextPageBrowserTest::conditionsFollowTheUserAndTheSandboxVariables()
{
    // The program reads its own user and the engine's two ways of turning the sandbox off; it
    // never sets them itself.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    motrane::BrowserConditions now = motrane::currentBrowserConditions();
    QCOMPARE(now.root, ::geteuid() == 0);
    QVERIFY(!now.sandboxTurnedOff);
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QVERIFY(motrane::currentBrowserConditions().sandboxTurnedOff);
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QVERIFY(motrane::currentBrowserConditions().sandboxTurnedOff);
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    QVERIFY(!motrane::currentBrowserConditions().helperPresent);
    qunsetenv("QTWEBENGINEPROCESS_PATH");
}

void TextPageBrowserTest::helpPageIsDrawnFromTheHelpFile_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("section");
    QTest::newRow("french") << Language::French << "Motrane_Aide.htm" << "Utilisation de Motrane"
                            << "Chercher des mots";
    QTest::newRow("english") << Language::English << "Motrane_Help.htm" << "How to use Motrane"
                             << "Searching for words";
}

void TextPageBrowserTest::helpPageIsDrawnFromTheHelpFile()
{
    // F1's page is a local file: the simple browser draws its text and its pictures.
    QFETCH(Language, language);
    QFETCH(QString, file);
    QFETCH(QString, heading);
    QFETCH(QString, section);
    Window w(language);
    w.form.showHelp(helpPage(file.toLatin1().constData()), heading);
    QVERIFY(w.loaded());
    motrane::TextPageBrowser* page = w.page();
    QVERIFY(page);
    QVERIFY(!page->showsNotice());
    QCOMPARE(page->url(), helpPage(file.toLatin1().constData()));
    const QString text = page->PageText->toPlainText();
    QVERIFY2(text.contains(heading), qPrintable(text.left(200)));
    QVERIFY2(text.contains(section), qPrintable(text.left(400)));
    QVERIFY(!text.contains(QLatin1String("<body")));
    const QVariant logo = page->PageText->loadResource(QTextDocument::ImageResource, QUrl("motrane-64.png"));
    QVERIFY(logo.isValid());
    // The screenshots, wider than the page, are drawn at its width: the text wraps in view.
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QCoreApplication::processEvents();
    QVERIFY(page->PageText->document()->size().width() > 700);  // laid out at the window's width
    // The scroll bars follow the layout once the window has settled.
    QTRY_COMPARE(page->PageText->horizontalScrollBar()->maximum(), 0);
    qreal widest = 0;
    for (QTextBlock block = page->PageText->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            widest = std::max(widest, it.fragment().charFormat().toImageFormat().width());
    QVERIFY2(widest > 600, qPrintable(QString::number(widest)));  // yet as wide as the page allows
}

void TextPageBrowserTest::definitionShowsANoticeAndOpensTheEncodedAddress_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("french") << Language::French << "Mediadico" << "ne peut pas être affichée dans Motrane"
                            << "Ouvrir dans le navigateur"
                            << QByteArray("http://127.0.0.1:5000/dictionnaire/definition/Z%C3%89BU%20%26%3F/1");
    QTest::newRow("english") << Language::English << "Cambridge Dictionary" << "cannot be shown inside Motrane"
                             << "Open in web browser"
                             << QByteArray("http://127.0.0.1:5000/search/british/?q=Z%C3%89BU%20%26%3F&x=0&y=0");
}

void TextPageBrowserTest::definitionShowsANoticeAndOpensTheEncodedAddress()
{
    // A page of the network cannot be drawn: a notice in the interface language says so, and its
    // button hands the definition's address, word percent-encoded, to the system's web browser.
    QFETCH(Language, language);
    QFETCH(QString, site);
    QFETCH(QString, notice);
    QFETCH(QString, button);
    QFETCH(QByteArray, address);
    SystemBrowser system;
    Window w(language);
    w.form.cboDictionnaire->setCurrentText(site);
    w.form.showDefinition(QStringLiteral("ZÉBU &?"));
    QVERIFY(w.loaded());
    motrane::TextPageBrowser* page = w.page();
    QVERIFY(page->showsNotice());
    QVERIFY2(page->LblPageNotice->text().contains(notice), qPrintable(page->LblPageNotice->text()));
    QCOMPARE(page->BtnOuvrirNavigateur->text(), button);
    QVERIFY(system.opened.isEmpty());  // nothing leaves the program unasked
    QTest::mouseClick(page->BtnOuvrirNavigateur, Qt::LeftButton);
    QCOMPARE(system.opened.size(), 1);
    QCOMPARE(system.opened.first().toEncoded(), address);
}

void TextPageBrowserTest::noticeFollowsTheLanguageSwitch()
{
    // The notice's texts are those of the interface language in force.
    Window w(Language::French);
    w.form.showDefinition(QStringLiteral("CHAT"));
    QVERIFY(w.loaded());
    w.form.retranslate(Language::English);
    QVERIFY(w.page()->LblPageNotice->text().startsWith(QLatin1String("This page cannot be shown")));
    QCOMPARE(w.page()->BtnOuvrirNavigateur->text(), QStringLiteral("Open in web browser"));
}

void TextPageBrowserTest::helpAndNoticesWalkTheirOwnHistories()
{
    // Alt+Left and Alt+Right walk the pages of the mode shown: definitions never step back into
    // the help, which keeps its own pages.
    Window w(Language::French);
    w.form.showHelp(helpPage("Motrane_Aide.htm"), QStringLiteral("Utilisation de Motrane"));
    QVERIFY(w.loaded());
    auto* help = w.page();
    w.form.showDefinition(QStringLiteral("CHAT"));
    QVERIFY(w.loaded());
    QVERIFY(w.page() != help);
    QVERIFY(w.page()->showsNotice());
    QVERIFY(!w.form.BtnPagePrecedente->isEnabled());
    w.form.EdDictionnaire->setText(QStringLiteral("CHIEN"));
    w.form.EdDictionnaireButtonClick();
    QVERIFY(w.loaded());
    QVERIFY(w.form.BtnPagePrecedente->isEnabled());
    w.form.pageBack();
    QVERIFY(w.page()->showsNotice());
    QVERIFY(w.page()->LblPageAddress->text().endsWith(QStringLiteral("/CHAT")));
    QVERIFY(!w.form.BtnPagePrecedente->isEnabled());
    QVERIFY(w.form.BtnPageSuivante->isEnabled());
    w.form.pageForward();
    QVERIFY(w.page()->LblPageAddress->text().endsWith(QStringLiteral("/CHIEN")));
    QCOMPARE(help->url(), helpPage("Motrane_Aide.htm"));
}

void TextPageBrowserTest::openingSaysWhatBecameOfThePage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("systemBrowser");
    QTest::addColumn<QString>("said");
    QTest::newRow("french, no browser") << Language::French << false
                                        << QString::fromUtf8("Aucun navigateur n'a pu être ouvert sur ce système : copiez l'adresse ci-dessus dans un navigateur.");
    QTest::newRow("english, no browser") << Language::English << false
                                         << "No web browser could be opened on this system: copy the address above into a web browser.";
    QTest::newRow("french, handed over") << Language::French << true
                                         << QString::fromUtf8("L'adresse a été confiée au navigateur du système. S'il ne s'ouvre pas, copiez l'adresse ci-dessus dans un navigateur.");
    QTest::newRow("english, handed over") << Language::English << true
                                          << "The address was handed to the system's web browser. If none opens, copy the address above into a web browser.";
}

void TextPageBrowserTest::openingSaysWhatBecameOfThePage()
{
    // "Ouvrir dans le navigateur" did nothing visible where the system has no web browser: the
    // window now says what became of the page, and the next page starts without the message.
    QFETCH(Language, language);
    QFETCH(bool, systemBrowser);
    QFETCH(QString, said);
    std::unique_ptr<SystemBrowser> system(systemBrowser ? new SystemBrowser : nullptr);
    Window w(language);
    w.form.show();
    w.form.showDefinition(QStringLiteral("CHAT"));
    QVERIFY(w.loaded());
    QVERIFY(!w.page()->LblNavigateur->isVisible());
    QTest::mouseClick(w.page()->BtnOuvrirNavigateur, Qt::LeftButton);
    QVERIFY(w.page()->LblNavigateur->isVisible());
    QCOMPARE(w.page()->LblNavigateur->text(), said);
    if (system)
        QCOMPARE(system->opened.size(), 1);
    w.form.EdDictionnaire->setText(QStringLiteral("CHIEN"));
    w.form.EdDictionnaireButtonClick();
    QVERIFY(w.loaded());
    QVERIFY(!w.page()->LblNavigateur->isVisible());
}

QTEST_MAIN(TextPageBrowserTest)
#include "TextPageBrowserTest.moc"
