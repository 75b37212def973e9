// The board solver window driven as a player drives it: clicks and keys through the real widgets,
// on small word lists.
// The word lists come first: their header must be read before Qt defines its keyword macros.
#include "lexicon/WordLists.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <semaphore>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QTest>
#include <QTreeView>

#include "CliRunner.h"
#include "SolverFixture.h"
#include "app/UpDown.h"
#include "app/solver/BoardMarks.h"
#include "app/solver/BoardPicture.h"
#include "app/solver/BoardView.h"
#include "app/solver/CandidateList.h"
#include "app/solver/CandidateModel.h"
#include "app/solver/DirectionArrow.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/RackTile.h"
#include "app/solver/SearchGroup.h"
#include "app/solver/SearchRunner.h"
#include "lexicon/DictionaryLoader.h"
#include "solver/AutoPlay.h"
#include "solver/MoveSearch.h"
#include "solver/SavedGame.h"

using motrane::BoardWord;

Q_DECLARE_METATYPE(motrane::Language)

class SolverWindowTest : public QObject {
    Q_OBJECT

private slots:
    void longStatusTextsEndInAnEllipsisWithTheWholeTextInTheTip_data();
    void longStatusTextsEndInAnEllipsisWithTheWholeTextInTheTip();
    void boardPressesFollowThePixelGeometry_data();
    void boardPressesFollowThePixelGeometry();
    void typingLaysTilesUpToTheEdge_data();
    void typingLaysTilesUpToTheEdge();
    void backspaceTakesBackOnlyTheTypedLetter();
    void typingOverATileReplacesIt();
    void arrowClickTurnsFromWhereTheArrowStands();
    void arrowKeysMoveTheArrowAndSpaceTurnsIt();
    void rightClickSwitchesABlankAndBack();
    void leftClickTakesATileOff();
    void boardTileHintsGiveTheValueOnTheSquare_data();
    void boardTileHintsGiveTheValueOnTheSquare();
    void rackTilesShowTheRackWithTheirHints_data();
    void rackTilesShowTheRackWithTheirHints();
    void rackFieldKeepsToTilesAndBlanks();
    void drawingCompletesTheRackFromTheBag();
    void remainingLettersFollowTheBoard();
    void anIndexTooLargeToKeepIsSaidOnceInTheStatusBar_data();
    void anIndexTooLargeToKeepIsSaidOnceInTheStatusBar();
    void emptyRackSearchAsksForLetters();
    void searchSortsByPointsThenWordsAndCaptionsShowTheSort();
    void columnClicksSortAndTurnTheOrder();
    void rowComparisonFollowsTheColumnKind_data();
    void rowComparisonFollowsTheColumnKind();
    void sortKeepsTheSelectedRowSelected();
    void previewMovesTheRackTilesWithTheirHints();
    void previewOfABlankShowsItsLetterInRed();
    void previewOutlinesTheMainWordAndEveryCrossWord();
    void playingTheSelectedRowLaysItsTiles();
    void playingARowWithABlankLeavesARedTile();
    void enterInTheListPlaysTheSelectedRow();
    void theArrowLeavesATileUnderItInView_data();
    void theArrowLeavesATileUnderItInView();
    void placingAfterABoardClickLaysNothing();
    void searchStatusTellsThePhaseAndTheCountWhileItRuns();
    void openingCountIsTheNumberOfWords();
    void boardTilesAreCreamWithABoldLetterAndTheHand();
    void typingWithNoArrowIsRefused();
    void lengthEditsAreCorrected_data();
    void lengthEditsAreCorrected();
    void listShownEqualsTheCommandLine_data();
    void listShownEqualsTheCommandLine();
    void stopDuringASearchShowsTheRowsFoundSoFar();
    void noResultLandsAfterTheRackOrBoardChanged_data();
    void noResultLandsAfterTheRackOrBoardChanged();
    void automaticGamePlaysToItsEndAndAddsTheRowsPlayed();
    void automaticGameWithNoMoveEnds();
    void stoppingAutomaticPlayEndsTheGame_data();
    void stoppingAutomaticPlayEndsTheGame();
    void refusedBoardWordsAreUnderlined();
    void loadingLaysTheSavedBoard();
    void refusedFileKeepsTheBoard_data();
    void refusedFileKeepsTheBoard();
    void savingWritesTheFileFormat();
    void failedSaveKeepsThePreviousFile();
    void unsavedGameQuestions();
    void clearingTheBoardAfterAVerticalWord();
    void showingTheWindowMarksTheGameSaved();
    void definitionRequestsLeaveTheWindow();
    void definitionFieldsFilterTypedKeysButNotPastes_data();
    void definitionFieldsFilterTypedKeysButNotPastes();
    void aChangeOfTheDefinitionFieldLaysTheWordAgain();
    void shortcutsSaveLoadAndSearch();
    void englishTextsFollowTheLanguage();
};

void SolverWindowTest::boardPressesFollowThePixelGeometry_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("x");  // 0: the press is ignored
    QTest::addColumn<int>("y");
    QTest::newRow("18 across is margin") << QPoint(18, 100) << 0 << 0;
    QTest::newRow("18 down is margin") << QPoint(100, 18) << 0 << 0;
    QTest::newRow("407 across is margin") << QPoint(407, 100) << 0 << 0;
    QTest::newRow("407 down is margin") << QPoint(100, 407) << 0 << 0;
    QTest::newRow("19, 19 is A1") << QPoint(19, 19) << 1 << 1;
    QTest::newRow("42 is still square 1") << QPoint(42, 42) << 1 << 1;
    QTest::newRow("43 is square 2") << QPoint(43, 19) << 2 << 1;
    QTest::newRow("406, 406 is O15") << QPoint(406, 406) << 15 << 15;
    QTest::newRow("right button moves it too") << QPoint(100, 300) << 4 << 11;
}

void SolverWindowTest::boardPressesFollowThePixelGeometry()
{
    // A press at pixel p picks square (p + 9) div 26 on each axis; presses below 19 or above
    // 406 leave the arrow where it was; the arrow stands on its square's 27 x 27 tile place.
    QFETCH(QPoint, pixel);
    QFETCH(int, x);
    QFETCH(int, y);
    Solver s;
    s.pressSquare(5, 5);
    QCOMPARE(s.window.courX, 5);
    s.pressBoard(pixel, QTest::currentDataTag() == QByteArray("right button moves it too") ? Qt::RightButton
                                                                                              : Qt::LeftButton);
    const int expectedX = x == 0 ? 5 : x;
    const int expectedY = y == 0 ? 5 : y;
    QCOMPARE(s.window.courX, expectedX);
    QCOMPARE(s.window.courY, expectedY);
    QVERIFY(s.board().fleche_h->isVisible());
    QCOMPARE(s.board().fleche_h->pos(), s.squarePosition(expectedX, expectedY));
    QCOMPARE(s.board().fleche_h->size(), QSize(27, 27));
    QCOMPARE(s.pioche().Edit_mot->hasFocus(), true);
}

void SolverWindowTest::typingLaysTilesUpToTheEdge_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("across");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");  // what the word field keeps and the board shows
    QTest::newRow("C3 across, one tile a key") << 3 << 3 << true << "chat" << "CHAT";
    QTest::newRow("column 13: the fourth letter is refused") << 13 << 3 << true << "ABCD" << "ABC";
    QTest::newRow("row 13 down: the fourth letter is refused") << 5 << 13 << false << "ABCD" << "ABC";
    QTest::newRow("last column takes one letter") << 15 << 1 << true << "XY" << "X";
    QTest::newRow("fifteen letters from column 1") << 1 << 8 << true << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNO";
    QTest::newRow("digits, spaces and dots lay nothing") << 7 << 7 << true << "a1.b" << "AB";
}

void SolverWindowTest::typingLaysTilesUpToTheEdge()
{
    // The word field lays each typed letter from the start cell; a letter that would run off
    // the board is refused, and the arrow moves on to the square after the last letter.
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, across);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Solver s;
    s.lay(typed, x, y, across);
    QCOMPARE(s.pioche().Edit_mot->text(), kept);
    std::string expected;
    for (QChar c : kept)
        expected += std::string{c.toLatin1(), ' '} + "|";
    QCOMPARE(s.cells(x, y, across, static_cast<int>(kept.size())), expected);
    QCOMPARE(s.window.plateau.tileCount(), static_cast<int>(kept.size()));
    QCOMPARE(s.window.restantes().letters().size(), std::size_t(102) - static_cast<std::size_t>(kept.size()));
    QVERIFY(!s.window.PartieSauvee);
    const int end = (across ? x : y) + static_cast<int>(kept.size());
    const QPoint arrow = end <= 15 ? s.squarePosition(across ? end : x, across ? y : end)
                                   : s.squarePosition(across ? 15 : x, across ? y : 15);
    motrane::DirectionArrow* shown = across ? s.board().fleche_h : s.board().fleche_v;
    QCOMPARE(shown->pos(), arrow);
}

void SolverWindowTest::backspaceTakesBackOnlyTheTypedLetter()
{
    // Backspace takes the last typed tile off and gives its letter back; a tile lying right
    // after the typed word stays where it is (the word laid last, not one square more, is taken up).
    Solver s;
    s.lay("S", 7, 3, true);
    s.lay("CHAT", 3, 3, true);
    QCOMPARE(s.cells(3, 3, true, 5), std::string("C |H |A |T |S |"));
    const int tBefore = s.remainingOf('T');
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Backspace);
    QCOMPARE(s.cells(3, 3, true, 5), std::string("C |H |A |.|S |"));
    QCOMPARE(s.remainingOf('T'), tBefore + 1);
    QCOMPARE(s.board().fleche_h->pos(), s.squarePosition(6, 3));
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Backspace);
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Backspace);
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Backspace);
    QCOMPARE(s.cells(3, 3, true, 5), std::string("3|.|.|.|S |"));
    QCOMPARE(s.board().fleche_h->pos(), s.squarePosition(3, 3));
    QCOMPARE(s.window.restantes().letters().size(), std::size_t(101));
}

