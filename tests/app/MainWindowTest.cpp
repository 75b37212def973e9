#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "ProgramFolder.h"
#include "UserHome.h"
#include "RecordingMessageBoxes.h"
#include "WindowTestSupport.h"
#include "app/Contrast.h"
#include "app/LanguagePanel.h"
#include "app/MenuKeys.h"
#include "app/UpDown.h"
#include "app/solver/DuplicateController.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/Motrane_main.h"
#include "app/finder/QueryPanel.h"
#include "app/finder/ResultTabs.h"
#include "app/finder/WordCheckGroup.h"
#include "online/Motrane_mail.h"

Q_DECLARE_METATYPE(motrane::MessageBoxes::Answer)

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> folder;
    RecordingMessageBoxes messages;

    std::unique_ptr<TfMain> start()
    {
        auto window = std::make_unique<TfMain>(MainWindowServices{folder->path(), &messages});
        window->FormCreate();
        return window;
    }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        messages = RecordingMessageBoxes();
    }

    void firstRunShowsTheLanguagePanelOverFrenchOds()
    {
        // With no configuration file the panel asks for the language; the ODS list is loaded meanwhile.
        auto w = start();
        QVERIFY(w->isVisible());
        QVERIFY(w->languagePanel->isVisible());
        QVERIFY(!w->wordCheck->isEnabled());
        QCOMPARE(w->langue, QStringLiteral("francais"));
        QCOMPARE(w->dicoref, QStringLiteral("ODS"));
        QCOMPARE(w->StatusBar1->text(), QStringLiteral("Chargement des mots terminé."));
        QCOMPARE(w->query->Lbl_lettres->text(), QStringLiteral("Lettres à placer"));
        QCOMPARE(w->wordCheck->title(), QStringLiteral(" Vérifier la présence d'un mot dans le dictionnaire ODS "));
        QVERIFY(w->FormSoluce->wordLists().contains("ZEBU"));
        QVERIFY(messages.boxes.empty());
    }

    void startUpRemovesTheWritersLeftoversInItsOwnFoldersOnly()
    {
        // Past bug: temporary files of writes cut short by a kill piled up for good (80 after 150
        // kills during saves). Start-up removes ours older than ten minutes in the configuration's
        // and the lists' folders; a younger one, other names and a saved game's folder stay.
        struct Entry {
            QString name;
            int ageSeconds;
            bool removed;
        };
        const Entry entries[] = {
            {".Motrane_Conf.ini.tmp-aaaa1111", 3600, true},
            {"Dicos/SOW/.Motrane_index.bin.tmp-bbbb2222", 3600, true},
            {"Dicos/ODS7/.Motrane_index.bin.tmp-cccc3333", 3600, true},
            {"Dicos/TWL/.Motrane_index.bin.tmp-dddd4444", 60, false},
            {"Parties/.partie.mtp.tmp-eeee5555", 3600, false},
            {"Dicos/SOW/notes.tmp-ffff6666", 3600, false},
        };
        for (const Entry& e : entries) {
            QVERIFY(QDir().mkpath(QFileInfo(folder->file(e.name)).absolutePath()));
            folder->write(e.name, "half written");
            struct timespec times[2];
            ::clock_gettime(CLOCK_REALTIME, &times[0]);
            times[0].tv_sec -= e.ageSeconds;
            times[1] = times[0];
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(folder->file(e.name)).constData(), times, 0), 0);
        }
        auto w = start();
        QVERIFY(w->isVisible());
        for (const Entry& e : entries)
            QVERIFY2(QFileInfo::exists(folder->file(e.name)) != e.removed, qPrintable(e.name));
    }

    void choosingTwlOnThePanelSwitchesAndIsRememberedAtClose()
    {
        // "English - Dictionary: TWL" then OK loads TWL in English; closing saves it; the next run asks nothing.
        {
            auto w = start();
            w->languagePanel->RadioBox3->setChecked(true);
            QTest::mouseClick(w->languagePanel->Button_langue, Qt::LeftButton);
            QVERIFY(!w->languagePanel->isVisible());
            QVERIFY(w->wordCheck->isEnabled());
            QVERIFY(w->English2->isChecked());
            QVERIFY(!w->Francais1->isChecked());
            QCOMPARE(w->StatusBar1->text(), QStringLiteral("Load of words complete"));
            QCOMPARE(w->query->btnLancerRech->text(), QStringLiteral("Start Search"));
            QCOMPARE(w->query->GroupBox3->title(), QStringLiteral(" Rack "));
            QCOMPARE(w->Fentretoujoursaudessus1->text(), QStringLiteral("Keep Motrane window in front"));
            QVERIFY(w->FormSoluce->wordLists().contains("COLOR"));
            QVERIFY(!w->FormSoluce->wordLists().contains("ZEBU"));
            QVERIFY(w->close());
        }
        const QByteArray saved = folder->read(QStringLiteral("Motrane_Conf.ini"));
        QVERIFY(saved.startsWith("[Fenetre]\r\nLeft="));
        QVERIFY(saved.contains("\r\nLangue=anglais\r\nDicoref=TWL\r\nDicodef="));
        QVERIFY(saved.contains("Apparence=Standard\r\nSkin=Cooller\r\n"));
        auto again = start();
        QVERIFY(!again->languagePanel->isVisible());
        QCOMPARE(again->langue, QStringLiteral("anglais"));
        QCOMPARE(again->wordCheck->Lbl_verif->text(), QStringLiteral(" Word to check"));
        QVERIFY(again->English2->isChecked());
    }

    void wordCheckGivesItsVerdict_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QByteArray>("dicoref");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("definitionEnabled");
        const QColor green(0, 128, 0), red(255, 0, 0);
        QTest::newRow("french accepted") << QByteArray("francais") << QByteArray("ODS") << "zebu"
                                         << "Le mot ZEBU est accepté." << green << true;
        QTest::newRow("french refused") << QByteArray("francais") << QByteArray("ODS") << "color"
                                        << "Le mot COLOR est refusé." << red << false;
        QTest::newRow("english accepted") << QByteArray("anglais") << QByteArray("TWL") << "Color"
                                          << "The word COLOR is accepted." << green << true;
        QTest::newRow("english refused") << QByteArray("anglais") << QByteArray("SOW") << "color"
                                         << "The word COLOR is refused." << red << false;
    }

    void wordCheckGivesItsVerdict()
    {
        // The verdict text and colour, and whether a definition may be asked for.
        QFETCH(QByteArray, langue);
        QFETCH(QByteArray, dicoref);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QFETCH(QColor, colour);
        QFETCH(bool, definitionEnabled);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue, dicoref));
        auto w = start();
        w->wordCheck->Edit9->setText(typed);
        QTest::mouseClick(w->wordCheck->btnVerifier, Qt::LeftButton);
        QCOMPARE(w->wordCheck->Label6->text(), verdict);
        // Green or red, as given where it reads on the skin's background (4.5:1), else the same
        // hue made darker until it does: the default skin keeps its green, and darkens its red.
        const QColor shown = w->wordCheck->Label6->palette().color(QPalette::WindowText);
        const QColor background = w->wordCheck->palette().color(QPalette::Window);
        QCOMPARE(shown.hslHue(), colour.hslHue());
        QVERIFY2(motrane::contrastRatio(shown, background) >= 4.5, qPrintable(shown.name()));
        if (motrane::contrastRatio(colour, background) >= 4.5)
            QCOMPARE(shown, colour);
        else
            QVERIFY(shown.lightness() < colour.lightness() && motrane::contrastRatio(shown, background) < 4.7);
        QCOMPARE(w->wordCheck->BitBtn1->isEnabled(), definitionEnabled);
        QCOMPARE(w->wordCheck->ok, definitionEnabled);
    }

    void wordCheckSaysWhyItGivesNoVerdictOutsideTwoToFifteenLetters_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QByteArray>("dicoref");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("french") << QByteArray("francais") << QByteArray("ODS") << "ZEBU"
                                << QString::fromUtf8("Le mot doit avoir de 2 à 15 lettres.");
        QTest::newRow("english") << QByteArray("anglais") << QByteArray("SOW") << "ABATE"
                                 << QString("The word must have 2 to 15 letters.");
    }

    void wordCheckSaysWhyItGivesNoVerdictOutsideTwoToFifteenLetters()
    {
        // A single letter or sixteen letters get no verdict: the last verdict goes, the word check
        // says why, and no definition may be asked for.
        QFETCH(QByteArray, langue);
        QFETCH(QByteArray, dicoref);
        QFETCH(QString, accepted);
        QFETCH(QString, message);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue, dicoref));
        auto w = start();
        for (const QString& word : {QStringLiteral("A"), QStringLiteral("ABCDEFGHIJKLMNOP")}) {
            w->wordCheck->Edit9->setText(accepted);
            w->wordCheck->btnVerifierClick();
            QVERIFY(w->wordCheck->BitBtn1->isEnabled());
            w->wordCheck->Edit9->setText(word);
            w->wordCheck->btnVerifierClick();
            QCOMPARE(w->wordCheck->Label6->text(), message);
            QVERIFY(!w->wordCheck->ok);
            QVERIFY(!w->wordCheck->BitBtn1->isEnabled());
            QCOMPARE(w->wordCheck->Edit9->text(), word);
        }
    }

    void typingAfterAnAcceptedCheckDisablesTheDefinitionButton()
    {
        // Any change of the word disables "Définition du mot" but keeps the old verdict.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        w->wordCheck->Edit9->setText(QStringLiteral("ZEBU"));
        w->wordCheck->btnVerifierClick();
        QVERIFY(w->wordCheck->BitBtn1->isEnabled());
        QTest::keyClick(w->wordCheck->Edit9, Qt::Key_S);
        QVERIFY(!w->wordCheck->BitBtn1->isEnabled());
        QCOMPARE(w->wordCheck->Label6->text(), QStringLiteral("Le mot ZEBU est accepté."));
        QTest::mouseClick(w->wordCheck->Button5, Qt::LeftButton);
        QVERIFY(w->wordCheck->Edit9->text().isEmpty());
        QVERIFY(w->wordCheck->Label6->text().isEmpty());
    }

    void letterEditsTakeOnlyLettersInCapitals()
    {
        // Digits, spaces, full stops and accented letters are discarded; letters shown in capitals.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        for (QLineEdit* edit : {w->query->Edit2, w->query->Edit8, w->wordCheck->Edit9}) {
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("ze1 .b"));
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
            QTest::keyClicks(edit, QStringLiteral("u"));
            QCOMPARE(edit->text(), QStringLiteral("ZEBU"));
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), QStringLiteral("ZEB"));
        }
        QTest::keyClicks(w->query->Edit4, QStringLiteral("ab"));
        QCOMPARE(w->query->Edit4->text(), QStringLiteral("A"));
    }

    void enterChecksInTheWordEditAndMovesToTheSearchButtonElsewhere()
    {
        // Enter in Edit9 runs the check; in the rack edit it focuses "Lancer la recherche".
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        w->activateWindow();
        w->wordCheck->Edit9->setText(QStringLiteral("zebu"));
        QTest::keyClick(w->wordCheck->Edit9, Qt::Key_Return);
        QCOMPARE(w->wordCheck->Label6->text(), QStringLiteral("Le mot ZEBU est accepté."));
        w->query->Edit2->setFocus();
        QTest::keyClick(w->query->Edit2, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->query->btnLancerRech);
        QVERIFY(w->stop);
    }

    void pastingIgnoresTheKeyFilter()
    {
        // Ctrl+V pastes the clipboard text unchanged; checking it refuses "A1 B".
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("anglais", "SOW"));
        auto w = start();
        QApplication::clipboard()->setText(QStringLiteral("A1 B"));
        w->wordCheck->Edit9->setFocus();
        QTest::keyClick(w->wordCheck->Edit9, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->wordCheck->Edit9->text(), QStringLiteral("A1 B"));
        w->wordCheck->btnVerifierClick();
        QCOMPARE(w->wordCheck->Label6->text(), QStringLiteral("The word A1 B is refused."));
    }

    void menuPairsSwitchOnlyWhenAnotherIsChosen()
    {
        // The ticked pair reloads nothing; another pair reloads and retitles everything.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        w->StatusBar1->setText(QStringLiteral("marker"));
        w->Francais1->trigger();
        QVERIFY(w->Francais1->isChecked());
        QCOMPARE(w->StatusBar1->text(), QStringLiteral("marker"));
        QCOMPARE(w->langue, QStringLiteral("francais"));

        w->English1->trigger();
        QVERIFY(w->English1->isChecked());
        QVERIFY(!w->Francais1->isChecked());
        QCOMPARE(w->dicoref, QStringLiteral("SOW"));
        QCOMPARE(w->StatusBar1->text(), QStringLiteral("Load of words complete"));
        QCOMPARE(w->query->RadioButton8->text(), QStringLiteral("Anywhere in words"));
        QVERIFY(w->FormSoluce->wordLists().contains("COLOUR"));
        QCOMPARE(w->FormOrder->cboDictionnaire->count(), 6);
        QCOMPARE(w->FormOrder->cboDictionnaire->currentIndex(), 0);

        w->English2->trigger();
        QCOMPARE(w->dicoref, QStringLiteral("TWL"));
        QVERIFY(!w->FormSoluce->wordLists().contains("COLOUR"));
        w->Francais1->trigger();
        QCOMPARE(w->query->btnLancerRech->text(), QStringLiteral("Lancer la recherche"));
        QVERIFY(w->FormSoluce->wordLists().contains("ZEBU"));
        QVERIFY(messages.boxes.empty());
    }

    void aMissingDictionaryFileEndsTheStart()
    {
        // Any of the 42 files missing: the installation message, no window, no configuration written.
        folder->remove(QStringLiteral("Dicos/SOW/dico9.txt"));
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        TfMain w({folder->path(), &messages});
        QVERIFY(!w.FormCreate());
        QVERIFY(!w.isVisible());
        QVERIFY(w.FormSoluce == nullptr);
        QCOMPARE(messages.boxes.size(), size_t(1));
        QVERIFY(messages.boxes[0].title == QStringLiteral("Installation incorrecte") ||
                messages.boxes[0].title == QStringLiteral("Incorrect installation"));
        QCOMPARE(folder->read(QStringLiteral("Motrane_Conf.ini")), configText("francais", "ODS"));
    }

    void aFileRemovedLaterFailsThatLoadingOnly()
    {
        // The loading error is a plain box; shorter lists are kept and the texts still switch.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        QVERIFY(folder->remove(QStringLiteral("Dicos/TWL/dico4.txt")));
        w->English2->trigger();
        QCOMPARE(messages.boxes.size(), size_t(1));
        QCOMPARE(messages.boxes[0].text, QStringLiteral("Error while loading dictionnaries"));
        QCOMPARE(messages.boxes[0].look, motrane::MessageBoxes::Look::Plain);
        QCOMPARE(w->StatusBar1->text(), QStringLiteral("Loading 4-letters words..."));
        QVERIFY(w->FormSoluce->wordLists().contains("CAT"));
        QVERIFY(!w->FormSoluce->wordLists().contains("BEAT"));
        QVERIFY(!w->FormSoluce->wordLists().contains("COLOR"));
        QCOMPARE(w->query->btnLancerRech->text(), QStringLiteral("Start Search"));
    }

    void anUnwritableFolderEndsTheStartInTheConfiguredLanguage()
    {
        // Neither the program folder nor the user's configuration folder can be written: the
        // rights message in the language just read names both, and the program ends.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("anglais", "TWL"));
        QDir(folder->path()).mkdir(QStringLiteral("Motrane_test.ini"));  // cannot be opened as a file
        const UserHome home(UserHome::ConfigurationUnwritable);
        TfMain w({folder->path(), &messages, {}, nullptr, home.environment()});
        QVERIFY(!w.FormCreate());
        QCOMPARE(messages.boxes.size(), size_t(1));
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Unsufficient rights"));
        QCOMPARE(messages.boxes[0].text,
                 QStringLiteral("You don't have enough rigths to write files in Motrane directory.\n\n"
                                "Motrane needs to write some files in its own directory to work correctly.\n\n"
                                "Folders tried:\n") +
                     folder->path() + QLatin1Char('\n') + home.file(QStringLiteral("config/motrane")));
    }

    void anUnwritableProgramFolderKeepsTheSettingsInTheUsersFolder()
    {
        // Installed where the player cannot write: no rights message; the configuration lives in
        // $XDG_CONFIG_HOME/motrane and nothing is written beside the program.
        QDir(folder->path()).mkdir(QStringLiteral("Motrane_test.ini"));  // the write test fails there
        const UserHome home;
        {
            TfMain w({folder->path(), &messages, {}, nullptr, home.environment()});
            QVERIFY(w.FormCreate());
            QCOMPARE(w.places().mode(), motrane::Places::Mode::Installed);
            QVERIFY(w.languagePanel->isVisible());  // no configuration yet: a first run
            w.languagePanel->RadioBox2->setChecked(true);
            QTest::mouseClick(w.languagePanel->Button_langue, Qt::LeftButton);
            QVERIFY(w.FormSoluce->wordLists().contains("COLOUR"));
            QVERIFY(w.close());
        }
        QVERIFY(messages.boxes.empty());
        QVERIFY(!QFileInfo::exists(folder->file(QStringLiteral("Motrane_Conf.ini"))));
        QVERIFY(home.read(QStringLiteral("config/motrane/Motrane_Conf.ini")).contains("\r\nDicoref=SOW\r\n"));
        TfMain again({folder->path(), &messages, {}, nullptr, home.environment()});
        QVERIFY(again.FormCreate());
        QVERIFY(!again.languagePanel->isVisible());
        QCOMPARE(again.dicoref, QStringLiteral("SOW"));
    }

    void aFifoUnderTheProbeNameNeverHoldsTheStart()
    {
        // The write test opened its probe file for writing: a FIFO under that name held the start-up
        // for ever. Now the probe's name is never opened; what lies there is refused and left as it is.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        const QByteArray fifo = QFile::encodeName(folder->file(QStringLiteral("Motrane_test.ini")));
        QCOMPARE(::mkfifo(fifo.constData(), 0644), 0);
        // Should the start open the FIFO after all, a reader comes after a while so the test ends and fails.
        std::atomic<bool> started{false};
        std::atomic<bool> hadToRelease{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 200 && !started; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!started) {
                hadToRelease = true;
                const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
                if (reader >= 0)
                    ::close(reader);
            }
        });
        const UserHome home(UserHome::ConfigurationUnwritable);
        TfMain w({folder->path(), &messages, {}, nullptr, home.environment()});
        const bool created = w.FormCreate();
        started = true;
        watchdog.join();
        QVERIFY(!hadToRelease);
        QVERIFY(!created);
        QCOMPARE(messages.boxes.size(), size_t(1));
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Droits insuffisants"));
        struct stat st {};
        QCOMPARE(::stat(fifo.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Hidden | QDir::Files | QDir::System).filter("Motrane_test"),
                 QStringList{QStringLiteral("Motrane_test.ini")});
    }

    void theDuplicateTimePerTurnIsKeptInASectionOfItsOwn_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("read");
        QTest::newRow("five minutes") << QByteArray("[Duplicate]\r\nMinutes=5\r\n") << 5;
        QTest::newRow("no limit") << QByteArray("[Duplicate]\r\nMinutes=0\r\n") << 0;
        QTest::newRow("no section") << QByteArray() << 3;
        QTest::newRow("a time not offered") << QByteArray("[Duplicate]\r\nMinutes=7\r\n") << 3;
        QTest::newRow("not a number") << QByteArray("[Duplicate]\r\nMinutes=abc\r\n") << 3;
    }

    void theDuplicateTimePerTurnIsKeptInASectionOfItsOwn()
    {
        // The time per turn of duplicate games is read at start and written at close, in the
        // section [Duplicate]; a value that is not one of the choices reads as three minutes.
        QFETCH(QByteArray, section);
        QFETCH(int, read);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS", section.constData()));
        auto w = start();
        QCOMPARE(w->FormSoluce->duplicate().minutes(), read);
        w->FormSoluce->duplicate().setMinutes(1);
        QVERIFY(w->close());
        const QByteArray saved = folder->read(QStringLiteral("Motrane_Conf.ini"));
        QVERIFY2(saved.contains("[Duplicate]\r\nMinutes=1\r\n"), saved.constData());
        QVERIFY(saved.contains("\r\nDicoref=ODS\r\n"));
    }

    void garbageConfigurationValuesAreUsedAsReadWithoutHarm()
    {
        // Unknown list: the loading error; unknown layout and skin: none applied; all written back as read.
        folder->write(QStringLiteral("Motrane_Conf.ini"),
                      "[Fenetre]\r\nLeft=abc\r\nTop=\r\nApparence=Bizarre\r\nSkin=Absent\r\nLangue=francais\r\nDicoref=XYZ\r\nDicodef=x\r\n");
        auto w = start();
        QVERIFY(w->isVisible());
        QVERIFY(!w->languagePanel->isVisible());
        QCOMPARE(w->Combo_skin->currentIndex(), -1);
        QCOMPARE(w->Dicodef, -1);
        QCOMPARE(messages.boxes.size(), std::size_t(1));
        QCOMPARE(messages.boxes.front().text, QStringLiteral("Erreur lors du chargement des dictionnaires"));
        QCOMPARE(w->FormSoluce->wordLists().totalWords(), size_t(0));
        QVERIFY(w->close());
        const QByteArray saved = folder->read(QStringLiteral("Motrane_Conf.ini"));
        QVERIFY(saved.contains("Langue=francais\r\nDicoref=XYZ\r\n"));
        QVERIFY(saved.contains("Apparence=Bizarre\r\n"));
    }

    void anUnknownLanguageStartsAsAFirstRun_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::newRow("another word") << QByteArray("klingon");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("capitals") << QByteArray("Francais");
    }

    void anUnknownLanguageStartsAsAFirstRun()
    {
        // A "Langue" we do not know used to leave every text unset, the menus included, with no way
        // back to the language menu: such a start is now a first start, the panel asking again.
        QFETCH(QByteArray, langue);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue, "TWL"));
        auto w = start();
        QVERIFY(w->languagePanel->isVisible());
        QVERIFY(!w->menuWidget()->isEnabled());
        QCOMPARE(w->langue, QStringLiteral("francais"));
        QCOMPARE(w->dicoref, QStringLiteral("ODS"));
        QCOMPARE(w->Options2->title(), QStringLiteral("Options"));
        QCOMPARE(w->query->btnLancerRech->text(), QStringLiteral("Lancer la recherche"));
        QCOMPARE(w->StatusBar1->text(), QStringLiteral("Chargement des mots terminé."));
        QVERIFY(w->FormSoluce->wordLists().contains("ZEBU"));
        w->languagePanel->RadioBox2->setChecked(true);
        QTest::mouseClick(w->languagePanel->Button_langue, Qt::LeftButton);
        QCOMPARE(w->Options2->title(), QStringLiteral("Options"));
        QCOMPARE(w->Plateau1->title(), QStringLiteral("Board"));
        QVERIFY(w->close());
        const QByteArray saved = folder->read(QStringLiteral("Motrane_Conf.ini"));
        QVERIFY(saved.contains("\r\nLangue=anglais\r\nDicoref=SOW\r\n"));
        auto again = start();
        QVERIFY(!again->languagePanel->isVisible());
    }

    void enterOnTheLanguagePanelValidatesItAndTheRackTakesTheKeys()
    {
        // The first run's panel has the focus: Enter validates it as "OK" does; then, as after every
        // normal start, the rack field has the focus and what is typed goes there.
        {
            auto w = start();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QCOMPARE(QApplication::focusWidget(), w->languagePanel->RadioBox1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QVERIFY(w->languagePanel->RadioBox2->isChecked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!w->languagePanel->isVisible());
            QCOMPARE(w->langue, QStringLiteral("anglais"));
            QCOMPARE(w->dicoref, QStringLiteral("SOW"));
            QCOMPARE(QApplication::focusWidget(), w->query->Edit2);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("cat"));
            QCOMPARE(w->query->Edit2->text(), QStringLiteral("CAT"));
            QVERIFY(w->close());
        }
        auto again = start();
        again->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(again.get()));
        QCOMPARE(QApplication::focusWidget(), again->query->Edit2);
    }

    void menusOpenFromTheKeyboardWithTheirTitlesUnchanged_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::newRow("F10") << QByteArray("francais") << int(Qt::Key_F10) << false << "Options2" << "Options";
        QTest::newRow("Alt+O") << QByteArray("francais") << int(Qt::Key_O) << true << "Options2" << "Options";
        QTest::newRow("Alt+P") << QByteArray("francais") << int(Qt::Key_P) << true << "Plateau1" << "Plateau";
        QTest::newRow("Alt+A") << QByteArray("francais") << int(Qt::Key_A) << true << "Aide1" << "Aide";
        QTest::newRow("Alt+B") << QByteArray("anglais") << int(Qt::Key_B) << true << "Plateau1" << "Board";
        QTest::newRow("Alt+H") << QByteArray("anglais") << int(Qt::Key_H) << true << "Aide1" << "Help";
    }

    void menusOpenFromTheKeyboardWithTheirTitlesUnchanged()
    {
        // F10 opens the first menu and Alt with a letter of its title a menu, as in every desktop
        // program; the titles keep their exact texts, with no mark in them.
        QFETCH(QByteArray, langue);
        QFETCH(int, key);
        QFETCH(bool, alt);
        QFETCH(QString, menu);
        QFETCH(QString, title);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue, langue == "francais" ? "ODS" : "SOW"));
        auto w = start();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* opened = w->findChild<QMenu*>(menu);
        QVERIFY(opened);
        QVERIFY(!opened->isVisible());
        QTest::keyClick(w->query->Edit2, static_cast<Qt::Key>(key), alt ? Qt::AltModifier : Qt::NoModifier);
        QTRY_VERIFY(opened->isVisible());
        QCOMPARE(opened->title(), title);
        for (QMenu* m : {w->Options2, w->Plateau1, w->Aide1})
            QVERIFY2(!m->title().contains(QLatin1Char('&')), qPrintable(m->title()));
        opened->close();
        QVERIFY(w->query->Edit2->text().isEmpty());  // the key typed nothing
    }

    void menusSharingALetterTakeTheirNextFreeOne()
    {
        // Each menu takes the first letter of its title that no menu before it took.
        QMainWindow window;
        QMenu* options = window.menuBar()->addMenu(QStringLiteral("Options"));
        QMenu* tools = window.menuBar()->addMenu(QStringLiteral("Outils"));
        QMenu* edit = window.menuBar()->addMenu(QString::fromUtf8("Édition"));
        motrane::MenuKeys keys(window.menuBar(), &window);
        QCOMPARE(keys.letters(), (std::vector<char>{'O', 'U', 'E'}));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(tools->isVisible());
        tools->close();
        QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(edit->isVisible());
        edit->close();
        QVERIFY(!options->isVisible());
        // Titles change with the language: the letters follow once refreshed.
        options->setTitle(QStringLiteral("Board"));
        keys.refresh();
        QCOMPARE(keys.letters(), (std::vector<char>{'B', 'O', 'E'}));
    }

    void menuKeysDoNothingWhileTheLanguagePanelAsks()
    {
        // The menus stay shut while the first run's panel waits for its answer.
        auto w = start();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F10);
        QTest::keyClick(w.get(), Qt::Key_O, Qt::AltModifier);
        QTest::qWait(50);
        QVERIFY(!w->Options2->isVisible());
    }

    void mainWindowSnapsToTheWorkAreaEdges_data()
    {
        QTest::addColumn<QPoint>("from");  // the frame's offset from the work area's top left corner
        QTest::addColumn<QPoint>("to");    // 0 or -1 (the opposite edge) where it snaps; else as from
        QTest::newRow("3 from the left") << QPoint(3, 100) << QPoint(0, 100);
        QTest::newRow("5 from the top") << QPoint(120, 5) << QPoint(120, 0);
        QTest::newRow("6 from the left stays") << QPoint(6, 100) << QPoint(6, 100);
        QTest::newRow("4 past the left") << QPoint(-4, 100) << QPoint(0, 100);
        QTest::newRow("2 from both") << QPoint(2, 2) << QPoint(0, 0);
    }

    void mainWindowSnapsToTheWorkAreaEdges()
    {
        // Moved within 5 pixels of an edge of the work area, the window goes onto that edge.
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect area = w->screen()->availableGeometry();
        w->move(area.topLeft() + from);
        QTRY_COMPARE(w->frameGeometry().topLeft(), area.topLeft() + to);
        QTest::qWait(300);  // and it stays there
        QCOMPARE(w->frameGeometry().topLeft(), area.topLeft() + to);
        // The right and bottom edges too.
        const QSize size = w->frameGeometry().size();
        w->move(area.right() + 1 - size.width() - 4, area.bottom() + 1 - size.height() + 3);
        QTRY_COMPARE(w->frameGeometry().bottomRight(), area.bottomRight());
    }

    void siteChooserShowsASiteAfterEveryStart_data()
    {
        QTest::addColumn<QByteArray>("dicodef");
        QTest::addColumn<QString>("site");
        QTest::newRow("-1, as the first run writes") << QByteArray("-1") << "Larousse";
        QTest::newRow("beyond the list") << QByteArray("9") << "Larousse";
        QTest::newRow("missing") << QByteArray() << "Larousse";
        QTest::newRow("3") << QByteArray("3") << "Mediadico";
    }

    void siteChooserShowsASiteAfterEveryStart()
    {
        // An index that names no site leaves the first one chosen, and its name shows.
        QFETCH(QByteArray, dicodef);
        QFETCH(QString, site);
        QByteArray config = "[Fenetre]\r\nLeft=10\r\nTop=20\r\nLangue=francais\r\nDicoref=ODS\r\n";
        if (!dicodef.isEmpty())
            config += "Dicodef=" + dicodef + "\r\n";
        folder->write(QStringLiteral("Motrane_Conf.ini"), config);
        auto w = start();
        QCOMPARE(w->FormOrder->cboDictionnaire->currentText(), site);
        w->mot = QStringLiteral("ZEBU");
        w->Definitiondumot1Click();
        QVERIFY2(w->FormOrder->debut_url.contains(site == "Larousse" ? "larousse" : "mediadico"), qPrintable(w->FormOrder->debut_url));
    }

    void standardButtonsSpeakTheInterfaceLanguage()
    {
        // Message boxes and file dialogs are Qt's own: their Yes and No follow the language switch.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        auto yesText = [] {
            QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
            return box.button(QMessageBox::Yes)->text() + QLatin1Char('/') + box.button(QMessageBox::No)->text();
        };
        QCOMPARE(yesText(), QStringLiteral("&Oui/&Non"));
        w->English1->trigger();
        QCOMPARE(yesText(), QStringLiteral("&Yes/&No"));
        w->Francais1->trigger();
        QCOMPARE(yesText(), QStringLiteral("&Oui/&Non"));
    }

    void choosingASkinRestylesTheProgramAndIsRememberedAtClose()
    {
        // The chooser lists the Skins folder; a sound skin becomes the look and the configured skin.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        {
            auto w = start();
            QCOMPARE(w->Combo_skin->currentText(), QStringLiteral("Cooller"));
            QVERIFY(w->Combo_skin->count() >= 4);
            const QString coollerSheet = qApp->styleSheet();
            QVERIFY(!coollerSheet.isEmpty());
            w->Combo_skin->setCurrentIndex(w->Combo_skin->findText(QStringLiteral("Nuit")));
            QCOMPARE(w->skin, QStringLiteral("Nuit"));
            QVERIFY(qApp->styleSheet() != coollerSheet);
            QVERIFY(QApplication::palette().color(QPalette::Window).lightnessF() < 0.2);
            QVERIFY(w->close());
        }
        QVERIFY(folder->read(QStringLiteral("Motrane_Conf.ini")).contains("\r\nSkin=Nuit\r\n"));
    }

    void brokenSkinKeepsTheSkinInForceAndSaysSo_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("status");
        QTest::newRow("french, unknown colour")
            << QByteArray("francais") << QByteArray("[Skin]\nFormat=1\n[Style]\nQWidget { color: @Ink; }\n")
            << "Thème \"Casse\" non appliqué (couleur manquante: Window, ligne 3): le thème en cours est conservé.";
        QTest::newRow("english, not a skin")
            << QByteArray("anglais") << QByteArray("QWidget { color: red; }\n")
            << "Skin \"Casse\" not applied (no [Skin] header: QWidget { color: red; }, line 1): the current skin is kept.";
        QTest::newRow("english, binary garbage")
            << QByteArray("anglais") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
            << "Skin \"Casse\" not applied (not UTF-8 text): the current skin is kept.";
    }

    void brokenSkinKeepsTheSkinInForceAndSaysSo()
    {
        // A skin that cannot be read changes nothing of the look, the chooser or the configured skin.
        QFETCH(QByteArray, langue);
        QFETCH(QByteArray, file);
        QFETCH(QString, status);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue.constData(), "SOW"));
        folder->write(QStringLiteral("Skins/Casse.skn"), file);
        auto w = start();
        const QString sheet = qApp->styleSheet();
        w->Combo_skin->setCurrentIndex(w->Combo_skin->findText(QStringLiteral("Casse")));
        QCOMPARE(w->StatusBar1->text(), status);
        QCOMPARE(w->skin, QStringLiteral("Cooller"));
        QCOMPARE(w->Combo_skin->currentText(), QStringLiteral("Cooller"));
        QCOMPARE(qApp->styleSheet(), sheet);
    }

    void brokenConfiguredSkinIsReportedAfterTheListsLoad()
    {
        // At start-up the refusal outlives the loading texts; the configured name is kept for next time.
        folder->write(QStringLiteral("Motrane_Conf.ini"),
                      configText("anglais", "SOW").replace("Skin=Cooller", "Skin=Casse"));
        folder->write(QStringLiteral("Skins/Casse.skn"), "[Skin]\nFormat=7\n");
        auto w = start();
        QCOMPARE(w->StatusBar1->text(),
                 QStringLiteral("Skin \"Casse\" not applied (unsupported format: 7, line 2): the current skin is kept."));
        QCOMPARE(w->Combo_skin->currentIndex(), -1);
        QVERIFY(w->FormSoluce->wordLists().contains("CAT"));
        QVERIFY(w->close());
        QVERIFY(folder->read(QStringLiteral("Motrane_Conf.ini")).contains("\r\nSkin=Casse\r\n"));
    }

    void anUnreadableConfigurationIsLeftAsItIsAtShutdown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("atStartUp");
        QTest::newRow("oversized at start-up") << QStringLiteral("oversized") << true;
        QTest::newRow("oversized by shutdown") << QStringLiteral("oversized") << false;
        QTest::newRow("folder at start-up") << QStringLiteral("folder") << true;
        QTest::newRow("fifo at start-up") << QStringLiteral("fifo") << true;
    }

    void anUnreadableConfigurationIsLeftAsItIsAtShutdown()
    {
        // Past bug: a file that could not be read was replaced at shutdown by the program's keys alone.
        QFETCH(QString, kind);
        QFETCH(bool, atStartUp);
        const QString conf = folder->file(QStringLiteral("Motrane_Conf.ini"));
        const QByteArray players = configText("anglais", "TWL", "[Mine]\r\nNote=kept\r\n") +
                                   QByteArray(1024 * 1024, ';');
        const auto makeUnreadable = [&] {
            QFile::remove(conf);
            if (kind == QLatin1String("oversized"))
                folder->write(QStringLiteral("Motrane_Conf.ini"), players);
            else if (kind == QLatin1String("folder"))
                QDir(folder->path()).mkdir(QStringLiteral("Motrane_Conf.ini"));
            else
                QVERIFY(::mkfifo(QFile::encodeName(conf).constData(), 0600) == 0);
        };
        if (atStartUp)
            makeUnreadable();
        else
            folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        {
            auto w = start();
            QVERIFY(w->isVisible());
            QVERIFY(!w->languagePanel->isVisible());
            QCOMPARE(w->langue, QStringLiteral("francais"));
            w->English2->trigger();
            if (!atStartUp)
                makeUnreadable();
            QVERIFY(w->close());
        }
        const QFileInfo after(conf);
        if (kind == QLatin1String("oversized")) {
            QVERIFY(after.isFile());
            QVERIFY(folder->read(QStringLiteral("Motrane_Conf.ini")) == players);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(after.isDir());
        } else {
            QVERIFY(!after.isFile() && !after.isDir() && after.exists());
        }
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("Conf")),
                 kind == QLatin1String("folder") ? QStringList() : QStringList{QStringLiteral("Motrane_Conf.ini")});
    }

    void closingAsksAboutAnUnsavedGameOnlyWhenTheBoardIsShown()
    {
        // Hidden solver: no question. Shown with changes: the question; No closes at once.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("anglais", "SOW"));
        auto w = start();
        w->FormSoluce->PartieSauvee = false;
        QVERIFY(w->close());
        QVERIFY(messages.boxes.empty());

        auto w2 = start();
        w2->ScrabbleSoluce1Click();
        QVERIFY(w2->FormSoluce->isVisible());
        w2->FormSoluce->PartieSauvee = false;
        messages.answer = false;
        QVERIFY(w2->close());
        QCOMPARE(messages.boxes.size(), size_t(1));
        QCOMPARE(messages.boxes[0].title, QStringLiteral("Game not saved"));
        QCOMPARE(messages.boxes[0].text, QStringLiteral("Do you want to save the current game?"));
        QVERIFY(w2->FormSoluce->PartieSauvee);
    }

    void savingBeforeClosingKeepsTheProgramUntilTheGameIsSaved()
    {
        // Yes then a cancelled dialog refuses the close; Yes then a file name saves and closes.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        w->ScrabbleSoluce1Click();
        w->FormSoluce->plateau.poser(8, 8, 'E', true);
        w->FormSoluce->PartieSauvee = false;
        messages.answer = true;
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(messages.boxes.back().title, QStringLiteral("Enregistrer la partie en cours"));
        QCOMPARE(messages.boxes.back().text, QStringLiteral("Partie_Motrane.mtp"));
        QCOMPARE(folder->read(QStringLiteral("Motrane_Conf.ini")), configText("francais", "ODS"));

        messages.saveAs = folder->file(QStringLiteral("partie"));
        QVERIFY(w->close());
        const QByteArray saved = folder->read(QStringLiteral("partie.mtp"));
        QCOMPARE(saved.size(), 15 * 32);
        QCOMPARE(saved.mid(7 * 32 + 14, 2), QByteArray("E*"));
    }

    void switchingOverAnUnsavedGameAsksFirst_data()
    {
        using Answer = motrane::MessageBoxes::Answer;
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Annuler keeps the game, the list and the ticks") << Answer::Cancel << QString() << false << false;
        QTest::newRow("Non switches and empties the board") << Answer::No << QString() << true << false;
        QTest::newRow("Oui saves, then switches") << Answer::Yes << QStringLiteral("partie") << true << true;
        QTest::newRow("Oui, save dialog cancelled: nothing switches") << Answer::Yes << QString() << false << false;
    }

    void switchingOverAnUnsavedGameAsksFirst()
    {
        // A switch of language and word list empties the solver's board: with an unsaved game
        // there, the close question comes first, and "Annuler" leaves everything as it was. The
        // switch itself can be undone on the board.
        QFETCH(motrane::MessageBoxes::Answer, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, switched);
        QFETCH(bool, saved);
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        w->ScrabbleSoluce1Click();
        QTest::keyClicks(w->FormSoluce->GroupBox_pioche->Edit_mot, QStringLiteral("zebu"));
        QVERIFY(!w->FormSoluce->PartieSauvee);
        messages.choice = answer;
        messages.saveAs = saveAs.isEmpty() ? QString() : folder->file(saveAs);
        w->English2->trigger();

        QCOMPARE(messages.choicesAsked, 1);
        QCOMPARE(messages.boxes.front().title, QStringLiteral("Partie non sauvegardée"));
        QCOMPARE(w->dicoref, switched ? QStringLiteral("TWL") : QStringLiteral("ODS"));
        QCOMPARE(w->English2->isChecked(), switched);
        QCOMPARE(w->Francais1->isChecked(), !switched);
        QVERIFY(!w->English1->isChecked());
        QCOMPARE(w->FormSoluce->wordLists().contains("ZEBU"), !switched);
        QCOMPARE(w->FormSoluce->plateau.tileCount(), switched ? 0 : 4);
        QCOMPARE(QFileInfo::exists(folder->file(QStringLiteral("partie.mtp"))), saved);
        if (saved)
            QVERIFY(folder->read(QStringLiteral("partie.mtp")).contains("Z E B U "));
        if (!switched)
            return;
        // The emptied board comes back with undo, its letters counted in the new language's set.
        w->FormSoluce->btn_annulerClick();
        QCOMPARE(w->FormSoluce->plateau.tileCount(), 4);
        QCOMPARE(w->FormSoluce->restantes().letters().size(), std::size_t(100 - 4));
    }

    void closingTheProgramCanBeCalledOff()
    {
        // "Annuler" (or Escape) in the close question keeps the program and the game as they are.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        w->ScrabbleSoluce1Click();
        QTest::keyClicks(w->FormSoluce->GroupBox_pioche->Edit_mot, QStringLiteral("zebu"));
        messages.choice = motrane::MessageBoxes::Answer::Cancel;
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(w->FormSoluce->isVisible());
        QVERIFY(!w->FormSoluce->PartieSauvee);
        QCOMPARE(w->FormSoluce->plateau.tileCount(), 4);
        QCOMPARE(folder->read(QStringLiteral("Motrane_Conf.ini")), configText("francais", "ODS"));
    }

    void aRefusedCloseLeavesNoSearchToRepeat()
    {
        // Guards a "search again" asked while a stopped search finished, then a close refused at
        // that search's end over an unsaved game: the request outlived the close, and the next
        // search the player started ran a second time on its own.
        folder->write(QStringLiteral("Dicos/ODS7/dico4.txt"), manyFourLetterWords());
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        w->ScrabbleSoluce1Click();
        QTest::keyClicks(w->FormSoluce->GroupBox_pioche->Edit_mot, QStringLiteral("zebu"));
        messages.choice = motrane::MessageBoxes::Answer::Cancel;
        w->query->Edit2->setText(QStringLiteral("AA"));
        w->query->UpDown_jok->setPosition(2);
        w->setSearchYieldInterval(std::chrono::milliseconds(0));
        bool closedAtOnce = true;
        QTimer::singleShot(0, w.get(), [&] {
            QTest::mouseClick(w->query->btnLancerRech, Qt::LeftButton);  // stop
            QTest::mouseClick(w->query->btnLancerRech, Qt::LeftButton);  // search again
            closedAtOnce = w->close();
        });
        w->query->btnLancerRech->click();
        QVERIFY(!closedAtOnce);
        QCOMPARE(messages.choicesAsked, 1);
        QVERIFY(w->isVisible());
        QTest::qWait(50);
        QVERIFY(!w->isSearching());
        QCOMPARE(w->StatusBar1->text(), QStringLiteral(" Recherche terminée."));

        // The player's next search runs once: an empty rack afterwards is never searched.
        w->query->Edit2->setText(QStringLiteral("AAB"));
        w->query->UpDown_jok->setPosition(0);
        w->btnLancerRechClick();
        QCOMPARE(w->StatusBar1->text(), QStringLiteral(" Recherche terminée."));
        w->query->Edit2->clear();
        QTest::qWait(50);
        QVERIFY(!w->isSearching());
        QCOMPARE(w->StatusBar1->text(), QStringLiteral(" Recherche terminée."));
        QVERIFY(w->stop);
    }

    void requestsArrivingWhileTheListsLoadNeverMixTwoLists()
    {
        // A switch, a word check and a close asked for during a loading: the switch is refused,
        // the check is not possible, the close waits for the end of the loading.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        bool checkEnabledDuringLoad = true;
        QTimer::singleShot(0, w.get(), [&] {
            QVERIFY(w->isLoading());
            w->English1->trigger();
            checkEnabledDuringLoad = w->wordCheck->btnVerifier->isEnabled() && w->wordCheck->isEnabled();
            w->close();
        });
        w->English2->trigger();
        QVERIFY(!w->isLoading());
        QVERIFY(!checkEnabledDuringLoad);
        QCOMPARE(w->dicoref, QStringLiteral("TWL"));
        QVERIFY(w->English2->isChecked());
        QVERIFY(!w->English1->isChecked());
        QVERIFY(w->FormSoluce->wordLists().contains("COLOR"));
        QVERIFY(!w->FormSoluce->wordLists().contains("COLOUR"));
        QVERIFY(!w->isVisible());
        QVERIFY(folder->read(QStringLiteral("Motrane_Conf.ini")).contains("Langue=anglais\r\nDicoref=TWL\r\n"));
    }

    void theSkinChooserListsTheSkinsAndAppliesTheConfiguredOne()
    {
        // Skins come from Skins/*.skn, sorted; the configured one is selected and applied.
        folder->write(QStringLiteral("Motrane_Conf.ini"), configText("francais", "ODS"));
        auto w = start();
        QVERIFY(w->Combo_skin->count() >= 1);
        QCOMPARE(w->Combo_skin->currentText(), QStringLiteral("Cooller"));
        QCOMPARE(w->skin, QStringLiteral("Cooller"));
        QVERIFY(!qApp->styleSheet().isEmpty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
