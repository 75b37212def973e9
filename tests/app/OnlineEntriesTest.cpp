// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include <memory>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "FakeBrowser.h"
#include "LocalHttpServer.h"
#include "ProgramFolder.h"
#include "RecordingMessageBoxes.h"
#include "app/solver/CandidateList.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/Motrane_main.h"
#include "app/UpDown.h"
#include "app/finder/QueryPanel.h"
#include "app/finder/ResultPageControl.h"
#include "app/finder/ResultListView.h"
#include "app/finder/ResultTabs.h"
#include "app/finder/WordCheckGroup.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"
#include "online/VersionCheck.h"

using Route = LocalHttpServer::Route;

Q_DECLARE_METATYPE(LocalHttpServer::Route)

namespace {

constexpr const char* kVersionPage = "/motrane/sendversion.php";

// The main window on a throw-away installation whose every site is the test server, its
// browser a double.
struct Program {
    LocalHttpServer server;
    ProgramFolder folder;
    RecordingMessageBoxes boxes;
    QNetworkAccessManager network;
    FakeBrowser* page = nullptr;
    std::unique_ptr<TfMain> window;

    QByteArray configuration(const char* langue, const char* dicoref) const
    {
        QByteArray sites = "[Sites]\r\n";
        for (const char* key : {"Motrane", "Larousse", "Mediadico", "Cambridge"})
            sites += QByteArray(key) + "=" + server.base().toLatin1() + "\r\n";
        return "[Fenetre]\r\nLangue=" + QByteArray(langue) + "\r\nDicoref=" + dicoref + "\r\nDicodef=0\r\n\r\n" + sites;
    }
    void start(const char* langue = "francais", const char* dicoref = "ODS", bool withNetwork = true)
    {
        if (!QFile::exists(folder.file("Motrane_Conf.ini")))
            folder.write("Motrane_Conf.ini", configuration(langue, dicoref));
        MainWindowServices services{folder.path(), &boxes};
        services.makeBrowser = [this](QWidget* parent) { return page = new FakeBrowser(parent); };
        services.network = withNetwork ? &network : nullptr;
        window = std::make_unique<TfMain>(services);
        window->FormCreate();
    }
    bool versionChecked()
    {
        return QTest::qWaitFor([this] { return window->VersionDetectee; }, 20000);
    }
    QStringList boxTitles() const
    {
        QStringList titles;
        for (const RecordingMessageBoxes::Box& box : boxes.boxes)
            titles << box.title;
        return titles;
    }
    QMenu* newVersionMenu() const
    {
        return window->menuWidget()->findChild<QMenu*>("NouvVersion");
    }
};

}  // namespace

class OnlineEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void wordCheckButtonOpensTheDefinition_data();
    void wordCheckButtonOpensTheDefinition();
    void definitionButtonWaitsForAnAcceptedWord();
    void compactLayoutTurnsToTheResultsPage();
    void resultListsOpenTheDefinition_data();
    void resultListsOpenTheDefinition();
    void solverDefinitionEditsOpenTheDefinition_data();
    void solverDefinitionEditsOpenTheDefinition();
    void versionPageDecidesTheMenu_data();
    void versionPageDecidesTheMenu();
    void newVersionMenuKeepsItsLanguage();
    void newVersionItemOpensTheDownloadWindow();
    void unsavedGameIsDealtWithBeforeTheDownload_data();
    void unsavedGameIsDealtWithBeforeTheDownload();
    void withoutNetworkNothingIsAsked();
    void sitesSectionIsNeverWritten();
};

void OnlineEntriesTest::wordCheckButtonOpensTheDefinition_data()
{
    QTest::addColumn<QByteArray>("langue");
    QTest::addColumn<QByteArray>("dicoref");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("status");
    QTest::newRow("fr") << QByteArray("francais") << QByteArray("ODS") << "ZEBU" << "/dictionnaires/francais/ZEBU"
                        << " Recherche de \"ZEBU\" en cours...";
    QTest::newRow("en") << QByteArray("anglais") << QByteArray("SOW") << "BEAT"
                        << "/search/british/?q=BEAT&x=0&y=0" << " Searching definition for \"BEAT\" ...";
}

