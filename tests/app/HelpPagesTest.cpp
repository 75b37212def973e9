/*
 * Checks that F1 opens the help page of the interface language in the web page window, and that
 * each bundled help page is a complete guide. Each test writes a configuration into a fresh
 * temporary program folder. start then builds the main window with a browser factory that hands
 * out a FakeBrowser, which records the pages the window asks for instead of showing them. The
 * checks read the window's state, the recorded navigations and, for the guide test, the HTML files
 * in the Aide folder of the source tree.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeBrowser.h"
#include "ProgramFolder.h"
#include "RecordingMessageBoxes.h"
#include "WindowTestSupport.h"
#include "app/Motrane_main.h"
#include "online/Motrane_mail.h"

class HelpPagesTest : public QObject {
    Q_OBJECT

private:
    // init recreates this for every test function, so each window starts from a program folder
    // holding only what that test wrote.
    std::unique_ptr<ProgramFolder> folder;
    RecordingMessageBoxes messages;
    // The browser factory in start sets this. When the window creates more than one browser it
    // holds the latest, and init clears it so that no test keeps a pointer into a window that is
    // gone.
    FakeBrowser* page = nullptr;

    // The configuration is written before the window exists, so the window starts in the requested
    // language and dictionary. A null result means FormCreate failed, and every caller rejects it
    // with QVERIFY.
    std::unique_ptr<TfMain> start(const char* langue, const char* dicoref)
    {
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue, dicoref));
        MainWindowServices services{folder->path(), &messages};
        services.makeBrowser = [this](QWidget* parent) { return page = new FakeBrowser(parent); };
        auto window = std::make_unique<TfMain>(services);
        if (!window->FormCreate())
            return nullptr;
        return window;
    }

    // These are the help pages as kept in the source tree, joined at compile time from the
    // MOTRANE_SOURCE_DIR macro. The guide test reads them here rather than from the temporary
    // program folder.
    static QString aideFolder() { return QStringLiteral(MOTRANE_SOURCE_DIR "/Aide"); }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        page = nullptr;
    }

    void helpOpensThePageOfTheInterfaceLanguage_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QByteArray>("dicoref");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        // Each row pairs a language and a dictionary with the page file and the window title
        // expected for them.
        QTest::newRow("french") << QByteArray("francais") << QByteArray("ODS") << "Motrane_Aide.htm"
                                << "Utilisation de Motrane";
        QTest::newRow("english") << QByteArray("anglais") << QByteArray("TWL") << "Motrane_Help.htm"
                                 << "How to use Motrane";
    }

    void helpOpensThePageOfTheInterfaceLanguage()
    {
        // F1 shows our help page of the interface language in the web page window, 800 x 600
        // centred on the screen, without the dictionary panel and the status bar.
        QFETCH(QByteArray, langue);
        QFETCH(QByteArray, dicoref);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        auto w = start(langue.constData(), dicoref.constData());
        QVERIFY(w);
        QCOMPARE(w->UtilisationdeMotrane1->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(w->UtilisationdeMotrane1->isEnabled());
        QTest::keyClick(w.get(), Qt::Key_F1);
        TFormOrder* web = w->FormOrder;
        QCOMPARE(w->cmenu, QStringLiteral("aide"));
        QVERIFY(web->isVisible());
        QCOMPARE(web->windowTitle(), caption);
        QCOMPARE(web->size(), QSize(800, 600));
        const QRect screen = web->screen()->geometry();
        // Centring is checked with integer halves of the free space: on a 1920 x 1080 screen the
        // window sits at (560, 240).
        QCOMPARE(web->pos(), QPoint((screen.width() - 800) / 2, (screen.height() - 600) / 2));
        QVERIFY(!web->PnlDictionnaire->isVisible());
        QVERIFY(!web->StatusBar->isVisible());
        QVERIFY(page);
        QCOMPARE(page->navigations.size(), 1);
        // There must be exactly one navigation, to the absolute local URL of the page under Aide
        // in the program folder.
        QCOMPARE(page->navigations.front(), QUrl::fromLocalFile(QDir(folder->path()).absoluteFilePath(QStringLiteral("Aide/") + file)));
    }

    void helpIsFoundFromAnyWorkingDirectory()
    {
        // Started from another folder, the program still shows the page beside itself, not one
        // under the working directory (which would show nothing).
        const QString before = QDir::currentPath();
        QTemporaryDir elsewhere;
        // The working directory moves to an empty temporary folder before the window is built, so
        // a relative path to Aide would resolve under it.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        auto w = start("francais", "ODS");
        QVERIFY(w);
        w->UtilisationdeMotrane1->trigger();
        // The directory is restored right after the trigger, so the later checks run from the
        // original directory.
        QDir::setCurrent(before);
        QVERIFY(page);
        // value(0) gives an empty URL, and so an empty path, if nothing was navigated. The next
        // check then fails instead of the test crashing.
        const QString shown = page->navigations.value(0).toLocalFile();
        QVERIFY2(shown.startsWith(QDir(folder->path()).absolutePath()), qPrintable(shown));
        QVERIFY(!shown.startsWith(QDir(elsewhere.path()).absolutePath()));
    }

    void definitionAfterHelpBringsThePanelBackAndHelpHidesItAgain()
    {
        // The window switches between its two modes with the request.
        auto w = start("anglais", "SOW");
        QVERIFY(w);
        TFormOrder* web = w->FormOrder;
        w->UtilisationdeMotrane1->trigger();
        QVERIFY(!web->PnlDictionnaire->isVisible());
        // The definition request needs a current word.
        w->mot = QStringLiteral("CAT");
        w->Definitiondumot1Click();
        QVERIFY(web->PnlDictionnaire->isVisible());
        QVERIFY(web->StatusBar->isVisible());
        QCOMPARE(w->cmenu, QStringLiteral("definition"));
        w->UtilisationdeMotrane1->trigger();
        QVERIFY(!web->PnlDictionnaire->isVisible());
        QVERIFY(!web->StatusBar->isVisible());
        QCOMPARE(web->windowTitle(), QStringLiteral("How to use Motrane"));
        // The help pages and the definitions each have their browser, and so their own history.
        FakeBrowser* help = qobject_cast<FakeBrowser*>(web->browser(TFormOrder::PageMode::Help));
        FakeBrowser* definitions = qobject_cast<FakeBrowser*>(web->browser(TFormOrder::PageMode::Definition));
        QVERIFY(help && definitions && help != definitions);
        // There are two help navigations, one per trigger, against a single definition navigation,
        // which goes to a non-local URL.
        QCOMPARE(help->navigations.size(), 2);
        QVERIFY(help->navigations.back().isLocalFile());
        QCOMPARE(definitions->navigations.size(), 1);
        QVERIFY(!definitions->navigations.back().isLocalFile());
    }

    void helpPageIsAWholeGuide_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("sections");
        const QStringList french = {"fenetres", "recherche", "pioche", "imposees", "longueur", "resultats", "verifier",
                                    "plateau",  "poser",     "tirage", "coups",    "jouer",     "annuler",   "partie",    "sauver",
                                    "gcg",      "auto",      "duplicate",
                                    "definitions", "langue", "listes", "importer", "apparence", "clavier"};
        const QStringList english = {"windows", "search", "rack",  "existing", "size",        "results",  "check",
                                     "board",   "lay",    "tiles", "moves",    "play",        "undo",     "record",   "save",
                                     "gcg",     "auto",   "duplicate",
                                     "definitions", "language", "lists", "import", "appearance", "keys"};
        QTest::newRow("french") << "Motrane_Aide.htm" << french;
        QTest::newRow("english") << "Motrane_Help.htm" << english;
    }

    void helpPageIsAWholeGuide()
    {
        // Each page has a section on every part of both windows, every link inside it leads to a
        // section that exists, and every picture it shows is beside it.
        QFETCH(QString, file);
        QFETCH(QStringList, sections);
        QFile htm(QDir(aideFolder()).filePath(file));
        QVERIFY(htm.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(htm.readAll());
        QStringList ids;
        // Collects every id attribute of the page; the required sections and the internal links
        // are then checked against this list.
        for (const auto& match : QRegularExpression(QStringLiteral("id=\"([^\"]+)\"")).globalMatch(text))
            ids << match.captured(1);
        for (const QString& section : sections)
            QVERIFY2(ids.contains(section), qPrintable(section));
        // Every same-page link, an href starting with #, must name one of the collected ids.
        for (const auto& match : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(text))
            QVERIFY2(ids.contains(match.captured(1)), qPrintable(match.captured(1)));
        int pictures = 0;
        // The character class leaves out # and :, so anchors and addresses with a scheme are
        // skipped. Only relative paths are checked, each against the Aide folder of the source
        // tree.
        for (const auto& match : QRegularExpression(QStringLiteral("(?:src|href)=\"([^\"#:]+)\"")).globalMatch(text)) {
            QVERIFY2(QFileInfo::exists(QDir(aideFolder()).filePath(match.captured(1))), qPrintable(match.captured(1)));
            // The bool adds 1 for each .png reference, so a picture referenced twice counts twice.
            pictures += match.captured(1).endsWith(QLatin1String(".png"));
        }
        QVERIFY(pictures >= 4);
    }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
