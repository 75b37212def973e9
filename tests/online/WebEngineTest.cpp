#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include "LocalHttpServer.h"
#include "online/Motrane_mail.h"
#include "online/WebEngineBrowser.h"

using motrane::Language;
using Route = LocalHttpServer::Route;

Q_DECLARE_METATYPE(motrane::Language)

namespace {

// Every dictionary site on `base`.
motrane::SiteAddresses at(const QString& base)
{
    return motrane::SiteAddresses([base](const std::string&) { return std::optional<std::string>(base.toStdString()); });
}

QString sourceOf(motrane::WebBrowser* browser)
{
    QString source;
    bool done = false;
    browser->pageSource([&](const QString& html) {
        source = html;
        done = true;
    });
    return QTest::qWaitFor([&] { return done; }, 10000) ? source : QStringLiteral("<no source>");
}

}  // namespace

// The real embedded browser, driven through the web page window against a local server.
class WebEngineTest : public QObject {
    Q_OBJECT

private slots:
    void definitionPageComesFromTheChosenSite();
    void unreachableSiteShowsOurPageAndEndsTheLoad_data();
    void unreachableSiteShowsOurPageAndEndsTheLoad();
    void linkUnderTheMouseShowsInTheStatusBar();
    void altLeftAndAltRightWalkTheBrowserHistory();
};

void WebEngineTest::definitionPageComesFromTheChosenSite()
{
    // The browser asks the site for the word, percent-encoded on the wire, and shows its page.
    LocalHttpServer server;
    server.route("/dictionnaire/definition/Z%C3%89BU/1",
                 Route{200, "<html><body><h1>Z\xc3\x89" "BU</h1><p>Bovid\xc3\xa9 d'Asie.</p></body></html>"});
    TFormOrder form(&motrane::makeWebEngineBrowser);
    form.setSiteAddresses(at(server.base()));
    form.retranslate(Language::French);
    form.cboDictionnaire->setCurrentText("Mediadico");
    QSignalSpy loaded(&form, &TFormOrder::definitionPageLoaded);
    form.showDefinition(QString::fromUtf8("ZÉBU"));
    QVERIFY(loaded.wait(30000));
    QCOMPARE(server.pageRequests(), QStringList{"/dictionnaire/definition/Z%C3%89BU/1"});
    QVERIFY(sourceOf(form.browser()).contains(QString::fromUtf8("Bovidé d'Asie.")));
    QVERIFY(!form.PageProgress->isVisible());
}

void WebEngineTest::unreachableSiteShowsOurPageAndEndsTheLoad_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("said");  // %1: the site
    QTest::newRow("french") << Language::French << "/dictionnaires/francais/ZEBU"
                            << QString::fromUtf8("La page n'a pas pu être chargée : pas de connexion au site %1.");
    QTest::newRow("english") << Language::English << "/search/british/?q=ZEBU&x=0&y=0"
                             << "The page could not be loaded: the site %1 cannot be reached.";
}

