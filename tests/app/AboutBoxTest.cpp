/*
 * Tests the about box of the main window with Qt Test. Before each test, init gives a fresh
 * program folder. start() writes the configuration there and creates the main window.
 * whileAboutIsShown() opens the box from its menu item, inspects it through a zero-delay timer,
 * then clicks Close. The tests check the box's texts in each interface language, its geometry and
 * place, how it fits every skin, how its links hover and open, the date format and the program
 * icon.
 */
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "LayoutChecks.h"
#include "ProgramFolder.h"
#include "RecordingMessageBoxes.h"
#include "WindowTestSupport.h"
#include "app/ApplicationLook.h"
#include "app/LinkLabel.h"
#include "app/MessageBoxes.h"
#include "app/Motrane_about.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/Motrane_main.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"
#include "app/SkinStyle.h"
#include "app/TileBanner.h"

// Registers the language enum with Qt's type system so that it can be a QTest data column.
Q_DECLARE_METATYPE(motrane::Language)

namespace {



}  // namespace

// Receives the addresses that links hand to the system.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Its name matches the string handed to QDesktopServices::setUrlHandler.
    void open(const QUrl& url) { opened << url; }
};

class AboutBoxTest : public QObject {
    Q_OBJECT

private:
    // Replaced in init before each test, which destroys the previous folder.
    std::unique_ptr<ProgramFolder> folder;
    RecordingMessageBoxes messages;