void SolverWindowTest::typingOverATileReplacesIt()
{
    // A word typed across a tile replaces it: the old letter goes back to the remaining letters
    // and the typed one comes out; a blank replaced stays a blank showing the typed letter.
    Solver s;
    s.lay("Z", 5, 8, true);
    s.lay("Q", 6, 8, true);
    s.pressSquare(6, 8, Qt::RightButton);  // Q becomes a blank
    QCOMPARE(s.window.plateau.plateau(6, 8), std::string("Q*"));
    const int zBefore = s.remainingOf('Z');
    const int blanksBefore = s.remainingOf('?');
    s.lay("ABC", 4, 8, true);
    QCOMPARE(s.cells(4, 8, true, 3), std::string("A |B |C*|"));
    QCOMPARE(s.remainingOf('Z'), zBefore + 1);
    QCOMPARE(s.remainingOf('?'), blanksBefore);
    QCOMPARE(s.window.plateau.tileCount(), 3);
}

void SolverWindowTest::arrowClickTurnsFromWhereTheArrowStands()
{
    // After CHAT typed from C3, a click on the across arrow makes C7 the start cell, going down;
    // a second click turns it across again on the same square.
    Solver s;
    s.lay("CHAT", 3, 3, true);
    QVERIFY(s.board().fleche_h->isVisible());
    QTest::mouseClick(s.board().fleche_h, Qt::LeftButton, {}, QPoint(13, 13));
    QCOMPARE(s.window.courX, 7);
    QCOMPARE(s.window.courY, 3);
    QVERIFY(!s.window.horizontal);
    QVERIFY(s.board().fleche_v->isVisible());
    QVERIFY(!s.board().fleche_h->isVisible());
    QCOMPARE(s.board().fleche_v->pos(), s.squarePosition(7, 3));
    QVERIFY(s.pioche().Edit_mot->text().isEmpty());
    s.type("S");
    QCOMPARE(s.window.plateau.plateau(7, 3), std::string("S "));
    QCOMPARE(s.board().fleche_v->pos(), s.squarePosition(7, 4));
    QTest::mouseClick(s.board().fleche_v, Qt::LeftButton, {}, QPoint(13, 13));
    QVERIFY(s.window.horizontal);
    QCOMPARE(s.window.courY, 4);
}

void SolverWindowTest::arrowKeysMoveTheArrowAndSpaceTurnsIt()
{
    // In the word field the arrow keys move the typing arrow one square (never off the board)
    // and Space turns it; the next letters are laid from there.
    Solver s;
    s.pressSquare(1, 2);
    QWidget* field = s.pioche().Edit_mot;
    QTest::keyClick(field, Qt::Key_Left);
    QCOMPARE(s.window.courX, 1);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(s.window.courY, 1);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(s.window.courY, 1);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(QPoint(s.window.courX, s.window.courY), QPoint(2, 2));
    QTest::keyClick(field, Qt::Key_Space);
    QVERIFY(!s.window.horizontal);
    s.type("AB");
    QCOMPARE(s.cells(2, 2, false, 2), std::string("A |B |"));
    // After a word, the arrow keys step from the arrow, after the word's last letter.
    QTest::keyClick(field, Qt::Key_Right);
    QCOMPARE(QPoint(s.window.courX, s.window.courY), QPoint(3, 4));
    QCOMPARE(s.cells(2, 2, false, 2), std::string("A |B |"));
}

void SolverWindowTest::rightClickSwitchesABlankAndBack()
{
    // A right click turns an ordinary E into a red E worth 0 ("E*"): the remaining letters gain an
    // E and lose a "?"; a second right click turns it back.
    Solver s;
    s.lay("E", 5, 5, true);
    const int e = s.remainingOf('E');
    const int blanks = s.remainingOf('?');
    s.pressSquare(5, 5, Qt::RightButton);
    QCOMPARE(s.window.plateau.plateau(5, 5), std::string("E*"));
    QCOMPARE(s.remainingOf('E'), e + 1);
    QCOMPARE(s.remainingOf('?'), blanks - 1);
    const QImage picture = s.board().fond->grab().toImage();
    int red = 0;
    for (int py = BoardPicture::squareOrigin(5); py < BoardPicture::squareOrigin(5) + 27; ++py)
        for (int px = BoardPicture::squareOrigin(5); px < BoardPicture::squareOrigin(5) + 27; ++px)
            red += (picture.pixel(px, py) & 0xFFFFFF) == 0xFF0000;
    QVERIFY(red > 10);
    QVERIFY(s.board().fond->toolTipAt({BoardPicture::squareOrigin(5) + 5, BoardPicture::squareOrigin(5) + 5})
                .startsWith("Valeur: 0 Pt\n"));
    s.pressSquare(5, 5, Qt::RightButton);
    QCOMPARE(s.window.plateau.plateau(5, 5), std::string("E "));
    QCOMPARE(s.remainingOf('E'), e);
    QCOMPARE(s.remainingOf('?'), blanks);
}

void SolverWindowTest::leftClickTakesATileOff()
{
    // A left click on a blank standing for S removes it: its square gets its premium code back
    // (E5 is a double-word square) and the remaining letters gain a "?". The press on the first
    // pixel column of a tile, shared with the tile before it, goes to the tile drawn on top.
    Solver s;
    s.lay("AS", 4, 5, true);
    s.pressSquare(5, 5, Qt::RightButton);
    const int blanks = s.remainingOf('?');
    s.pressBoard({BoardPicture::squareOrigin(5), BoardPicture::squareOrigin(5) + 10});
    QCOMPARE(s.window.plateau.plateau(5, 5), std::string("3"));
    QCOMPARE(s.window.plateau.plateau(4, 5), std::string("A "));
    QCOMPARE(s.remainingOf('?'), blanks + 1);
    QVERIFY(s.pioche().Edit_mot->text().isEmpty());
}

void SolverWindowTest::boardTileHintsGiveTheValueOnTheSquare_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("hint");
    QTest::newRow("K on a triple letter, French")
        << Language::French << 6 << 2 << "K" << false
        << "Valeur: 10 x 3 = 30 Pts\nCliquer pour retirer la lettre\nClic droit pour un Joker";
    QTest::newRow("E on a double letter, English")
        << Language::English << 4 << 1 << "E" << false
        << "Value: 1 x 2 = 2 Pts\nClick to put the letter off\nRight-Click to switch blank";
    QTest::newRow("K on a plain square, English") << Language::English << 2 << 1 << "K" << false
                                                  << "Value: 5 Pts\nClick to put the letter off\nRight-Click to switch blank";
    QTest::newRow("blank on a double word") << Language::French << 8 << 8 << "Z" << true
                                            << "Valeur: 0 Pt\nCliquer pour retirer la lettre\nClic droit pour un Joker";
    QTest::newRow("A on a double letter: below 2 is Pt") << Language::French << 1 << 4 << "A" << false
                                                         << "Valeur: 1 x 2 = 2 Pts\nCliquer pour retirer la lettre\nClic droit pour un Joker";
}

void SolverWindowTest::boardTileHintsGiveTheValueOnTheSquare()
{
    // A board tile's hint gives its value on its square in the interface language, then how to
    // take it off and how to switch it to a blank; the empty board keeps its own hint.
    QFETCH(Language, language);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, letter);
    QFETCH(bool, blank);
    QFETCH(QString, hint);
    Solver s(language);
    s.lay(letter, x, y, true);
    if (blank)
        s.pressSquare(x, y, Qt::RightButton);
    const QPoint inside(BoardPicture::squareOrigin(x) + 10, BoardPicture::squareOrigin(y) + 10);
    QCOMPARE(s.board().fond->toolTipAt(inside), hint);
    const QString empty = language == Language::French ? "Cliquer sur une case pour taper un mot"
                                                       : "Click on a square to type a word";
    QCOMPARE(s.board().fond->toolTipAt({BoardPicture::squareOrigin(12) + 10, BoardPicture::squareOrigin(14) + 10}),
             empty);
}

void SolverWindowTest::rackTilesShowTheRackWithTheirHints_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QStringList>("hints");
    QTest::newRow("K French") << Language::French << "K" << QStringList{"Valeur: 10 Pts"};
    QTest::newRow("K English") << Language::English << "k" << QStringList{"Value: 5 Pts"};
    QTest::newRow("blank, E and a full stop")
        << Language::French << "E ." << QStringList{"Valeur: 1 Pt", "Valeur: 0 Pt", "Valeur: 0 Pt"};
    QTest::newRow("seven tiles")
        << Language::English << "QUIZ AX"
        << QStringList{"Value: 10 Pts", "Value: 1 Pt", "Value: 1 Pt", "Value: 10 Pts", "Value: 0 Pt", "Value: 1 Pt",
                       "Value: 8 Pts"};
}

void SolverWindowTest::rackTilesShowTheRackWithTheirHints()
{
    // Each rack character shows on its rack slot with its value label; a blank is a red tile
    // with no letter; the other tiles stay hidden.
    QFETCH(Language, language);
    QFETCH(QString, rack);
    QFETCH(QStringList, hints);
    Solver s(language);
    s.setRack(rack);
    for (int i = 0; i < motrane::BoardView::kRackTiles; ++i) {
        motrane::RackTile* tile = s.board().rackTile(i);
        if (i >= hints.size()) {
            QVERIFY(!tile->isVisible());
            continue;
        }
        QVERIFY(tile->isVisible());
        QCOMPARE(tile->text(), rack.mid(i, 1).toUpper());
        QCOMPARE(tile->toolTip(), hints[i]);
        QCOMPARE(tile->pos(), s.board().rackSlot(i));
        const QColor ink = tile->palette().color(QPalette::WindowText);
        QCOMPARE(ink, rack.at(i) == QLatin1Char(' ') ? QColor(255, 0, 0) : QColor(Qt::black));
    }
}

void SolverWindowTest::rackFieldKeepsToTilesAndBlanks()
{
    // The rack field takes letters (in capitals), at most two spaces, full stops and 7 tiles;
    // a third space and a digit are refused; setting the text it already shows re-lays nothing.
    Solver s;
    QLineEdit* rack = s.pioche().Edit_pioche;
    QTest::keyClicks(rack, "a b");
    QTest::keyClicks(rack, " ");
    QTest::keyClicks(rack, " 7.");
    QCOMPARE(rack->text(), QString("A B ."));
    QCOMPARE(s.window.pioche, QString("A B ."));
    QTest::keyClicks(rack, "cdefg");
    QCOMPARE(rack->text(), QString("A B .CD"));

    // A preview moved the rack tiles: the same text set again leaves them where they are.
    s.useWords({"CAB"});
    s.setRack("CAB");
    s.searchAndWait();
    QVERIFY(s.results().rowCount() > 0);
    const QPoint previewed = s.board().PS1->pos();
    QVERIFY(previewed != s.board().rackSlot(0));
    rack->setText("CAB");
    QCOMPARE(s.board().PS1->pos(), previewed);
    QCOMPARE(s.results().rowCount() > 0, true);
}

