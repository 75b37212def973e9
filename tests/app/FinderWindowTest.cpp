// The word finder in the main window, driven as a player would: the query panel's rules and
// summaries, the search with its result tabs, stop and guards, and how the panels look.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ProgramFolder.h"
#include "WindowTestSupport.h"
#include "app/LanguagePanel.h"
#include "app/Motrane_main.h"
#include "app/UpDown.h"
#include "app/finder/LetterEditKeys.h"
#include "app/finder/QueryPanel.h"
#include "app/finder/ResultListModel.h"
#include "app/finder/ResultListView.h"
#include "app/finder/ResultPageControl.h"
#include "app/finder/ResultTabs.h"
#include "app/finder/WordCheckGroup.h"
#include "finder/QueryText.h"

namespace {

// 676 words of four letters AAxy: with AA and two jokers a search lists them all, long enough
// for several yields when the window yields every 256 words.
QByteArray manyFourLetterWords()
{
    QByteArray text;
    for (char x = 'A'; x <= 'Z'; ++x)
        for (char y = 'A'; y <= 'Z'; ++y)
            text += QByteArray("AA") + x + y + "\r\n";
    return text;
}

QStringList rowsOf(motrane::ResultListModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->word(row) + QLatin1Char(':') + QString::number(model->score(row));
    return rows;
}

QStringList tabCaptions(const TfMain& w)
{
    QStringList captions;
    for (int tab = 0; tab < w.results->tabCount(); ++tab)
        captions << w.results->PageControl1->tabText(tab);
    return captions;
}

void clickHeader(motrane::ResultListView* list, int column)
{
    QHeaderView* header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5));
}

QPoint rowCentre(motrane::ResultListView* list, int row)
{
    return list->visualRect(list->model()->index(row, 1)).center();
}

}  // namespace

class FinderWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> folder;
    RecordingMessageBoxes messages;

    std::unique_ptr<TfMain> start(const char* langue = "francais", const char* dicoref = "ODS")
    {
        if (folder->read(QStringLiteral("Motrane_Conf.ini")).isEmpty())
            folder->write(QStringLiteral("Motrane_Conf.ini"), configText(langue, dicoref));
        auto window = std::make_unique<TfMain>(MainWindowServices{folder->path(), &messages});
        window->FormCreate();
        return window;
    }

    // Runs `during` once, inside the first yield of the next search.
    static void duringNextYield(TfMain* w, std::function<void()> during)
    {
        w->setSearchYieldInterval(std::chrono::milliseconds(0));
        QTimer::singleShot(0, w, std::move(during));
    }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        messages = RecordingMessageBoxes();
    }

    // ------------------------------------------------------------ the search and its tabs

    void searchShowsOneTabPerLengthLongestFirst_data()
    {
        QTest::addColumn<QByteArray>("langue");
        QTest::addColumn<QByteArray>("dicoref");
        QTest::addColumn<QString>("rack");
        QTest::addColumn<int>("jokers");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<QStringList>("firstRows");
        QTest::addColumn<QString>("totals");
        QTest::newRow("french") << QByteArray("francais") << QByteArray("ODS") << "aeirst" << 0
                                << QStringList{"5", "3"} << "3 mot(s) de 5 lettres"
                                << QStringList{"ASTRE:5", "RATES:5", "TARES:5"}
                                << " Mots trouvés: 5 - Meilleur: ASTRE - Score: 5";
        QTest::newRow("english") << QByteArray("anglais") << QByteArray("SOW") << "BEAT" << 1
                                 << QStringList{"5", "4", "3", "2"} << "1 5-letters word(s)" << QStringList{"ABATE:7"}
                                 << " Words found: 14 - Best: ABATE - Score: 7";
    }

    void searchShowsOneTabPerLengthLongestFirst()
    {
        // Tabs captioned by length, the first one active at the end, each list highest score
        // first, the count caption in place of "Mot", and the status texts of the end.
        QFETCH(QByteArray, langue);
        QFETCH(QByteArray, dicoref);
        QFETCH(QString, rack);
        QFETCH(int, jokers);
        QFETCH(QStringList, tabs);
        QFETCH(QString, firstCaption);
        QFETCH(QStringList, firstRows);
        QFETCH(QString, totals);
        auto w = start(langue, dicoref);
        QTest::keyClicks(w->query->Edit2, rack);
        w->query->UpDown_jok->setPosition(jokers);
        QTest::mouseClick(w->query->btnLancerRech, Qt::LeftButton);
        QCOMPARE(tabCaptions(*w), tabs);
        QCOMPARE(w->results->PageControl1->currentIndex(), 0);
        QCOMPARE(w->results->listModel(0)->wordCaption(), firstCaption);
        QCOMPARE(rowsOf(w->results->listModel(0)), firstRows);
        QCOMPARE(w->results->list(0)->objectName(), QStringLiteral("ListView") + tabs.front());
        QCOMPARE(w->StatusBar1->text(), langue == "francais" ? QStringLiteral(" Recherche terminée.") : QStringLiteral(" Search complete."));
        QCOMPARE(w->StatusBar2->text(), totals);
        QCOMPARE(w->query->btnLancerRech->text(), langue == "francais" ? QStringLiteral("Lancer la recherche") : QStringLiteral("Start Search"));
        QVERIFY(w->stop);
        QVERIFY(w->query->GroupBox3->isEnabled() && w->wordCheck->isEnabled());
    }

    void listsHaveTheirColumnsAndTabsShareTheRowWidth()
    {
        // Column 0 never seen, "Score" 50 wide, tabs (width − 8) div count, the hint on the list.
        auto w = start("anglais", "SOW");
        w->query->Edit2->setText(QStringLiteral("BEAT"));
        w->query->UpDown_jok->setPosition(1);
        w->btnLancerRechClick();
        motrane::ResultListView* list = w->results->list(0);
        QVERIFY(list->isColumnHidden(0));
        QCOMPARE(list->horizontalHeader()->sectionSize(2), 50);
        QCOMPARE(list->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Score"));
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(list->toolTip(), QStringLiteral("Right click on a word to copy it or Double-Click to get its definition"));
        auto* tabs = w->results->PageControl1;
        QCOMPARE(tabs->tabWidth(), (tabs->width() - 8) / 4);
        QCOMPARE(tabs->tabBar()->tabRect(0).width(), tabs->tabWidth());
    }

    void aSearchThatFindsNothingLeavesNoTab()
    {
        // "Mots de" 8 with the rack AB: nothing found, the totals with an empty best word and 0.
        auto w = start();
        w->query->Edit2->setText(QStringLiteral("AB"));
        w->query->RbMotsDe->click();
        w->query->UpDown_long->setPosition(8);
        w->btnLancerRechClick();
        QCOMPARE(w->results->tabCount(), 0);
        QCOMPARE(w->StatusBar2->text(), QStringLiteral(" Mots trouvés: 0 - Meilleur:  - Score: 0"));
    }

    void anEmptyQueryAsksForLettersAndKeepsTheLastResults()
    {
        // No rack letter and no joker: the status text, the focus on the rack, nothing else changes.
        auto w = start();
        w->activateWindow();
        w->query->Edit2->setText(QStringLiteral("AEIRST"));
        w->btnLancerRechClick();
        QCOMPARE(w->results->tabCount(), 2);
        w->query->Edit2->clear();
        w->query->Edit4->setText(QStringLiteral("A"));
        w->btnLancerRechClick();
        QCOMPARE(w->StatusBar1->text(), QStringLiteral(" Saisissez des lettres à placer."));
        QCOMPARE(QApplication::focusWidget(), w->query->Edit2);
        QCOMPARE(w->results->tabCount(), 2);
        QVERIFY(w->stop);
    }

    void emptyPositionAndLengthFieldsReadAsTheirMinimum()
    {
        // A search started while a position field is empty runs with position 1 and ends idle.
        auto w = start();
        w->query->Edit2->setText(QStringLiteral("ERST"));
        w->query->UpDown_jok->setPosition(1);
        w->query->Edit4->setText(QStringLiteral("A"));
        w->query->RadioButton1->click();
        w->query->Edit5->clear();
        w->btnLancerRechClick();
        QCOMPARE(tabCaptions(*w), (QStringList{"5", "3", "2"}));
        QCOMPARE(rowsOf(w->results->listModel(0)), QStringList{"ASTRE:5"});
        QVERIFY(w->stop);
        QVERIFY(!w->isSearching());
        QCOMPARE(w->query->btnLancerRech->text(), QStringLiteral("Lancer la recherche"));

        w->query->RbMotsDe->click();
        w->query->edMotsDe->clear();
        w->btnLancerRechClick();  // read as 2
        QCOMPARE(tabCaptions(*w), QStringList{"2"});
        QVERIFY(w->stop);
    }

    void pastedTextInTheRackReachesTheSearchUnchanged()
    {
        // Digits, spaces and accented letters pasted into the rack match nothing, and the search ends.
        auto w = start("anglais", "TWL");
        QApplication::clipboard()->setText(QStringLiteral("a1 \u00e9"));
        w->query->Edit2->setFocus();
        QTest::keyClick(w->query->Edit2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->query->Edit2->text(), QStringLiteral("A1 \u00c9"));
        w->query->UpDown_jok->setPosition(1);
        w->btnLancerRechClick();
        QCOMPARE(w->StatusBar2->text(), QStringLiteral(" Words found: 7 - Best: AB - Score: 4"));
        QVERIFY(w->stop);
    }

    void theWindowAndTheCommandLineReadLettersAlike()
    {
        // What a letter edit shows in capitals reads as the same letters as the text typed, for
        // every character: so the window and motrane-cli find search the same letters.
        int differences = 0;
        for (char32_t c = 1; c < 0x110000; ++c) {
            if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFEFF)
                continue;
            const QString typed = QString::fromUcs4(&c, 1);
            const std::string shown = motrane::searchLetters(motrane::capitals(typed).toUtf8().toStdString());
            if (shown != motrane::searchLetters(typed.toUtf8().toStdString()) && ++differences < 5)
                qWarning("U+%04X reads differently", static_cast<unsigned>(c));
        }
        QCOMPARE(differences, 0);
        QCOMPARE(motrane::searchLetters("ab\xC3\xA9\xC3\xBF\xE2\x82\xAC"), std::string("AB\xC9??"));
    }

    // ------------------------------------------------------------ sorting, copying, definitions

    void columnClicksShareTheirFlagsAcrossTabs()
    {
        // The first click on "Score" lists the lowest first, the next the highest; a click on the
        // word column of one tab decides the direction of the next click on another tab.
        auto w = start("anglais", "SOW");
        w->show();
        w->query->Edit2->setText(QStringLiteral("BEAT"));
        w->query->UpDown_jok->setPosition(1);
        w->btnLancerRechClick();
        QCOMPARE(tabCaptions(*w), (QStringList{"5", "4", "3", "2"}));
        w->results->PageControl1->setCurrentIndex(3);
        motrane::ResultListView* twos = w->results->list(3);
        QCOMPARE(rowsOf(twos->resultModel()), (QStringList{"AB:4", "BA:4", "AD:3", "AA:2", "AE:2", "AT:2", "TA:2"}));
        clickHeader(twos, 2);
        QCOMPARE(rowsOf(twos->resultModel()), (QStringList{"AA:2", "AE:2", "AT:2", "TA:2", "AD:3", "AB:4", "BA:4"}));
        clickHeader(twos, 2);
        QCOMPARE(rowsOf(twos->resultModel()), (QStringList{"AB:4", "BA:4", "AD:3", "AA:2", "AE:2", "AT:2", "TA:2"}));

        w->results->PageControl1->setCurrentIndex(1);
        motrane::ResultListView* fours = w->results->list(1);
        clickHeader(fours, 1);
        QCOMPARE(rowsOf(fours->resultModel()), (QStringList{"BEAT:6", "BETA:6"}));
        w->results->PageControl1->setCurrentIndex(3);
        clickHeader(twos, 1);
        QCOMPARE(rowsOf(twos->resultModel()), (QStringList{"TA:2", "BA:4", "AT:2", "AE:2", "AD:3", "AB:4", "AA:2"}));
    }

    void aRowIsCopiedByTheMenuOrCtrlCAndDoubleClickAsksItsDefinition()
    {
        // Selecting a row sets mot; "Copier le mot" and Ctrl+C put it on the clipboard; a right
        // click chooses the row under the mouse; a double click asks for its definition.
        auto w = start("anglais", "SOW");
        w->show();
        w->query->Edit2->setText(QStringLiteral("BEAT"));
        w->query->UpDown_jok->setPosition(1);
        w->btnLancerRechClick();
        w->results->PageControl1->setCurrentIndex(1);
        motrane::ResultListView* list = w->results->list(1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
        QCOMPARE(w->mot, QStringLiteral("BETA"));
        QApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("BETA"));

        QSignalSpy definitions(w->results, &motrane::ResultTabs::definitionRequested);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
        QCOMPARE(definitions.count(), 1);
        QCOMPARE(w->mot, QStringLiteral("BETA"));

        QContextMenuEvent menu(QContextMenuEvent::Mouse, rowCentre(list, 0), list->viewport()->mapToGlobal(rowCentre(list, 0)));
        QApplication::sendEvent(list->viewport(), &menu);
        QCOMPARE(w->mot, QStringLiteral("BEAT"));
        QVERIFY(w->results->PopupMenu1->isVisible());
        QCOMPARE(w->results->Copierlemot2->text(), QStringLiteral("Copy the word"));
        QCOMPARE(w->results->Definitiondumot2->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
        w->results->PopupMenu1->hide();
        w->results->Copierlemot2->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("BEAT"));
    }

    void theWordCheckButtonAsksTheDefinitionOfItsWord()
    {
        // "Définition du mot" of the word check makes its word the current one.
        auto w = start();
        w->wordCheck->Edit9->setText(QStringLiteral("ZEBU"));
        w->wordCheck->btnVerifierClick();
        QVERIFY(w->wordCheck->BitBtn1->isEnabled());
        QTest::mouseClick(w->wordCheck->BitBtn1, Qt::LeftButton);
        QCOMPARE(w->mot, QStringLiteral("ZEBU"));
    }

    // ------------------------------------------------------------ stop and guards

    void stopDuringASearchGivesTheWindowBackAtOnce()
    {
        // "Arrêter la recherche" brings the button and the groups back at once; the search ends
        // at the end of its length with the words found so far.
        folder->write(QStringLiteral("Dicos/ODS7/dico4.txt"), manyFourLetterWords());
        auto w = start();
        w->query->Edit2->setText(QStringLiteral("AA"));
        w->query->UpDown_jok->setPosition(2);
        bool backAtOnce = false;
        duringNextYield(w.get(), [&] {
            QCOMPARE(w->query->btnLancerRech->text(), QStringLiteral("Arrêter la recherche"));
            QVERIFY(!w->query->GroupBox3->isEnabled() && !w->wordCheck->isEnabled());
            QTest::mouseClick(w->query->btnLancerRech, Qt::LeftButton);
            backAtOnce = w->query->btnLancerRech->text() == QStringLiteral("Lancer la recherche") &&
                         w->query->GroupBox3->isEnabled() && w->wordCheck->isEnabled() && w->stop;
        });
        w->query->btnLancerRech->click();
        QVERIFY(backAtOnce);
        QCOMPARE(w->StatusBar1->text(), QStringLiteral(" Recherche terminée."));
        QCOMPARE(tabCaptions(*w), QStringList{"4"});
        const int found = w->results->listModel(0)->rowCount();
        QVERIFY(found > 0 && found < 676);
        QCOMPARE(w->StatusBar2->text().section(QLatin1Char(':'), 1, 1), QStringLiteral(" %1 - Meilleur").arg(found));
        QVERIFY(!w->isSearching());
    }

    void aLanguageSwitchDuringASearchIsRefused()
    {
        // The lists a search walks are never reloaded under it: the switch is refused and unticked.
        folder->write(QStringLiteral("Dicos/ODS7/dico4.txt"), manyFourLetterWords());
        auto w = start();
        w->query->Edit2->setText(QStringLiteral("AA"));
        w->query->UpDown_jok->setPosition(2);
        bool languageMenuEnabled = true;
        duringNextYield(w.get(), [&] {
            languageMenuEnabled = w->Langue1->isEnabled();
            w->English1->trigger();
        });
        w->query->btnLancerRech->click();
        QVERIFY(!languageMenuEnabled);
        QVERIFY(w->Langue1->isEnabled());
        QCOMPARE(w->langue, QStringLiteral("francais"));
        QVERIFY(w->Francais1->isChecked());
        QVERIFY(!w->English1->isChecked());
        QCOMPARE(w->results->listModel(0)->rowCount(), 676);
        QCOMPARE(w->StatusBar1->text(), QStringLiteral(" Recherche terminée."));
    }

    void aNewSearchWaitsForTheStoppedOneToFinish()
    {
        // Stop and start again in the same breath: the new search runs after the stopped one,
        // never inside it, and its whole result is what the window shows.
        folder->write(QStringLiteral("Dicos/ODS7/dico4.txt"), manyFourLetterWords());
        auto w = start();
        w->query->Edit2->setText(QStringLiteral("AA"));
        w->query->UpDown_jok->setPosition(2);
        bool nested = false;
        duringNextYield(w.get(), [&] {
            QTest::mouseClick(w->query->btnLancerRech, Qt::LeftButton);  // stop
            QTest::mouseClick(w->query->btnLancerRech, Qt::LeftButton);  // start again
            nested = !w->stop;
        });
        w->query->btnLancerRech->click();
        QVERIFY(!nested);
        QTRY_VERIFY(!w->isSearching() && w->StatusBar2->text().contains(QStringLiteral("Mots trouvés: 682 ")));
        QCOMPARE(tabCaptions(*w), (QStringList{"4", "3", "2"}));
        QCOMPARE(w->results->listModel(0)->rowCount(), 676);
        QVERIFY(w->stop);
    }

    void closingDuringASearchWaitsForItsEnd()
    {
        // A close asked for while a search runs stops it, then closes and saves the configuration.
        folder->write(QStringLiteral("Dicos/ODS7/dico4.txt"), manyFourLetterWords());
        auto w = start();
        w->query->Edit2->setText(QStringLiteral("AA"));
        w->query->UpDown_jok->setPosition(2);
        bool closedAtOnce = true;
        duringNextYield(w.get(), [&] { closedAtOnce = w->close(); });
        w->query->btnLancerRech->click();
        QVERIFY(!closedAtOnce);
        QVERIFY(!w->isVisible());
        QVERIFY(folder->read(QStringLiteral("Motrane_Conf.ini")).contains("Left="));
    }
};

QTEST_MAIN(FinderWindowTest)
#include "FinderWindowTest.moc"