    // The configuration names the interface language and the dictionary. It is written before the
    // window is built on that folder, so the window finds it at creation.
    std::unique_ptr<TfMain> start(const char* langue, const char* dicoref)
    {
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue, dicoref));
        auto window = std::make_unique<TfMain>(MainWindowServices{folder->path(), &messages});
        window->FormCreate();
        return window;
    }

    // The mouse moving over `widget` with no button down, as the window system reports it.
    static void hover(QWidget* widget, QPoint at)
    {
        // The point is given in both widget and global coordinates, with no button held.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // Opens the about box from its menu item, runs `look` while it is shown, then closes it.
    static void whileAboutIsShown(TfMain& main, const std::function<void(TFormAbout&)>& look)
    {
        bool looked = false;
        // The timer fires from the event loop that runs while the box is shown, so the box is then
        // the active modal widget. Clicking Close ends that loop, and trigger() returns.
        QTimer::singleShot(0, &main, [&] {
            auto* about = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
            QVERIFY(about);
            look(*about);
            // A failed check inside `look` returns only from the lambda and leaves `looked` false;
            // the check after trigger() then reports it.
            looked = true;
            QTest::mouseClick(about->Button1, Qt::LeftButton);
        });
        main.AproposdeMotrane2->trigger();
        QVERIFY(looked);
        // Closing with Button1 must hide the box as well.
        QVERIFY(!main.FormAbout->isVisible());
    }

private slots:
    // Qt Test runs this before every test function.
    void init() { folder = std::make_unique<ProgramFolder>(); }

    void aboutBoxSpeaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("close");
        // MOTRANE_EXPECTED_VERSION is joined to the literals around it, so the version line
        // follows the build.
        QTest::newRow("french") << QByteArray("francais") << " A propos de Motrane "
                                << "Motrane " MOTRANE_EXPECTED_VERSION ", l'assistant de recherche de mots"
                                << "© L'équipe Motrane - Dernière version: 27/04/2016"
                                << "Télécharger Motrane" << "Visiter le site de Motrane" << "Fermer";
        QTest::newRow("english") << QByteArray("anglais") << " About Motrane "
                                 << "Motrane " MOTRANE_EXPECTED_VERSION ", the word-search assistant"
                                 << "© The Motrane team - Last version: 04/27/2016"
                                 << "Download Motrane" << "Visit Motrane site" << "Close";
    }

    void aboutBoxSpeaksTheInterfaceLanguage()
    {
        // Every text of the box, the version line from the build, in the language of the interface.
        QFETCH(QByteArray, langue);
        QFETCH(QString, caption);
        QFETCH(QString, version);
        QFETCH(QString, credit);
        QFETCH(QString, download);
        QFETCH(QString, site);
        QFETCH(QString, close);
        auto w = start(langue.constData(), langue == "anglais" ? "SOW" : "ODS");
        whileAboutIsShown(*w, [&](TFormAbout& about) {
            QCOMPARE(about.windowTitle(), caption);
            QCOMPARE(about.GroupBox1->title(), QStringLiteral("Motrane"));
            QCOMPARE(about.Label1->text(), version);
            QCOMPARE(about.Label4->text(), credit);
            QCOMPARE(about.LinkLabel1->text(), download);
            QCOMPARE(about.LinkLabel3->text(), site);
            QCOMPARE(about.Button1->text(), close);
            QVERIFY(about.StatusPanel1->text().isEmpty());
        });
    }

    void aboutBoxSaysWhichBundledListsAreStandIns_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QString>("note");
        QTest::newRow("french") << QByteArray("francais")
                                << "Les listes ODS et TWL fournies ne sont pas les listes officielles : importez la "
                                   "vôtre depuis « Langue et Dictionnaire ».";
        QTest::newRow("english") << QByteArray("anglais")
                                 << "The bundled ODS and TWL lists are stand-ins, not the official lists: import yours "
                                    "from \"Language and Dictionary\".";
    }

    void aboutBoxSaysWhichBundledListsAreStandIns()
    {
        // Between the version and the credit, and inside the group.
        QFETCH(QByteArray, langue);
        QFETCH(QString, note);
        auto w = start(langue.constData(), langue == "anglais" ? "TWL" : "ODS");
        whileAboutIsShown(*w, [&](TFormAbout& about) {
            QCOMPARE(about.Label_listes->text(), note);
            QVERIFY(about.Label_listes->isVisible());
            // Label_listes must sit strictly between the version line and the credit line.
            QVERIFY(about.Label_listes->y() > about.Label1->geometry().bottom());
            QVERIFY(about.Label_listes->geometry().bottom() < about.Label4->y());
        });
    }

    void aboutBoxFollowsALanguageSwitch()
    {
        // The texts are written at each show, so a switch made meanwhile is seen at the next one.
        auto w = start("francais", "ODS");
        whileAboutIsShown(*w, [](TFormAbout& about) { QCOMPARE(about.Button1->text(), QStringLiteral("Fermer")); });
        w->English2->trigger();
        QCOMPARE(w->langue, QStringLiteral("anglais"));
        whileAboutIsShown(*w, [](TFormAbout& about) {
            QCOMPARE(about.Button1->text(), QStringLiteral("Close"));
            QCOMPARE(about.windowTitle(), QStringLiteral(" About Motrane "));
        });
    }

    void aboutBoxIsSizedAroundItsGroupAndCentredOnTheMainWindow()
    {
        // Close 6 under the group; the window as wide as the group and its margins, as tall as
        // group, Close, 12 and the status bar; centred on the main window with truncating halves.
        auto w = start("francais", "ODS");
        whileAboutIsShown(*w, [&](TFormAbout& about) {
            const QRect group = about.GroupBox1->geometry();
            // With the group at (6,6) and 402×243, its bottom() is 248, so Close starts at y 255.
            // The window is 414 wide and 286 plus the status bar high.
            QCOMPARE(group, QRect(6, 6, 402, 243));
            QCOMPARE(about.Button1->geometry(), QRect(168, group.bottom() + 1 + 6, 75, 25));
            QCOMPARE(about.width(), group.width() + 2 * group.x());
            const int status = about.StatusBar->height();
            QVERIFY(status > 0);
            QCOMPARE(about.height(), group.y() + group.height() + status + about.Button1->height() + 12);
            QCOMPARE(about.StatusBar->geometry(), QRect(0, about.height() - status, about.width(), status));
            // Integer division drops the odd pixel when the two widths differ by an odd number.
            QCOMPARE(about.x(), w->x() + (w->width() - about.width()) / 2);
            QCOMPARE(about.y(), w->y() + (w->height() - about.height()) / 2);
            // The banner starts under the caption and leaves the version line free.
            QVERIFY(about.Image1->y() >= about.fontMetrics().height());
            QVERIFY(about.Image1->geometry().bottom() < about.Label1->y());
            // Every line of the box must lie within the group's own rectangle.
            for (QWidget* line : std::initializer_list<QWidget*>{about.Image1, about.Label1, about.Label4,
                                                                  about.LinkLabel1, about.LinkLabel3})
                QVERIFY(about.GroupBox1->rect().contains(line->geometry()));
        });
    }

    void aboutBoxFitsInEverySkinAndLanguage_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<motrane::Language>("language");
        // Two rows for each skin found in the source Skins folder, one per language.
        for (const QString& skin : motrane::SkinStyle(QStringLiteral(MOTRANE_SOURCE_DIR "/Skins")).available()) {
            QTest::newRow(qPrintable(skin + QStringLiteral(", french"))) << skin << motrane::Language::French;
            QTest::newRow(qPrintable(skin + QStringLiteral(", english"))) << skin << motrane::Language::English;
        }
    }

    void aboutBoxFitsInEverySkinAndLanguage()
    {
        // No line of the box is clipped, overlaps another or leaves the box, whatever the skin and language.
        QFETCH(QString, skin);
        QFETCH(motrane::Language, language);
        QVERIFY(motrane::SkinStyle(QStringLiteral(MOTRANE_SOURCE_DIR "/Skins")).apply(skin).ok());
        // The box is built on its own here, without a main window.
        TFormAbout about;
        about.setLanguage(language);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QStringList problems = layoutProblems(&about);
        // The note on the stand-in lists wraps: all its lines fit in its room.
        const QLabel* note = about.Label_listes;
        // A wrapped label that needs more height for its width than it was given has lines cut
        // off.
        if (note->heightForWidth(note->width()) > note->height())
            problems << QStringLiteral("Label_listes needs %1 pixels, has %2").arg(note->heightForWidth(note->width())).arg(note->height());
        about.close();
        // The skin's style sheet is cleared before the check, so a failure does not carry it into
        // later tests.
        qApp->setStyleSheet(QString());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void linksShowTheirAddressAndOpenIt_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        QTest::newRow("download") << "LinkLabel1" << "https://www.motrane.example/telechargement/Motrane.zip";
        QTest::newRow("home page") << "LinkLabel3" << "https://www.motrane.example/";
    }

    void linksShowTheirAddressAndOpenIt()
    {
        // Over a link the status bar shows its address; over the rest of the group it is cleared;
        // a click hands the address to the system.
        QFETCH(QString, link);
        QFETCH(QString, address);
        UrlRecorder recorder;
        // https addresses go to the recorder rather than to a browser. Failures inside
        // whileAboutIsShown return only from that helper, so the unset below still runs.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        auto w = start("francais", "ODS");
        whileAboutIsShown(*w, [&](TFormAbout& about) {
            auto* label = about.findChild<motrane::LinkLabel*>(link);
            QVERIFY(label);
            hover(label, label->rect().center());
            QCOMPARE(about.StatusPanel1->text(), address);
            // A point of the group that the test takes to lie off both links.
            hover(about.GroupBox1, QPoint(20, 140));
            QVERIFY(about.StatusPanel1->text().isEmpty());
            QTest::mouseClick(label, Qt::LeftButton);
            // Exactly one address, the link's own, must have been handed over.
            QCOMPARE(recorder.opened, QList<QUrl>{QUrl(address)});
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(label->font().underline());
        });
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void releaseDateIsWrittenAsEachLanguageWritesDates_data()
    {
        QTest::addColumn<motrane::Language>("language");
        QTest::addColumn<QString>("date");
        QTest::newRow("french") << motrane::Language::French << "27/04/2016";
        QTest::newRow("english") << motrane::Language::English << "04/27/2016";
    }

    void releaseDateIsWrittenAsEachLanguageWritesDates()
    {
        // Day first in French, month first in English, from the build's release date.
        QFETCH(motrane::Language, language);
        QFETCH(QString, date);
        // A static call: the date needs no window.
        QCOMPARE(TFormAbout::releaseDate(language), date);
    }

    void everyWindowCarriesTheProgramIcon()
    {
        // The icon is built into the program in every size a desktop asks for, and every window shows it.
        motrane::prepareApplication(*qApp);
        const QIcon icon = QApplication::windowIcon();
        // Each size must be offered by the icon, and the resource image of that name must be
        // exactly that size.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
            QCOMPARE(QImage(QStringLiteral(":/motrane/icons/motrane-%1.png").arg(size)).size(), QSize(size, size));
        }
        auto w = start("francais", "ODS");
        // Equal cache keys show each window carries the application's own icon, not a copy loaded
        // separately.
        for (QWidget* window : std::initializer_list<QWidget*>{w.get(), w->FormSoluce, w->FormOrder, w->FormTele,
                                                                w->FormAbout})
            QCOMPARE(window->windowIcon().cacheKey(), icon.cacheKey());
    }
};

// Creates the QApplication and runs every private slot. The moc include is needed because the
// Q_OBJECT classes are declared in this file.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