void OnlineEntriesTest::wordCheckButtonOpensTheDefinition()
{
    // The word check's definition button opens the web page window on the word's page at the first
    // site; the status says so until the page has come.
    QFETCH(QByteArray, langue);
    QFETCH(QByteArray, dicoref);
    QFETCH(QString, word);
    QFETCH(QString, path);
    QFETCH(QString, status);
    Program p;
    p.start(langue.constData(), dicoref.constData());
    p.window->wordCheck->Edit9->setText(word);
    QTest::mouseClick(p.window->wordCheck->btnVerifier, Qt::LeftButton);
    QTest::mouseClick(p.window->wordCheck->BitBtn1, Qt::LeftButton);
    QCOMPARE(p.window->mot, word);
    QCOMPARE(p.window->cmenu, QString("definition"));
    QVERIFY(!p.window->debut);
    QVERIFY(p.window->FormOrder->isVisible());
    QVERIFY(p.page);
    QCOMPARE(p.page->navigations, QList<QUrl>{QUrl(p.server.base() + path)});
    QCOMPARE(p.window->StatusBar1->text(), status);
    p.page->finishLoad();
    QCOMPARE(p.window->StatusBar1->text(), QString());
}

void OnlineEntriesTest::definitionButtonWaitsForAnAcceptedWord()
{
    // The definition button is enabled by an accepted word only, and typing disables it again.
    Program p;
    p.start();
    QVERIFY(!p.window->wordCheck->BitBtn1->isEnabled());
    p.window->wordCheck->Edit9->setText("ZEBUS");
    p.window->wordCheck->btnVerifierClick();
    QVERIFY(!p.window->wordCheck->BitBtn1->isEnabled());
    p.window->wordCheck->Edit9->setText("ZEBU");
    p.window->wordCheck->btnVerifierClick();
    QVERIFY(p.window->wordCheck->BitBtn1->isEnabled());
    p.window->wordCheck->Edit9->setText("ZEB");
    QVERIFY(!p.window->wordCheck->BitBtn1->isEnabled());
}

void OnlineEntriesTest::compactLayoutTurnsToTheResultsPage()
{
    // In the compact layout a definition request turns the page control to the results page.
    Program p;
    p.folder.write("Motrane_Conf.ini", p.configuration("francais", "ODS").replace("[Fenetre]\r\n",
                                                                                  "[Fenetre]\r\nApparence=Compacte\r\n"));
    p.start();
    QVERIFY(p.window->Onglets1->isChecked());
    p.window->PageControl3->setCurrentIndex(0);
    p.window->mot = "ZEBU";
    p.window->Definitiondumot1Click();
    QCOMPARE(p.window->PageControl3->currentIndex(), 5);
    QVERIFY(p.window->FormOrder->isVisible());
}

void OnlineEntriesTest::resultListsOpenTheDefinition_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("word");
    QTest::newRow("double click") << "double click" << "BETA";
    QTest::newRow("pop-up item") << "pop-up item" << "BEAT";
    QTest::newRow("pop-up item, no row ever chosen") << "no row" << "";
}

void OnlineEntriesTest::resultListsOpenTheDefinition()
{
    // A double click on a result row, or the pop-up item "Definition du mot", opens the definition
    // of the row's word; with no row ever chosen the word is empty and the address the bare site.
    QFETCH(QString, how);
    QFETCH(QString, word);
    Program p;
    p.start("anglais", "SOW");
    p.window->show();
    if (how != "no row") {
        p.window->query->Edit2->setText("BEAT");
        p.window->query->UpDown_jok->setPosition(1);
        p.window->btnLancerRechClick();
        p.window->results->PageControl1->setCurrentIndex(1);
        motrane::ResultListView* list = p.window->results->list(1);
        const int row = word == "BEAT" ? 0 : 1;
        const QPoint centre = list->visualRect(list->model()->index(row, 1)).center();  // the word column
        if (how == "double click") {
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            p.window->results->Definitiondumot2->trigger();
        }
    } else {
        p.window->results->Definitiondumot2->trigger();
    }
    QVERIFY(p.window->FormOrder->isVisible());
    QCOMPARE(p.page->navigations, QList<QUrl>{QUrl(p.server.base() + "/search/british/?q=" + word + "&x=0&y=0")});
    QCOMPARE(p.window->FormOrder->windowTitle(), QString::fromUtf8("Définition of word \"") + word + "\"");
}