void WebEngineTest::unreachableSiteShowsOurPageAndEndsTheLoad()
{
    // A site that cannot be reached showed the engine's own error page, in English whatever the
    // interface: our page says so in the interface language, with the address. The load still
    // ends, so the main window's status is cleared, and the address stays the one asked for.
    QFETCH(Language, language);
    QFETCH(QString, path);
    QFETCH(QString, said);
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString site = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    const QString base = QStringLiteral("http://") + site;
    closed.close();
    TFormOrder form(&motrane::makeWebEngineBrowser);
    form.setSiteAddresses(at(base));
    form.retranslate(language);
    QSignalSpy loaded(&form, &TFormOrder::definitionPageLoaded);
    form.showDefinition("ZEBU");
    QVERIFY(loaded.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(sourceOf(form.browser()).contains(said.arg(site).toHtmlEscaped()), 20000);
    QVERIFY(sourceOf(form.browser()).contains(QUrl(base + path).toDisplayString().toHtmlEscaped()));
    QCOMPARE(form.browser()->url(), QUrl(base + path));
}

void WebEngineTest::linkUnderTheMouseShowsInTheStatusBar()
{
    // The status bar shows the address of the link under the mouse, and clears when it leaves.
    LocalHttpServer server;
    server.route("/wiki/ZEBU", Route{200, "<html><body style='margin:0'>"
                                          "<a href='/wiki/Bovid' style='display:block;height:200px'>Bovid</a>"
                                          "</body></html>"});
    TFormOrder form(&motrane::makeWebEngineBrowser);
    form.setSiteAddresses(at(server.base()));
    form.retranslate(Language::English);
    form.cboDictionnaire->setCurrentText("Wikipedia");
    QSignalSpy loaded(&form, &TFormOrder::definitionPageLoaded);
    form.showDefinition("ZEBU");
    QVERIFY(loaded.wait(30000));
    QWidget* surface = form.browser()->focusWidget() ? form.browser()->focusWidget() : form.browser()->focusProxy();
    QVERIFY(surface);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QTest::mouseMove(surface, QPoint(40, 40));
            return form.StatusPanel->text() == server.base() + "/wiki/Bovid";
        }(),
        20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QTest::mouseMove(surface, QPoint(40, 400));
            return form.StatusPanel->text().isEmpty();
        }(),
        20000);
}

void WebEngineTest::altLeftAndAltRightWalkTheBrowserHistory()
{
    // Alt+Left and Alt+Right step one page back or forth through the pages the browser has shown,
    // from the word edit as from the page itself.
    LocalHttpServer server;
    const QStringList words{"ZEBU", "KAYAK", "QUIZ"};
    for (const QString& word : words)
        server.route("/wiki/" + word, Route{200, "<html><body>" + word.toLatin1() + " page</body></html>"});
    TFormOrder form(&motrane::makeWebEngineBrowser);
    form.setSiteAddresses(at(server.base()));
    form.retranslate(Language::English);
    form.cboDictionnaire->setCurrentText("Wikipedia");
    form.showDefinition("ZEBU");
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The address changes first; the page's source, slower to ask for, is checked once it has.
    const auto shows = [&](const QString& word) {
        const QUrl page(server.base() + "/wiki/" + word);
        return QTest::qWaitFor([&] { return form.browser()->url() == page; }, 30000)
               && QTest::qWaitFor([&] { return sourceOf(form.browser()).contains(word + " page"); }, 30000)
               && form.browser()->url() == page;
    };
    QVERIFY(shows("ZEBU"));
    for (const QString& word : {QString("KAYAK"), QString("QUIZ")}) {
        form.EdDictionnaire->setText(word);
        form.EdDictionnaireButtonClick();
        QVERIFY(shows(word));
    }
    QTRY_VERIFY_WITH_TIMEOUT(form.BtnPagePrecedente->isEnabled() && !form.BtnPageSuivante->isEnabled(), 10000);

    QTest::keyClick(form.EdDictionnaire, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(shows("KAYAK"));
    QTest::keyClick(form.EdDictionnaire, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(shows("ZEBU"));
    QTRY_VERIFY_WITH_TIMEOUT(!form.BtnPagePrecedente->isEnabled() && form.BtnPageSuivante->isEnabled(), 10000);
    QTest::keyClick(form.EdDictionnaire, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(shows("KAYAK"));

    QWidget* surface = form.browser()->focusProxy()->focusProxy() ? form.browser()->focusProxy()->focusProxy()
                                                                   : form.browser()->focusProxy();
    surface->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(surface->hasFocus(), 10000);
    QTest::keyClick(surface, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(shows("QUIZ"));
    QTest::keyClick(surface, Qt::Key_Left, Qt::AltModifier);
    QVERIFY(shows("KAYAK"));
    QTest::qWait(500);  // a second step, if the keys were taken twice, would have come by now
    QCOMPARE(form.browser()->url(), QUrl(server.base() + "/wiki/KAYAK"));
}

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    WebEngineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WebEngineTest.moc"