void SolverWindowTest::drawingCompletesTheRackFromTheBag()
{
    // "Tirage" completes "AB" with 5 tiles taken out of the bag; a full rack draws nothing.
    Solver s;
    s.window.drawBag() = motrane::DrawBag(42);
    s.setRack("AB");
    QTest::mouseClick(s.window.btn_tirage, Qt::LeftButton);
    QCOMPARE(s.window.pioche.size(), 7);
    QVERIFY(s.window.pioche.startsWith("AB"));
    QCOMPARE(s.window.drawBag().tiles().size(), std::size_t(97));
    QCOMPARE(s.window.pioche_memo->toPlainText().split('\n').size(), 97);
    QTest::mouseClick(s.window.btn_tirage, Qt::LeftButton);
    QCOMPARE(s.window.drawBag().tiles().size(), std::size_t(97));
    for (int i = 0; i < 7; ++i) {
        const bool blank = s.window.pioche.at(i) == QLatin1Char(' ');
        QCOMPARE(s.board().rackTile(i)->palette().color(QPalette::WindowText),
                 blank ? QColor(255, 0, 0) : QColor(Qt::black));
    }
}

void SolverWindowTest::remainingLettersFollowTheBoard()
{
    // The status bar shows " Lettres restantes(n): " and the sorted letters; laying an E shows 101
    // and one E fewer; clearing the board gives the full set back.
    Solver s;
    const QString full = s.window.StatusPanelPioche->text();
    QVERIFY(full.startsWith(" Lettres restantes(102): ??AAAAAAAAAB"));
    s.lay("E", 8, 8, true);
    QVERIFY(s.window.StatusPanelPioche->text().startsWith(" Lettres restantes(101): ??AAAAAAAAABBCCDDDEEEEEEEEEEEEEEF"));
    QCOMPARE(s.window.StatusPanelPioche->toolTip(), s.window.StatusPanelPioche->text());
    QCOMPARE(s.window.ListBoxPioche->count(), 101);
    QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    QCOMPARE(s.window.StatusPanelPioche->text(), full);
}

void SolverWindowTest::longStatusTextsEndInAnEllipsisWithTheWholeTextInTheTip_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("summary");
    QTest::newRow("french") << Language::French
                            << "Mots trouvés: 123456 - Meilleur score: 1234 - Mot: ANTICONSTITUTIONNELLEMENT ET AU-DELA";
    QTest::newRow("english") << Language::English
                             << "Words found: 123456 - Best score: 1234 - Word: INCOMPREHENSIBILITIES AND BEYOND";
}

void SolverWindowTest::longStatusTextsEndInAnEllipsisWithTheWholeTextInTheTip()
{
    // The remaining letters of a full bag ran past the window's right edge, and long texts were
    // cut in the middle of a letter: a status text too long for its panel now ends in "…", stays
    // inside the bar, and the panel's tip gives the whole text.
    QFETCH(Language, language);
    QFETCH(QString, summary);
    Solver s(language);
    QVERIFY(s.exposed);
    s.window.StatusPanel1->setText(summary);
    s.window.StatusPanel2->setText(summary + summary);
    QVERIFY(s.window.StatusPanelPioche->text().contains(QStringLiteral("): ??AAAAAAAA")));  // a full bag
    s.window.StatusPanelPioche->setText(s.window.StatusPanelPioche->text().repeated(2));
    QCoreApplication::processEvents();
    for (motrane::ElidedLabel* panel : {s.window.StatusPanelPioche, s.window.StatusPanel1, s.window.StatusPanel2}) {
        const QString name = panel->objectName();
        const QWidget* bar = panel->parentWidget();
        QVERIFY2(panel->geometry().right() < bar->width(), qPrintable(name));
        const QString shown = panel->shownText();
        const QString whole = panel->text();
        const int room = panel->contentsRect().width();
        QVERIFY2(panel->fontMetrics().horizontalAdvance(shown) <= room, qPrintable(name));
        if (QFontMetricsF(panel->font()).horizontalAdvance(whole) <= room) {
            QCOMPARE(shown, whole);
        } else {
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(name + ": " + shown));
            QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(name + ": " + shown));
            QVERIFY2(shown.size() > 10, qPrintable(name + ": " + shown));
        }
        QCOMPARE(panel->toolTip(), whole);
    }
    // The full bag twice and the doubled summary are longer than the window is wide.
    QVERIFY(s.window.StatusPanelPioche->shownText().endsWith(QChar(0x2026)));
    QVERIFY(s.window.StatusPanel2->shownText().endsWith(QChar(0x2026)));
    QCOMPARE(s.window.StatusPanel1->text(), summary);
    // A text that fits is shown whole.
    s.window.StatusPanel2->setText(QStringLiteral("12"));
    QCOMPARE(s.window.StatusPanel2->shownText(), QStringLiteral("12"));
}

void SolverWindowTest::anIndexTooLargeToKeepIsSaidOnceInTheStatusBar_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("next");
    QTest::newRow("fr") << Language::French
                        << QString::fromUtf8(" Recherche terminée. Index trop grand pour être gardé: refait à chaque démarrage.")
                        << QString::fromUtf8(" Recherche terminée.");
    QTest::newRow("en") << Language::English << QString(" Search complete. Index too large to keep: built again at each start.")
                        << QString(" Search complete.");
}

void SolverWindowTest::anIndexTooLargeToKeepIsSaidOnceInTheStatusBar()
{
    // An index whose image would be over the limit is kept in memory only: the search that built
    // it says so after its usual text, the next ones do not, and no image is written.
    QFETCH(Language, language);
    QFETCH(QString, first);
    QFETCH(QString, next);
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(folder.filePath("Dicos")));
    for (const char* list : {"ODS7", "SOW", "TWL"}) {
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Dicos/%1").arg(list))));
        for (int n = 2; n <= 15; ++n) {
            const QString name = QStringLiteral("Dicos/%1/dico%2.txt").arg(list).arg(n);
            QVERIFY(QFile::copy(testData("mini/" + name), folder.filePath(name)));
        }
    }
    Solver s(language);
    s.window.searchRunner().setImageByteLimit(64);
    s.useWordList(folder.path(), "SOW");
    s.setRack("ACT");
    s.searchAndWait();
    QCOMPARE(s.window.StatusPanel1->text(), first);
    QVERIFY(!s.rows().isEmpty());
    s.searchAndWait();
    QCOMPARE(s.window.StatusPanel1->text(), next);
    QVERIFY(!QFileInfo::exists(folder.filePath("Dicos/SOW/Motrane_index.bin")));
}

void SolverWindowTest::emptyRackSearchAsksForLetters()
{
    // A rack of blanks only starts no search: a message, the focus on the rack, the list unchanged.
    Solver s;
    s.setRack("  ");
    QTest::mouseClick(s.search().Btn_chercher, Qt::LeftButton);
    QCOMPARE(s.messages.boxes.size(), std::size_t(1));
    QCOMPARE(s.messages.boxes[0].text, QString("Veuillez saisir des lettres pour la recherche."));
    QVERIFY(!s.window.searchRunner().searching());
    QCOMPARE(s.search().Btn_chercher->text(), QString("Chercher"));
}

void SolverWindowTest::searchSortsByPointsThenWordsAndCaptionsShowTheSort()
{
    // After a search the rows run highest points first, equal points A to Z (EUX before JEU at
    // 22), the first row is selected and "Pts" shows "^  Pts"; the status bar sums it up.
    Solver s;
    s.searchEuxAndJeu();
    const QStringList rows = s.rows();
    QCOMPARE(rows.mid(0, 5), (QStringList{"JEU\tO\t1\tH\t3\t30", "EUX\tD\t3\tH\t3\t26", "EUX\tC\t4\tV\t3\t26",
                                          "EUX\tO\t2\tH\t3\t22", "JEU\tB\t2\tH\t3\t22"}));
    QCOMPARE(s.captions(), (QStringList{" Mot", "X", "Y", "Dir", "L", "^  Pts"}));
    QCOMPARE(s.results().selectedRow()->word, std::string("JEU"));
    QCOMPARE(s.window.StatusPanel1->text(), QString(" Recherche terminée."));
    QCOMPARE(s.window.StatusPanel2->text(),
             QString(" Mots trouvés: %1 - Meilleur score: 30 - Mot: JEU").arg(rows.size()));
    QCOMPARE(s.window.scoremax, 30);
    QCOMPARE(s.search().Btn_chercher->text(), QString("Chercher"));
    QVERIFY(s.window.stop);
}

void SolverWindowTest::columnClicksSortAndTurnTheOrder()
{
    // A first click on "Pts" after a search changes nothing, a second sorts lowest first
    // ("v  Pts"), a third highest first again, ties keeping their order; "Mot" sorts A to Z then
    // Z to A; "Y" sorts numbers, largest first; a new search sorts by points again.
    Solver s;
    s.searchEuxAndJeu();
    const QStringList sorted = s.rows();
    s.clickColumn(5);
    QCOMPARE(s.rows(), sorted);
    QCOMPARE(s.captions().at(5), QString("^  Pts"));
    s.clickColumn(5);
    QCOMPARE(s.captions().at(5), QString("v  Pts"));
    QCOMPARE(s.rows().first(), QString("ET\tC\t2\tH\t2\t2"));
    QVERIFY(s.rowIndex("EUX\tO\t2\tH\t3\t22") < s.rowIndex("JEU\tB\t2\tH\t3\t22"));
    s.clickColumn(5);
    QCOMPARE(s.captions().at(5), QString("^  Pts"));
    QCOMPARE(s.rows(), sorted);

    s.clickColumn(0);
    QCOMPARE(s.captions(), (QStringList{" Mot  ^", "X", "Y", "Dir", "L", "Pts"}));
    QVERIFY(s.rows().first().startsWith("ET\t"));
    QVERIFY(s.rows().last().startsWith("TE\t"));
    s.clickColumn(0);
    QCOMPARE(s.captions().at(0), QString(" Mot  v"));
    QVERIFY(s.rows().first().startsWith("TE\t"));

    s.clickColumn(2);
    QCOMPARE(s.captions().at(2), QString("Y  ^"));
    QCOMPARE(s.rows().first().split('\t').at(2), QString("4"));
    s.clickColumn(4);
    QCOMPARE(s.captions().at(4), QString("^  L"));
    s.clickColumn(1);
    QCOMPARE(s.captions().at(1), QString("X  ^"));
    QVERIFY(s.rows().first().split('\t').at(1) == "B");
    s.clickColumn(3);
    QCOMPARE(s.captions().at(3), QString("Dir  ^"));

    s.setRack("JEX");
    s.setRack("JEUX");
    s.searchAndWait();
    QCOMPARE(s.rows(), sorted);
    QCOMPARE(s.captions().at(5), QString("^  Pts"));
}