void OnlineEntriesTest::solverDefinitionEditsOpenTheDefinition_data()
{
    QTest::addColumn<bool>("underTheList");  // Edit_def2 and its button, or Edit_def and Enter
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("opened");
    QTest::newRow("rack group edit") << false << "ZEBU" << true;
    QTest::newRow("list panel edit") << true << "KAYAK" << true;
    QTest::newRow("one letter") << true << "Z" << false;
}

void OnlineEntriesTest::solverDefinitionEditsOpenTheDefinition()
{
    // Both definition edits of the solver hand their word to the word check edit and open its
    // definition; a word of one letter asks nothing.
    QFETCH(bool, underTheList);
    QFETCH(QString, word);
    QFETCH(bool, opened);
    Program p;
    p.start();
    p.window->ScrabbleSoluce1Click();
    if (underTheList) {
        p.window->FormSoluce->GroupBox_resultats->Edit_def2->setText(word);
        QTest::mouseClick(p.window->FormSoluce->GroupBox_resultats->btn_Valider, Qt::LeftButton);
    } else {
        p.window->FormSoluce->GroupBox_pioche->Edit_def->setText(word);
        QTest::keyClick(p.window->FormSoluce->GroupBox_pioche->Edit_def, Qt::Key_Return);
    }
    QCOMPARE(p.window->FormOrder->isVisible(), opened);
    if (!opened) {
        QCOMPARE(p.page, nullptr);
        return;
    }
    QCOMPARE(p.window->wordCheck->Edit9->text(), word);
    QVERIFY(!p.window->wordCheck->BitBtn1->isEnabled());
    QCOMPARE(p.window->mot, word);
    QCOMPARE(p.page->navigations, QList<QUrl>{QUrl(p.server.base() + "/dictionnaires/francais/" + word)});
}

void OnlineEntriesTest::versionPageDecidesTheMenu_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("item");  // empty: no menu
    QTest::newRow("newer") << Route{200, "version:6.3.2\n"} << "Télécharger la nouvelle version 6.3.2";
    QTest::newRow("older") << Route{200, "version:6.3.0\n"} << "Télécharger la nouvelle version 6.3.0";
    QTest::newRow("same") << Route{200, "version:6.3.1\n"} << "";
    QTest::newRow("garbage") << Route{200, "\x01\x02\x03 nothing"} << "";
    QTest::newRow("404") << Route{404, "version:6.3.2\n"} << "";
}

void OnlineEntriesTest::versionPageDecidesTheMenu()
{
    // At start-up the maker's version page is read once; another version adds the menu
    // "Nouvelle version" at the end of the menu bar, anything else adds nothing.
    QFETCH(Route, route);
    QFETCH(QString, item);
    Program p;
    p.server.route(kVersionPage, route);
    p.start();
    QVERIFY(p.versionChecked());
    QCOMPARE(p.server.requests(), QStringList{kVersionPage});
    QVERIFY2(!p.page, "the version page is read over the network, never in a browser");
    QMenu* menu = p.newVersionMenu();
    if (item.isEmpty()) {
        QCOMPARE(menu, nullptr);
        QVERIFY(p.window->NewVersionStr.isEmpty());
        return;
    }
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("Nouvelle version"));
    auto* bar = p.window->menuWidget()->findChild<QMenuBar*>("MainMenu1");
    QCOMPARE(bar->actions().last(), menu->menuAction());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), item);
    QCOMPARE(p.window->TeleNouvVersion, menu->actions().first());
    QCOMPARE(p.folder.read("Definitions/reponse.html"), route.body);
}

void OnlineEntriesTest::newVersionMenuKeepsItsLanguage()
{
    // The menu's captions are those of the language at the check: a later switch leaves them.
    Program p;
    p.server.route(kVersionPage, Route{200, "version:7.0\n"});
    p.start("anglais", "SOW");
    QVERIFY(p.versionChecked());
    QVERIFY(p.newVersionMenu());
    p.window->Francais1->trigger();
    QCOMPARE(p.window->langue, QString("francais"));
    QCOMPARE(p.newVersionMenu()->title(), QString("New version"));
    QCOMPARE(p.window->TeleNouvVersion->text(), QString("Download the new version 7.0"));
}