void SolverWindowTest::rowComparisonFollowsTheColumnKind_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("order");  // the rows' Y (column numbers) after the sort
    // Rows: AB at column 8, AA at column 9, AC at column 12.
    QTest::newRow("Y natural: largest first, not 12 8 9") << 2 << false << "12 9 8";
    QTest::newRow("Y reversed") << 2 << true << "8 9 12";
    QTest::newRow("words A to Z") << 0 << false << "9 8 12";
    QTest::newRow("words Z to A") << 0 << true << "12 8 9";
    QTest::newRow("equal points keep their order") << 5 << false << "8 9 12";
}

void SolverWindowTest::rowComparisonFollowsTheColumnKind()
{
    // Number columns compare numbers, largest first (9 comes after 12); text columns compare
    // texts A to Z; a reversed sort turns the order round; equal rows keep their order.
    QFETCH(int, column);
    QFETCH(bool, reversed);
    QFETCH(QString, order);
    motrane::CandidateModel model;
    model.setRows({{"AB", 8, 1, 'H', 2, 4}, {"AA", 9, 1, 'H', 2, 4}, {"AC", 12, 1, 'H', 2, 4}});
    model.sortRows(column, column == 2 || column == 5, reversed);
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown << model.index(r, 2).data().toString();
    QCOMPARE(shown.join(' '), order);
    QCOMPARE(motrane::valeur_numerique(" 12 ").value_or(-1), 12);
    QVERIFY(!motrane::valeur_numerique("H").has_value());
}

void SolverWindowTest::sortKeepsTheSelectedRowSelected()
{
    // Sorting moves the rows, not the selection: the row previewed stays selected and previewed.
    Solver s;
    s.searchEuxAndJeu();
    s.selectRow("JEU\tB\t2\tH\t3\t22");
    s.clickColumn(0);
    QCOMPARE(QString::fromStdString(s.results().selectedRow()->word), QString("JEU"));
    QCOMPARE(s.results().selectedRow()->y, 2);
    QCOMPARE(s.board().PS1->pos(), s.squarePosition(2, 2));
}

void SolverWindowTest::previewMovesTheRackTilesWithTheirHints()
{
    // Selecting JEU, B, 2, H (the T on C3) moves the J, E and U rack tiles onto B2, B3 and B4,
    // each with the value it takes there; the arrows hide, the word goes to the definition field.
    // A 1-point tile on a double-letter square reads "Valeur: 1 x 2 = 2 Pts".
    Solver s;
    s.searchBesideTheT("UJE");
    s.selectRow("JEU\tB\t2\tH\t3\t22");
    QCOMPARE(s.board().PS2->pos(), s.squarePosition(2, 2));  // J
    QCOMPARE(s.board().PS3->pos(), s.squarePosition(3, 2));  // E
    QCOMPARE(s.board().PS1->pos(), s.squarePosition(4, 2));  // U
    QCOMPARE(s.board().PS2->text(), QString("J"));
    QCOMPARE(s.board().PS2->toolTip(), QString("Valeur: 8 Pts"));
    QCOMPARE(s.board().PS3->toolTip(), QString("Valeur: 1 Pt"));
    QVERIFY(!s.board().fleche_h->isVisible());
    QVERIFY(!s.board().fleche_v->isVisible());
    QCOMPARE(s.results().Edit_def2->text(), QString("JEU"));
    // The board is not changed by a preview.
    QCOMPARE(s.window.plateau.tileCount(), 1);

    s.useWords({"ET", "TE"});
    s.lay("T", 8, 3, true);  // on C8: the E of ET then lands on C7, a double-letter square
    s.setRack("E");
    s.searchAndWait();
    s.selectRow("ET\tC\t7\tH\t2\t3");
    QCOMPARE(s.board().PS1->pos(), s.squarePosition(7, 3));
    QCOMPARE(s.board().PS1->toolTip(), QString("Valeur: 1 x 2 = 2 Pts"));
    // Selecting nothing puts the tiles back on the rack.
    s.results().ListView->clearSelection();
    QCOMPARE(s.board().PS1->pos(), s.board().rackSlot(0));
    QCOMPARE(s.board().PS1->toolTip(), QString("Valeur: 1 Pt"));
}

void SolverWindowTest::previewOfABlankShowsItsLetterInRed()
{
    // A blank previewed as E shows E in red and is worth 0 Pt.
    Solver s;
    s.useWords({"JE"});
    s.setRack("J ");
    s.searchAndWait();
    QCOMPARE(s.rows().first(), QString("JE\tH\t8\tH\t2\t16"));
    QCOMPARE(s.board().PS2->text(), QString("E"));
    QCOMPARE(s.board().PS2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(s.board().PS2->toolTip(), QString("Valeur: 0 Pt"));
    QCOMPARE(s.board().PS2->pos(), s.squarePosition(9, 8));
}

void SolverWindowTest::previewOutlinesTheMainWordAndEveryCrossWord()
{
    // The preview frames the main word and each cross word it makes, in the accent colour.
    Solver s;
    s.searchBesideTheT("JEU");
    s.selectRow("JEU\tB\t2\tH\t3\t22");
    const std::vector<BoardWord> expected{{"JEU", 2, 2, 'H'}, {"ET", 3, 2, 'V'}};
    QCOMPARE(s.board().marks->outlines(), expected);
    const QColor accent(10, 200, 90);
    s.board().marks->setAccentColour(accent);
    const QImage marks = s.board().grab().toImage();
    // The frame's top edge runs along the top of B2 to B4, under nothing else.
    const QPoint top = s.squarePosition(3, 2) + QPoint(13, 1);
    QCOMPARE(QColor(marks.pixel(top)), accent);
    const QPoint below = s.squarePosition(3, 3) + QPoint(3, 20);  // left edge of the ET frame, on C3
    QCOMPARE(QColor(marks.pixel(below)), accent);
    // Nothing previewed, nothing framed.
    s.pressSquare(10, 10);
    QVERIFY(s.board().marks->outlines().empty());
}

void SolverWindowTest::playingTheSelectedRowLaysItsTiles()
{
    // "Placer le mot choisi" (or a double click) lays the previewed tiles, takes their letters out
    // of the remaining letters, leaves the other tiles on the rack from the left, and empties the list.
    Solver s;
    s.searchBesideTheT("XJEUA");
    s.selectRow("JEU\tB\t2\tH\t3\t22");
    const int before = static_cast<int>(s.window.restantes().letters().size());
    QTest::mouseClick(s.window.Btn_mot_choisi, Qt::LeftButton);
    QCOMPARE(s.cells(2, 2, true, 3), std::string("J |E |U |"));
    QCOMPARE(s.window.mot, QString("JEU"));
    QCOMPARE(s.window.pioche, QString("XA"));
    QCOMPARE(s.board().PS1->text(), QString("X"));
    QCOMPARE(s.board().PS1->pos(), s.board().rackSlot(0));
    QCOMPARE(s.board().PS2->text(), QString("A"));
    QVERIFY(!s.board().PS3->isVisible());
    QCOMPARE(static_cast<int>(s.window.restantes().letters().size()), before - 3);
    QCOMPARE(s.results().rowCount(), 0);
    QVERIFY(s.window.StatusPanel2->text().isEmpty());
    QVERIFY(!s.board().fleche_h->isVisible());
    QVERIFY(!s.window.PartieSauvee);

    // A double click plays too.
    s.useWords({"ET", "JEU", "TE", "ETAX"});
    s.searchAndWait();
    QCOMPARE(s.rows().value(0), QString("ETAX\tB\t3\tV\t4\t13"));
    QTreeView* view = s.results().ListView;
    // A double click arrives as a click, then the second press.
    const QPoint onRow = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onRow);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, onRow);
    QVERIFY(s.window.pioche.isEmpty());
    QCOMPARE(s.window.plateau.tileCount(), 6);
    // With no row selected, nothing is played.
    QTest::mouseClick(s.window.Btn_mot_choisi, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 6);
}

void SolverWindowTest::enterInTheListPlaysTheSelectedRow()
{
    // Enter in the candidate list plays the selected row, as "Placer le mot choisi" does; with
    // no row selected it does nothing.
    Solver s;
    s.searchBesideTheT("XJEUA");
    s.selectRow("JEU\tB\t2\tH\t3\t22");
    QTest::keyClick(s.results().ListView, Qt::Key_Return);
    QCOMPARE(s.cells(2, 2, true, 3), std::string("J |E |U |"));
    QCOMPARE(s.window.pioche, QString("XA"));
    QCOMPARE(s.results().rowCount(), 0);
    QTest::keyClick(s.results().ListView, Qt::Key_Enter);
    QCOMPARE(s.window.plateau.tileCount(), 4);
}

void SolverWindowTest::theArrowLeavesATileUnderItInView_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a game loaded with a tile on H8") << "load";
    QTest::newRow("a typed word that runs up to a tile") << "type";
    QTest::newRow("an arrow key onto a tile") << "key";
}

void SolverWindowTest::theArrowLeavesATileUnderItInView()
{
    // The typing arrow over a tile is drawn as a frame with a small arrow in a corner: the
    // square's middle, where the letter is, looks the same with or without the arrow. Over an
    // empty square the arrow covers it.
    QFETCH(QString, how);
    Solver s;
    QTemporaryDir dir;
    QPoint square;
    if (how == "load") {
        QVERIFY(s.window.loadGame(writeFile(dir, "h8.mtp", boardText({{8, ". . . . . . . W . . . . . . . "}}))));
        square = {8, 8};
    } else if (how == "type") {
        s.lay("W", 5, 3, true);
        s.lay("AB", 3, 3, true);  // the arrow stops on the W at E3
        square = {5, 3};
    } else {
        s.lay("W", 5, 3, true);
        s.pressSquare(4, 3);
        QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Right);
        square = {5, 3};
    }
    QVERIFY(s.board().fleche_h->isVisible());
    QCOMPARE(s.board().fleche_h->pos(), s.squarePosition(square.x(), square.y()));
    QVERIFY(!s.window.plateau.isEmpty(square.x(), square.y()));

    const QRect middle(s.squarePosition(square.x(), square.y()) + QPoint(6, 4), QSize(15, 17));
    const QImage withArrow = s.board().grab(middle).toImage();
    s.board().fleche_h->hide();
    const QImage without = s.board().grab(middle).toImage();
    QCOMPARE(withArrow, without);

    // On an empty square the arrow is drawn whole.
    s.pressSquare(1, 1);
    const QRect empty(s.squarePosition(1, 1) + QPoint(6, 4), QSize(15, 17));
    const QImage arrowOnEmpty = s.board().grab(empty).toImage();
    s.board().fleche_h->hide();
    QVERIFY(s.board().grab(empty).toImage() != arrowOnEmpty);
}

void SolverWindowTest::placingAfterABoardClickLaysNothing()
{
    // A board click puts the previewed tiles back on the rack: "Placer le mot choisi" then lays
    // nothing (no rack tile lies on the board), and the list goes as after a move.
    Solver s;
    s.searchBesideTheT("XJEUA");
    s.selectRow("JEU\tB\t2\tH\t3\t22");
    QCOMPARE(s.board().PS2->pos(), s.squarePosition(2, 2));  // the J previewed on B2
    s.pressSquare(10, 10);
    const int tiles = s.window.plateau.tileCount();
    QTest::mouseClick(s.window.Btn_mot_choisi, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), tiles);
    QCOMPARE(s.cells(2, 2, true, 3), std::string("3|.|.|"));  // B2, a double-word square, still empty
    QCOMPARE(s.window.pioche, QString("XJEUA"));
    QCOMPARE(s.board().PS2->pos(), s.board().rackSlot(1));
    QCOMPARE(s.results().rowCount(), 0);
    QVERIFY(s.window.StatusPanel2->text().isEmpty());
}

void SolverWindowTest::searchStatusTellsThePhaseAndTheCountWhileItRuns()
{
    // While a search runs, its pauses write the phase with a word length into StatusPanel1 and
    // the count with the best move so far into StatusPanel2: crossing words first, then whole
    // words. The search is held at its first pause among whole words, then at its last one.
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    QVERIFY(s.window.loadGame(testData("solver-small/boards/ods-mid-game.mtp")));
    s.setRack("AEINRST");
    std::binary_semaphore atWholeWords(0), atEnd(0);
    std::atomic<int> held = 0;
    s.window.searchRunner().setPauseObserver(
        [&](double done) {
            if (done > 0.5 && held == 0) {
                held = 1;
                atWholeWords.acquire();
            } else if (done >= 1.0 && held == 1) {
                held = 2;
                atEnd.acquire();
            }
        },
        std::chrono::milliseconds(0));
    QTest::mouseClick(s.search().Btn_chercher, Qt::LeftButton);
    const QRegularExpression crossing(QStringLiteral("^ Recherche de mots croisés de (\\d+) lettres en cours\\.\\.\\.$"));
    const QRegularExpression whole(QStringLiteral("^ Recherche de mots entiers de (\\d+) lettres en cours\\.\\.\\.$"));
    const QRegularExpression count(QStringLiteral("^ Mots trouvés: (\\d+) - Meilleur score: \\d+ - Mot: [A-Z]+$"));
    QTRY_COMPARE(held.load(), 1);
    QTRY_VERIFY2(crossing.match(s.window.StatusPanel1->text()).hasMatch(), qPrintable(s.window.StatusPanel1->text()));
    const QRegularExpressionMatch crossingLength = crossing.match(s.window.StatusPanel1->text());
    QVERIFY(crossingLength.captured(1).toInt() >= 2 && crossingLength.captured(1).toInt() <= 15);
    const QRegularExpressionMatch crossingCount = count.match(s.window.StatusPanel2->text());
    QVERIFY2(crossingCount.hasMatch(), qPrintable(s.window.StatusPanel2->text()));
    QVERIFY(s.window.ProgressBar->value() > 0);
    atWholeWords.release();

    QTRY_COMPARE(held.load(), 2);
    QTRY_VERIFY2(whole.match(s.window.StatusPanel1->text()).hasMatch(), qPrintable(s.window.StatusPanel1->text()));
    const int wholeLength = whole.match(s.window.StatusPanel1->text()).captured(1).toInt();
    QVERIFY(wholeLength >= 2 && wholeLength <= 7);
    const QRegularExpressionMatch wholeCount = count.match(s.window.StatusPanel2->text());
    QVERIFY2(wholeCount.hasMatch(), qPrintable(s.window.StatusPanel2->text()));
    QVERIFY(wholeCount.captured(1).toInt() >= crossingCount.captured(1).toInt());
    atEnd.release();

    QTRY_VERIFY(!s.window.searchRunner().searching());
    QCOMPARE(s.window.StatusPanel1->text(), QString(" Recherche terminée."));
    QCOMPARE(s.window.StatusPanel2->text(),
             QString(" Mots trouvés: %1 - Meilleur score: %2 - Mot: %3")
                 .arg(s.results().rowCount())
                 .arg(s.window.scoremax)
                 .arg(QString::fromStdString(s.window.best_mot)));
    s.window.searchRunner().setPauseObserver({}, std::chrono::milliseconds(20));
}

void SolverWindowTest::openingCountIsTheNumberOfWords()
{
    // On an empty board each word is listed twice, across and down; the count gives the words.
    Solver s;
    s.useWords({"ZEBRE", "BEZ", "REZ", "ZEE", "ERE", "BEE", "BE", "RE", "ZE", "EZ", "ZOO"});
    s.setRack("ZEBRE");
    s.searchAndWait();
    QCOMPARE(s.results().rowCount(), 20);
    QCOMPARE(s.window.StatusPanel2->text(), QString(" Mots trouvés: 10 - Meilleur score: %1 - Mot: ZEBRE").arg(s.window.scoremax));
    s.window.retranslate(Language::English);
    s.searchAndWait();
    QCOMPARE(s.window.StatusPanel2->text(), QString(" Words found: 10 - Best score: %1 - Word: ZEBRE").arg(s.window.scoremax));
}