void OnlineEntriesTest::newVersionItemOpensTheDownloadWindow()
{
    // The menu item opens the download window, modal, named after the version, ready to fetch
    // the maker's installer into the program folder.
    Program p;
    p.server.route(kVersionPage, Route{200, "version:6.3.2\n"});
    p.server.route("/telechargement/MotraneInstall.exe", Route{200, QByteArray(5000, 'x'), "application/octet-stream"});
    p.start();
    QVERIFY(p.versionChecked());
    p.window->TeleNouvVersion->trigger();
    QVERIFY(p.window->FormTele->isVisible());
    QCOMPARE(p.window->FormTele->windowModality(), Qt::ApplicationModal);
    QCOMPARE(p.window->FormTele->windowTitle(), QString::fromUtf8("Téléchargement de Motrane 6.3.2"));
    QSignalSpy done(p.window->FormTele->IdHTTP1, &motrane::InstallerDownload::finished);
    p.window->FormTele->BtnTeleClick();
    QVERIFY(done.wait(20000));
    QCOMPARE(p.folder.read("MotraneInstall.exe"), QByteArray(5000, 'x'));
    QCOMPARE(p.boxTitles(), QStringList{"Installation de Motrane"});  // asked; the answer was no
    QVERIFY(p.window->isVisible());
}

void OnlineEntriesTest::unsavedGameIsDealtWithBeforeTheDownload_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("no: the game is let go") << false << true;
    QTest::newRow("yes, then the save is cancelled") << true << false;
}

void OnlineEntriesTest::unsavedGameIsDealtWithBeforeTheDownload()
{
    // With an unsaved game in the shown solver, its save question comes first; a cancelled save
    // keeps the download window closed.
    QFETCH(bool, answer);
    QFETCH(bool, opened);
    Program p;
    p.server.route(kVersionPage, Route{200, "version:6.3.2\n"});
    p.start();
    QVERIFY(p.versionChecked());
    p.window->ScrabbleSoluce1Click();
    p.window->FormSoluce->PartieSauvee = false;
    p.boxes.answer = answer;
    p.window->TeleNouvVersion->trigger();
    QCOMPARE(p.boxTitles().first(), QString::fromUtf8("Partie non sauvegardée"));
    QCOMPARE(p.window->FormTele->isVisible(), opened);
    QVERIFY(p.window->FormSoluce->isVisible());
}

void OnlineEntriesTest::withoutNetworkNothingIsAsked()
{
    // A program given no network asks no site for anything.
    Program p;
    p.server.route(kVersionPage, Route{200, "version:6.3.2\n"});
    p.start("francais", "ODS", false);
    QTest::qWait(300);
    QCOMPARE(p.server.requests(), QStringList());
    QVERIFY(!p.window->VersionDetectee);
    QCOMPARE(p.newVersionMenu(), nullptr);
}

void OnlineEntriesTest::sitesSectionIsNeverWritten()
{
    // Closing writes the window's own keys only: a sites section stays as it was, and none is added.
    Program p;
    p.start();
    const QByteArray before = p.folder.read("Motrane_Conf.ini");
    const QByteArray sites = before.mid(before.indexOf("[Sites]"));
    p.window->close();
    // The sites section whole, then nothing or another section of the program's own.
    const QByteArray after = p.folder.read("Motrane_Conf.ini");
    const QByteArray sitesAfter = after.mid(after.indexOf("[Sites]"));
    QVERIFY(sitesAfter.startsWith(sites));
    const QByteArray rest = sitesAfter.mid(sites.size()).trimmed();
    QVERIFY2(rest.isEmpty() || rest.startsWith('['), rest.constData());

    Program bare;
    bare.folder.write("Motrane_Conf.ini", "[Fenetre]\r\nLangue=francais\r\nDicoref=ODS\r\n");
    bare.start();
    bare.window->close();
    QVERIFY(!bare.folder.read("Motrane_Conf.ini").contains("[Sites]"));
}

QTEST_MAIN(OnlineEntriesTest)
#include "OnlineEntriesTest.moc"