void SolverWindowTest::boardTilesAreCreamWithABoldLetterAndTheHand()
{
    // A board tile has a cream face (255, 235, 193), a bold 14 point letter, and the hand cursor
    // over it; an empty square keeps the board's own cursor.
    Solver s;
    s.lay("QI", 4, 4, true);
    BoardPicture* fond = s.board().fond;
    const QImage picture = fond->grab().toImage();
    const QPoint face(BoardPicture::squareOrigin(4) + 3, BoardPicture::squareOrigin(4) + 24);
    QCOMPARE(picture.pixelColor(face), QColor(255, 235, 193));
    QCOMPARE(BoardPicture::tileFont().pointSize(), 14);
    QVERIFY(BoardPicture::tileFont().bold());
    // The letter is drawn in that font: its ink is as tall as a 14 point capital.
    int top = 27, bottom = -1;
    for (int y = 0; y < 27; ++y) {
        for (int x = 4; x < 23; ++x) {
            if (picture.pixelColor(BoardPicture::squareOrigin(5) + x, BoardPicture::squareOrigin(4) + y).value() < 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const int capital = qRound(QFontMetricsF(BoardPicture::tileFont(), fond).capHeight());
    QVERIFY2(std::abs((bottom - top + 1) - capital) <= 2, qPrintable(QString("%1 against %2").arg(bottom - top + 1).arg(capital)));

    QTest::mouseMove(fond, QPoint(BoardPicture::squareOrigin(4) + 13, BoardPicture::squareOrigin(4) + 13));
    QCOMPARE(fond->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(fond, QPoint(BoardPicture::squareOrigin(9) + 13, BoardPicture::squareOrigin(9) + 13));
    QVERIFY(fond->cursor().shape() != Qt::PointingHandCursor);
}

void SolverWindowTest::playingARowWithABlankLeavesARedTile()
{
    // A row that used a blank leaves a red board tile ("E*" in the grid).
    Solver s;
    s.useWords({"JE"});
    s.setRack("J Z");
    s.searchAndWait();
    QTest::mouseClick(s.window.Btn_mot_choisi, Qt::LeftButton);
    QCOMPARE(s.window.plateau.plateau(9, 8), std::string("E*"));
    QCOMPARE(s.window.pioche, QString("Z"));
    QCOMPARE(s.remainingOf('?'), 1);
}

void SolverWindowTest::typingWithNoArrowIsRefused()
{
    // After a preview or a move played no arrow shows: a typed letter is refused with a message
    // and lays nothing; a click on a square shows the arrow again.
    Solver s;
    s.useWords({"JE"});
    s.setRack("JE");
    s.searchAndWait();
    QVERIFY(!s.board().fleche_h->isVisible());
    const int tiles = s.window.plateau.tileCount();
    s.type("A");
    QCOMPARE(s.lastBoxText(), QString::fromUtf8("Veuillez placer la flèche sur une case inocuppée."));
    QVERIFY(s.pioche().Edit_mot->text().isEmpty());
    QCOMPARE(s.window.plateau.tileCount(), tiles);
    s.pressSquare(1, 1);
    s.type("A");
    QCOMPARE(s.window.plateau.plateau(1, 1), std::string("A "));
}

void SolverWindowTest::lengthEditsAreCorrected_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty becomes 2") << "edMotsDe" << "" << "2";
    QTest::newRow("20 becomes 15") << "edMotsDe" << "20" << "15";
    QTest::newRow("0 becomes 2") << "edMotsDe" << "0" << "2";
    QTest::newRow("07 becomes 7") << "edMotsDe" << "07" << "7";
    QTest::newRow("letters are refused in the single length") << "edMotsDe" << "x9" << "9";
    QTest::newRow("range end above 15") << "edMotsDeA2" << "99" << "15";
    QTest::newRow("range end not a number keeps the last") << "edMotsDeA1" << "ab" << "2";
}

void SolverWindowTest::lengthEditsAreCorrected()
{
    // A length edit that loses the focus shows a length from 2 to 15 and its up-down follows.
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Solver s;
    QTest::mouseClick(edit == "edMotsDe" ? s.search().rbMotsDe : s.search().rbMotsDeA, Qt::LeftButton);
    auto* field = s.window.findChild<QLineEdit*>(edit);
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, typed);
    s.pioche().Edit_pioche->setFocus();
    QCOMPARE(field->text(), shown);
    auto* upDown = s.window.findChild<motrane::UpDown*>(QString(edit).replace("ed", "ud"));
    QCOMPARE(upDown->position(), shown.toInt());
}

void SolverWindowTest::listShownEqualsTheCommandLine_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QString>("lengths");  // as motrane-cli takes them
    QTest::newRow("ODS mid-game") << "ODS" << "ods-mid-game.mtp" << "AEINRST" << "all";
    QTest::newRow("SOW mid-game, one blank") << "SOW" << "sow-mid-game.mtp" << "DEOR SA" << "all";
    QTest::newRow("ODS late game, two blanks, 2 to 4 letters") << "ODS" << "ods-late-game.mtp" << "E LU " << "2-4";
    QTest::newRow("SOW mid-game, longest words") << "SOW" << "sow-mid-game.mtp" << "TEARING" << "longest";
    QTest::newRow("ODS mid-game, 5 letters") << "ODS" << "ods-mid-game.mtp" << "ELANTIS" << "5";
}

void SolverWindowTest::listShownEqualsTheCommandLine()
{
    // The list a search shows holds exactly the rows of motrane-cli solve, in the same order.
    QFETCH(QString, list);
    QFETCH(QString, board);
    QFETCH(QString, rack);
    QFETCH(QString, lengths);
    const QString folder = testData("solver-small");
    const QString file = folder + "/boards/" + board;
    Solver s(list == "ODS" ? Language::French : Language::English);
    s.useWordList(folder, list.toLatin1().constData());
    s.messages.openFile = file;
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QVERIFY(s.window.plateau.tileCount() > 20);
    s.setRack(rack);
    if (lengths == "longest") {
        QTest::mouseClick(s.search().rbMotsPlusLongs, Qt::LeftButton);
    } else if (lengths.contains('-')) {
        QTest::mouseClick(s.search().rbMotsDeA, Qt::LeftButton);
        s.search().udMotsDeA1->setPosition(lengths.section('-', 0, 0).toInt());
        s.search().udMotsDeA2->setPosition(lengths.section('-', 1, 1).toInt());
    } else if (lengths != "all") {
        QTest::mouseClick(s.search().rbMotsDe, Qt::LeftButton);
        s.search().edMotsDe->setText(lengths);
    }
    s.searchAndWait();

    using motrane::test::shellQuote;
    const auto run = motrane::test::runCli("solve --dir " + shellQuote(folder.toStdString()) + " --list " +
                                           list.toStdString() + " --board " + shellQuote(file.toStdString()) +
                                           " --rack " + shellQuote(rack.toStdString()) + " --length " +
                                           lengths.toStdString());
    QCOMPARE(run.status, 0);
    const QStringList expected = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(expected.size() >= 5, qPrintable(QString::number(expected.size())));
    QCOMPARE(s.rows(), expected);
}

void SolverWindowTest::stopDuringASearchShowsTheRowsFoundSoFar()
{
    // While a search runs the waiting panel covers the list and "Chercher" reads "Arrêter";
    // "Arrêter" (the panel's button) ends it early: the rows found so far are listed, sorted,
    // the first selected, and the window is idle again.
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    QVERIFY(s.window.loadGame(testData("solver-small/boards/ods-mid-game.mtp")));
    s.setRack("AEINRST");
    s.searchAndWait();
    const int all = s.results().rowCount();
    QVERIFY(all > 50);

    std::binary_semaphore release(0);
    bool held = false;
    s.window.searchRunner().setPauseObserver(
        [&](double) {
            if (!held) {
                held = true;
                release.acquire();
            }
        },
        std::chrono::milliseconds(0));
    QTest::mouseClick(s.search().Btn_chercher, Qt::LeftButton);
    QCOMPARE(s.search().Btn_chercher->text(), QString::fromUtf8("Arrêter"));
    QCOMPARE(s.search().Btn_chercher->toolTip(), QString("Cliquer pour stopper la recherche en cours"));
    QVERIFY(!s.window.stop);
    QTRY_VERIFY(s.results().PnlAttente->isVisible());
    QVERIFY(!s.results().ListView->isVisible());
    QTest::mouseClick(s.results().BtnAttente, Qt::LeftButton);
    QCOMPARE(s.search().Btn_chercher->text(), QString("Chercher"));
    QVERIFY(s.window.stop);
    release.release();
    QTRY_VERIFY(!s.window.searchRunner().searching());
    QVERIFY(s.results().rowCount() < all);
    QVERIFY(!s.results().PnlAttente->isVisible());
    QVERIFY(s.results().ListView->isVisible());
    QCOMPARE(s.window.StatusPanel1->text(), QString(" Recherche terminée."));
    if (s.results().rowCount() > 0)
        QVERIFY(s.results().selectedRow().has_value());
    s.window.searchRunner().setPauseObserver({}, std::chrono::milliseconds(20));
}

void SolverWindowTest::noResultLandsAfterTheRackOrBoardChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rack typed") << "rack";
    QTest::newRow("letter laid") << "board";
    QTest::newRow("tile taken off") << "tile";
    QTest::newRow("board cleared") << "clear";
}

void SolverWindowTest::noResultLandsAfterTheRackOrBoardChanged()
{
    // A search whose rack or board changes while it runs is dropped: the window is idle at once,
    // and when the search thread ends nothing of it shows.
    QFETCH(QString, change);
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    QVERIFY(s.window.loadGame(testData("solver-small/boards/ods-mid-game.mtp")));
    s.setRack("AEINRST");
    std::binary_semaphore release(0);
    std::atomic<bool> paused = false;
    s.window.searchRunner().setPauseObserver(
        [&](double) {
            if (!paused.exchange(true))
                release.acquire();
        },
        std::chrono::milliseconds(0));
    QTest::mouseClick(s.search().Btn_chercher, Qt::LeftButton);
    QTRY_VERIFY(paused.load());
    if (change == "rack") {
        QTest::keyClick(s.pioche().Edit_pioche, Qt::Key_Backspace);
    } else if (change == "board") {
        s.lay("Z", 1, 15, true);
    } else if (change == "tile") {
        s.pressSquare(9, 8);  // the A of SALER on H9 (the arrow stands over H8)
    } else {
        QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    }
    QVERIFY(!s.window.searchRunner().searching());
    QCOMPARE(s.search().Btn_chercher->text(), QString("Chercher"));
    QVERIFY(!s.results().PnlAttente->isVisible());
    release.release();
    QTRY_VERIFY(!s.window.searchRunner().threadRunning());
    QCOMPARE(s.results().rowCount(), 0);
    QVERIFY(s.window.StatusPanel1->text().isEmpty());
    s.window.searchRunner().setPauseObserver({}, std::chrono::milliseconds(20));
    // The window searches again at once, on the new position.
    if (change != "clear") {
        s.setRack("AEINRST");
        s.searchAndWait();
        QVERIFY(s.results().rowCount() > 0);
    }
}

void SolverWindowTest::automaticGamePlaysToItsEndAndAddsTheRowsPlayed()
{
    // Automatic play empties the board, refills the bag and plays turn after turn the best row;
    // the score is the sum of the rows played; the game ends with "fini", the final score and the
    // number of turns. The window plays the same game as the engine's automatic play on the same
    // draws.
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    s.lay("ZOO", 1, 1, true);
    s.window.drawBag() = motrane::DrawBag(11);
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QCOMPARE(s.window.btn_auto->text(), QString::fromUtf8("Arrêter de jouer"));
    QVERIFY(s.window.joue_auto);
    QVERIFY(!s.window.Btn_vider->isEnabled());
    QVERIFY(!s.window.PanelPlateau->isEnabled());
    QVERIFY(!s.window.GroupBox_pioche->isEnabled());
    QVERIFY(!s.window.btn_save->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!s.window.joue_auto, 60000);

    motrane::MoveSearch engine(s.window.wordLists());
    motrane::DrawBag bag(11);
    const motrane::AutoPlay::Outcome game = motrane::AutoPlay(engine, Language::French).play(bag);
    int sum = 0;
    for (const motrane::AutoPlayTurn& turn : game.turns)
        sum += turn.move ? turn.move->points : 0;
    QVERIFY(game.turns.size() > 5);
    QCOMPARE(s.window.score, sum);
    QCOMPARE(s.window.score, game.score);
    QCOMPARE(s.window.lbl_score->text(), QString("Score: %1").arg(sum));
    QVERIFY(s.window.plateau == game.board);
    QCOMPARE(s.window.pioche.toStdString(), game.rack);
    QCOMPARE(s.lastBoxText(),
             QString::fromUtf8("fini\nScore final: %1 (tours joués: %2).").arg(sum).arg(game.turns.size()));
    QCOMPARE(s.messages.boxes.back().look, motrane::MessageBoxes::Look::Plain);
    QCOMPARE(s.window.btn_auto->text(), QString("Jouer tout seul"));
    QVERIFY(s.window.Btn_vider->isEnabled());
    QVERIFY(s.window.PanelPlateau->isEnabled());
    QCOMPARE(s.search().Btn_chercher->text(), QString("Chercher"));
    QVERIFY(s.window.stop);
}

void SolverWindowTest::automaticGameWithNoMoveEnds()
{
    // A turn that finds no move while the bag still holds tiles ends the game with "fini"
    // rather than searching the same rack again for ever.
    Solver s;
    s.useWords({"ZZZZZ"});
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!s.window.joue_auto, 10000);
    QCOMPARE(s.window.score, 0);
    QCOMPARE(s.window.lbl_score->text(), QString("Score: 0"));
    QCOMPARE(s.window.drawBag().tiles().size(), std::size_t(95));
    QCOMPARE(s.window.pioche.size(), 7);
    QCOMPARE(s.window.plateau.tileCount(), 0);
    QCOMPARE(s.lastBoxText(), QString::fromUtf8("fini\nScore final: 0 (tours joués: 1)."));
    QCOMPARE(s.window.btn_auto->text(), QString("Jouer tout seul"));
}

void SolverWindowTest::stoppingAutomaticPlayEndsTheGame_data()
{
    QTest::addColumn<bool>("waitingPanel");
    QTest::newRow("Arrêter de jouer") << false;
    QTest::newRow("the waiting panel's Arrêter") << true;
}

void SolverWindowTest::stoppingAutomaticPlayEndsTheGame()
{
    // "Arrêter de jouer" during a turn: that turn still plays its best row and counts it, then
    // the game stops, without "fini"; starting again empties the board and refills the bag. The
    // waiting panel's button does the same: it never starts a second search inside the turn.
    QFETCH(bool, waitingPanel);
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    // The opening search pauses once, before it starts; a later search after each line of the
    // board, crossing words first (30 lines), then whole words (30 lines). The second turn's
    // search is held once its whole words have looked at every row and one column, then stopped.
    constexpr int kHeldPause = 1 + 30 + 15;
    std::binary_semaphore release(0);
    std::atomic<int> pauses = 0;
    s.window.searchRunner().setPauseObserver(
        [&](double) {
            if (pauses.fetch_add(1) == kHeldPause)
                release.acquire();
        },
        std::chrono::milliseconds(0));
    s.window.drawBag() = motrane::DrawBag(5);
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QTRY_VERIFY(pauses.load() > kHeldPause);
    const int scoreBefore = s.window.score;
    const int tilesBefore = s.window.plateau.tileCount();
    QVERIFY(scoreBefore > 0);
    if (waitingPanel) {
        QTRY_VERIFY(s.results().PnlAttente->isVisible());
        QTest::mouseClick(s.results().BtnAttente, Qt::LeftButton);
    } else {
        QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    }
    QCOMPARE(s.window.btn_auto->text(), QString("Jouer tout seul"));
    QVERIFY(!s.window.joue_auto);
    release.release();
    QTRY_VERIFY(!s.window.searchRunner().searching());
    QVERIFY(s.window.scoremax > 0);
    QCOMPARE(s.window.score, scoreBefore + s.window.scoremax);
    QVERIFY(s.window.plateau.tileCount() > tilesBefore);
    QCOMPARE(s.window.lbl_score->text(), QString("Score: %1").arg(s.window.score));
    for (const auto& box : s.messages.boxes)
        QVERIFY(box.text != "fini");
    // No turn follows.
    const int tilesAfter = s.window.plateau.tileCount();
    QTest::qWait(400);
    QCOMPARE(s.window.plateau.tileCount(), tilesAfter);
    QVERIFY(s.window.PanelPlateau->isEnabled());
    s.window.searchRunner().setPauseObserver({}, std::chrono::milliseconds(20));

    s.useWords({"ZZZZZ"});
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QTRY_VERIFY(!s.window.joue_auto);
    QCOMPARE(s.window.plateau.tileCount(), 0);
    QCOMPARE(s.window.drawBag().tiles().size(), std::size_t(95));
    QCOMPARE(s.window.score, 0);
}

void SolverWindowTest::refusedBoardWordsAreUnderlined()
{
    // Board words the word list refuses are marked with a red line under their tiles, as soon
    // as the board changes; words it accepts are not.
    Solver s;
    s.useWords({"CHAT", "HA"});
    s.lay("CHAT", 3, 3, true);
    QVERIFY(s.board().marks->refused().empty());
    s.lay("Z", 4, 4, true);  // under the H of CHAT: HZ down
    const std::vector<BoardWord> refused{{"HZ", 4, 3, 'V'}};
    QCOMPARE(s.board().marks->refused(), refused);
    const QImage image = s.board().grab().toImage();
    const QPoint underline = s.squarePosition(4, 4) + QPoint(23, 13);  // down the tiles' right edge
    QCOMPARE(QColor(image.pixel(underline)), motrane::BoardMarks::kRefusedColour);
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Backspace);
    QTest::keyClicks(s.pioche().Edit_mot, "A");
    QVERIFY(s.board().marks->refused().empty());
}

void SolverWindowTest::loadingLaysTheSavedBoard()
{
    // Loading lays every tile of the file (blanks red), takes their letters out of the remaining
    // letters, leaves the start cell on H8 across and counts as saved (the board is the file's);
    // the open dialog has its title and filter.
    Solver s;
    QTemporaryDir dir;
    const QString file = writeFile(dir, "game.mtp", boardText({{8, ". . . . . . . E*A . . . . . . "}}));
    s.lay("ZOO", 1, 1, false);
    s.messages.openFile = file;
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QCOMPARE(s.messages.boxes.front().title, QString::fromUtf8("charger une partie enregistrée"));
    QCOMPARE(s.messages.lastFilter,
             QString("Parties Motrane (*.mtp *.mtd);;Parties enregistrées (*.mtp);;Parties duplicate (*.mtd)"));
    QCOMPARE(s.window.plateau.tileCount(), 2);
    QCOMPARE(s.window.plateau.plateau(8, 8), std::string("E*"));
    QCOMPARE(s.window.plateau.plateau(9, 8), std::string("A "));
    QCOMPARE(s.remainingOf('?'), 1);
    QCOMPARE(s.remainingOf('A'), 8);
    QCOMPARE(s.remainingOf('Z'), 1);
    QVERIFY(s.window.PartieSauvee);
    QVERIFY(s.window.horizontal);
    QCOMPARE(QPoint(s.window.courX, s.window.courY), QPoint(8, 8));
    QVERIFY(s.window.Memo1->toPlainText().contains(". . . . . . . E*A . . . . . . "));
    // An empty board loads as saved.
    s.messages.openFile = writeFile(dir, "empty.mtp", boardText({}));
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 0);
    QVERIFY(s.window.PartieSauvee);
    // A cancelled dialog changes nothing and asks nothing: the game stays unsaved.
    s.lay("A", 2, 2, true);
    s.messages.openFile.clear();
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 1);
    QVERIFY(!s.window.PartieSauvee);
    QCOMPARE(s.messages.choicesAsked, 1);
}

void SolverWindowTest::refusedFileKeepsTheBoard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");  // part of the French message
    QTest::newRow("bad square") << "bad square" << "ligne 3, colonne 5";
    QTest::newRow("short file") << "short" << "ligne 10, colonne 1";
    QTest::newRow("short line") << "short line" << "ligne 4, colonne 20";
    QTest::newRow("missing file") << "missing" << "nothing.mtp » n'existe pas";
    QTest::newRow("a folder") << "folder" << "folder.mtp » n'est pas un fichier de partie";
    QTest::newRow("a device") << "device" << "/dev/zero » n'est pas un fichier de partie";
    QTest::newRow("a pipe with no writer") << "pipe" << "pipe.mtp » n'est pas un fichier de partie";
    QTest::newRow("a huge file") << "huge" << "huge.mtp » est bien trop grand";
    QTest::newRow("binary bytes") << "binary" << "ligne 1, colonne 1";
}

void SolverWindowTest::refusedFileKeepsTheBoard()
{
    // A file the careful reader refuses is reported, naming the line and column where it can,
    // and the board, the remaining letters and the unsaved state stay as they were.
    QFETCH(QString, kind);
    QFETCH(QString, message);
    Solver s;
    QTemporaryDir dir;
    QString file;
    if (kind == "bad square") {
        file = testData("solver-cli/boards/bad-square.mtp");
    } else if (kind == "short") {
        file = testData("solver-cli/boards/short.mtp");
    } else if (kind == "short line") {
        file = writeFile(dir, "line.mtp", boardText({{4, ". . . . . . . . . ."}}));
    } else if (kind == "missing") {
        file = dir.filePath("nothing.mtp");
    } else if (kind == "folder") {
        QDir(dir.path()).mkdir("folder.mtp");
        file = dir.filePath("folder.mtp");
    } else if (kind == "device") {
        file = "/dev/zero";
    } else if (kind == "pipe") {
        file = dir.filePath("pipe.mtp");
        QCOMPARE(::mkfifo(file.toLocal8Bit().constData(), 0600), 0);
    } else if (kind == "huge") {
        file = writeFile(dir, "huge.mtp", boardText({}).repeated(1000));
    } else {
        file = writeFile(dir, "binary.mtp", (QByteArray(30, '\x01') + "\r\n").repeated(15));
    }
    s.lay("QUIZ", 5, 5, true);
    const motrane::Board before = s.window.plateau;
    const QString remaining = s.remaining();
    QVERIFY(!s.window.PartieSauvee);
    s.messages.openFile = file;
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QVERIFY2(s.lastBoxText().contains(message), qPrintable(s.lastBoxText()));
    QCOMPARE(s.messages.boxes.back().title, QString("Erreur"));
    QVERIFY(s.window.plateau == before);
    QCOMPARE(s.remaining(), remaining);
    QVERIFY(!s.window.PartieSauvee);
    QCOMPARE(s.pioche().Edit_mot->text(), QString("QUIZ"));
}

void SolverWindowTest::savingWritesTheFileFormat()
{
    // Saving writes 15 lines of 30 characters ended by CR LF ("E*" for a blank E on H8, "A " for
    // the A on H9); ".mtp" is added unless the name ends so in any case; loading the file and
    // saving it again gives the same bytes.
    Solver s;
    QTemporaryDir dir;
    s.lay("EA", 8, 8, true);
    s.pressSquare(8, 8, Qt::RightButton);
    s.messages.saveAs = dir.filePath("partie");
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(s.messages.boxes.back().title, QString("Enregistrer la partie en cours"));
    QCOMPARE(s.messages.boxes.back().text, QString("Partie_Motrane.mtp"));
    QCOMPARE(s.messages.lastFilter, QString("Fichiers Motrane (*.mtp)"));
    QVERIFY(s.window.PartieSauvee);
    const QByteArray bytes = readFile(dir.filePath("partie.mtp"));
    QCOMPARE(bytes, boardText({{8, ". . . . . . . E*A . . . . . . "}}));
    QCOMPARE(bytes.mid(7 * 32 + 14, 4), QByteArray("E*A "));

    for (const char* name : {"Upper.MTP", "other.txt"}) {
        s.messages.saveAs = dir.filePath(name);
        QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    }
    QVERIFY(QFile::exists(dir.filePath("Upper.MTP")));
    QVERIFY(QFile::exists(dir.filePath("other.txt.mtp")));

    s.messages.openFile = dir.filePath("partie.mtp");
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    s.messages.saveAs = dir.filePath("again.mtp");
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(readFile(dir.filePath("again.mtp")), bytes);
    // A cancelled dialog writes nothing and leaves the game as it was.
    s.lay("B", 1, 1, true);
    s.messages.saveAs.clear();
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QVERIFY(!s.window.PartieSauvee);
}

void SolverWindowTest::failedSaveKeepsThePreviousFile()
{
    // A save that cannot be written whole reports the failure, keeps the previous file as it was,
    // leaves no other file behind, and leaves the game unsaved. Here the process may not write
    // files longer than 100 bytes, as on a full disk.
    Solver s;
    QTemporaryDir dir;
    const QByteArray previous = boardText({{1, "Z . . . . . . . . . . . . . . "}});
    const QString file = writeFile(dir, "game.mtp", previous);
    s.lay("QUIZ", 5, 5, true);

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    s.messages.saveAs = file;
    s.messages.answer = true;  // yes, replace it
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY2(s.lastBoxText().contains(QString::fromUtf8("n'a pas pu être enregistrée")), qPrintable(s.lastBoxText()));
    QCOMPARE(readFile(file), previous);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.mtp"});
    QVERIFY(!s.window.PartieSauvee);

    // A target that is a folder cannot be written either.
    QDir(dir.path()).mkdir("folder.mtp");
    s.messages.saveAs = dir.filePath("folder.mtp");
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QVERIFY(s.lastBoxText().contains("folder.mtp"));
    QVERIFY(QFileInfo(dir.filePath("folder.mtp")).isDir());
    QVERIFY(!s.window.PartieSauvee);
}

void SolverWindowTest::unsavedGameQuestions()
{
    // Closing with changes asks "Voulez-vous sauvegarder la partie en cours?": No closes (and
    // counts as saved), Yes then a cancelled save keeps the window open, Yes then a file saves and
    // closes. Right after "Vider le plateau" nothing is asked.
    Solver s;
    QTemporaryDir dir;
    s.lay("A", 8, 8, true);
    s.messages.answer = false;
    QVERIFY(s.window.close());
    QCOMPARE(s.messages.boxes.back().title, QString::fromUtf8("Partie non sauvegardée"));
    QCOMPARE(s.messages.boxes.back().text, QString("Voulez-vous sauvegarder la partie en cours?"));
    QVERIFY(!s.window.isVisible());
    QVERIFY(s.window.PartieSauvee);

    s.window.show();
    s.lay("B", 9, 8, true);
    s.messages.answer = true;
    s.messages.saveAs.clear();
    QVERIFY(!s.window.close());
    QVERIFY(s.window.isVisible());
    QVERIFY(!s.window.PartieSauvee);
    s.messages.saveAs = dir.filePath("kept");
    QVERIFY(s.window.close());
    QVERIFY(QFile::exists(dir.filePath("kept.mtp")));

    s.window.show();
    s.lay("C", 9, 9, true);
    QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    const std::size_t boxes = s.messages.boxes.size();
    QVERIFY(s.window.close());
    QCOMPARE(s.messages.boxes.size(), boxes);
}

void SolverWindowTest::clearingTheBoardAfterAVerticalWord()
{
    // "Vider le plateau" after a word typed down leaves the across arrow on H8; the next word
    // goes across; the rack, the word and definition fields and the list are emptied.
    Solver s;
    s.useWords({"AB", "ZUB"});
    s.lay("ZU", 2, 2, false);
    s.setRack("AB");
    s.searchAndWait();
    QVERIFY(s.results().rowCount() > 0);
    s.pioche().Edit_def->setText("ZEBU");
    QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 0);
    QVERIFY(s.board().fleche_h->isVisible());
    QCOMPARE(s.board().fleche_h->pos(), s.squarePosition(8, 8));
    QVERIFY(s.pioche().Edit_pioche->text().isEmpty());
    QVERIFY(s.pioche().Edit_def->text().isEmpty());
    QCOMPARE(s.results().rowCount(), 0);
    QVERIFY(!s.board().PS1->isVisible());
    s.type("OK");
    QCOMPARE(s.cells(8, 8, true, 2), std::string("O |K |"));
}

void SolverWindowTest::showingTheWindowMarksTheGameSaved()
{
    // Showing the window marks the game as saved, even with tiles on the board, and counts the
    // remaining letters again from the full set less the tiles on the board.
    Solver s;
    s.lay("QUIZ", 1, 1, true);
    s.window.retranslate(Language::English);
    s.window.hide();
    s.window.show();
    QVERIFY(s.window.PartieSauvee);
    QCOMPARE(s.window.restantes().letters().size(), std::size_t(96));
    QVERIFY(s.window.StatusPanelPioche->text().startsWith(" Remaining letters(96): ??"));
    QVERIFY(!s.search().edMotsDe->isEnabled());
}

void SolverWindowTest::definitionFieldsFilterTypedKeysButNotPastes_data()
{
    QTest::addColumn<bool>("underTheList");
    QTest::newRow("Edit_def") << false;
    QTest::newRow("Edit_def2") << true;
}

void SolverWindowTest::definitionFieldsFilterTypedKeysButNotPastes()
{
    // Typed keys go through the filter (letters, space, full stop); Ctrl+V pastes the clipboard
    // unchanged but for capitals, where a paste holding one character outside the filter was
    // refused whole. Fifteen characters at most, pasted or typed.
    QFETCH(bool, underTheList);
    Solver s;
    QLineEdit* edit = underTheList ? s.results().Edit_def2 : s.pioche().Edit_def;
    QTest::keyClicks(edit, "a1 b.-");
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QCOMPARE(edit->text(), QString("A B."));
    edit->clear();
    QApplication::clipboard()->setText(QString::fromUtf8("é1 b-c"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString::fromUtf8("É1 B-C"));
    edit->clear();
    QApplication::clipboard()->setText(QString("abcdefghijklmnopq"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("ABCDEFGHIJKLMNO"));
}

void SolverWindowTest::aChangeOfTheDefinitionFieldLaysTheWordAgain()
{
    // Every change of the definition field runs the word field's change: with the arrow on the
    // board, the word field's word is laid again (the board stays as it was) and the list is
    // cleared; with no arrow (a row previewed) nothing is laid and the list stays.
    Solver s;
    s.searchBesideTheT("XJEUA");
    const int rows = s.results().rowCount();
    QVERIFY(rows > 0);
    QVERIFY(!s.board().fleche_h->isVisible());
    QTest::keyClicks(s.pioche().Edit_def, "z");
    QCOMPARE(s.results().rowCount(), rows);
    const int tiles = s.window.plateau.tileCount();

    s.pressSquare(10, 10);
    QCOMPARE(s.results().rowCount(), rows);
    QTest::keyClicks(s.pioche().Edit_def, "e");
    QCOMPARE(s.results().rowCount(), 0);
    QVERIFY(s.window.StatusPanel2->text().isEmpty());
    QCOMPARE(s.window.plateau.tileCount(), tiles);

    s.type("ZE");
    QCOMPARE(s.cells(10, 10, true, 2), std::string("Z |E |"));
    QTest::keyClicks(s.pioche().Edit_def, "b");
    QCOMPARE(s.cells(10, 10, true, 3), std::string("Z |E |.|"));
    QCOMPARE(s.window.plateau.tileCount(), tiles + 2);
    QCOMPARE(s.pioche().Edit_def->text(), QString("ZEB"));
}

void SolverWindowTest::definitionRequestsLeaveTheWindow()
{
    // Enter in either definition field, its button, hands over a word of 2 to 15 letters.
    Solver s;
    QSignalSpy asked(&s.window, &TFormSoluce::definitionRequested);
    QTest::keyClicks(s.pioche().Edit_def, "zebu\r");
    QTest::keyClicks(s.results().Edit_def2, "X\r");
    s.results().Edit_def2->setText("ZOO");
    QTest::mouseClick(s.results().btn_Valider, Qt::LeftButton);
    QTest::sendKeyEvent(QTest::Click, s.pioche().Edit_def, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).at(0).toString(), QString("ZEBU"));
    QCOMPARE(asked.at(1).at(0).toString(), QString("ZOO"));
    QCOMPARE(s.pioche().Edit_def->text(), QString("ZEBU"));
}

void SolverWindowTest::shortcutsSaveLoadAndSearch()
{
    // Ctrl+S saves, Ctrl+O loads, Enter in the rack field searches; the shortcuts do nothing while
    // automatic play has the buttons disabled.
    Solver s;
    s.useWords({"AB"});
    s.window.activateWindow();
    QTest::keyClick(s.pioche().Edit_pioche, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(s.messages.boxes.back().title, QString("Enregistrer la partie en cours"));
    QTest::keyClick(s.pioche().Edit_pioche, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(s.messages.boxes.back().title, QString::fromUtf8("charger une partie enregistrée"));
    QTest::keyClicks(s.pioche().Edit_pioche, "ab");
    QTest::keyClick(s.pioche().Edit_pioche, Qt::Key_Return);
    QTRY_VERIFY(!s.window.searchRunner().searching());
    QCOMPARE(s.results().rowCount(), 2);
    s.window.btn_save->setEnabled(false);
    const std::size_t boxes = s.messages.boxes.size();
    QTest::keyClick(s.pioche().Edit_pioche, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(s.messages.boxes.size(), boxes);
}

void SolverWindowTest::englishTextsFollowTheLanguage()
{
    // What the window writes as it runs is in the interface language too.
    Solver s(Language::English);
    s.useWords({"AB"});
    QCOMPARE(s.window.btn_auto->text(), QString("Automatic play"));
    QCOMPARE(s.window.btn_tirage->text(), QString("Draw"));
    QVERIFY(s.window.StatusPanelPioche->text().startsWith(" Remaining letters(100): "));
    s.setRack("AB");
    s.searchAndWait();
    QCOMPARE(s.window.StatusPanel1->text(), QString(" Search complete."));
    QCOMPARE(s.window.StatusPanel2->text(), QString(" Words found: 1 - Best score: 8 - Word: AB"));  // AB across and down
    QCOMPARE(s.captions().at(0), QString(" Word"));
    s.setRack("  ");
    QTest::mouseClick(s.search().Btn_chercher, Qt::LeftButton);
    QCOMPARE(s.lastBoxText(), QString("Please type some letters for search."));
    s.messages.saveAs.clear();
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(s.messages.boxes.back().title, QString("Save the current game"));
    QCOMPARE(s.messages.boxes.back().text, QString("Game_Motrane.mtp"));
    QCOMPARE(s.messages.lastFilter, QString("Motrane files (*.mtp)"));
    s.useWords({"ZZZZZ"});
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QTRY_VERIFY(!s.window.joue_auto);
    QCOMPARE(s.lastBoxText(), QString("Game over\nFinal score: 0 (turns played: 1)."));
    QCOMPARE(s.window.btn_auto->text(), QString("Play alone"));
}

QTEST_MAIN(SolverWindowTest)
#include "SolverWindowTest.moc"
