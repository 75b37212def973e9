// A duplicate game in the board solver window, played as a player plays it: the racks and tops
// are those of the core's game of the same number, a good proposal scores the top, a refused one
// scores nothing and says why, a late one is proposed when the time runs out, and nothing of the
// game can be undone or searched while it runs.
#include "lexicon/WordLists.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "app/ElidedLabel.h"
#include "app/solver/BoardMarks.h"
#include "app/solver/DrawBagGroup.h"
#include "app/solver/DuplicateController.h"
#include "app/solver/GameController.h"
#include "app/solver/DuplicatePanel.h"
#include "app/solver/GameRecordPanel.h"
#include "solver/DuplicateFile.h"
#include "solver/DuplicateGame.h"
#include "solver/MoveEntry.h"
#include "solver/MoveSearch.h"
#include "texts/DuplicateTexts.h"
#include "texts/TextApplier.h"

#include "SolverFixture.h"

using motrane::DuplicateGame;
using motrane::DuplicateProposal;
using motrane::DuplicateTurn;

// Registering the language type lets it be a column of the data-driven file test, read back with
// QFETCH; without it the data column for the window's language would not compile.
Q_DECLARE_METATYPE(motrane::Language)

namespace {

// One game number serves every test: it is typed as the window's game number and given to the core
// as its seed, so both deal the same racks. The "seed\t42" edits of the file test and the "42"
// sought in the turn label rest on it.
constexpr std::uint64_t kSeed = 42;

motrane::DuplicatePanel& panel(Solver& s) { return *s.window.GroupBox_duplicate; }
motrane::DuplicateController& duplicate(Solver& s) { return s.window.duplicate(); }

// "Partie duplicate", the number typed, "Commencer".
void startGame(Solver& s, const QString& number)
{
    // The bag group's duplicate button opens the panel first; only then are the number field and
    // the start button there to be used.
    QTest::mouseClick(s.window.GroupBox_sac->btn_duplicate, Qt::LeftButton);
    panel(s).Edit_numero->setText(number);
    QTest::mouseClick(panel(s).btn_commencer, Qt::LeftButton);
}

// The tiles of the top laid by hand: the arrow set on the top's first square, the word typed
// (over the board's letters), then a right click on each tile the top lays as a blank.
void layTop(Solver& s, const DuplicateTurn& turn)
{
    // The current turn must have a top, since it is dereferenced at once; every caller passes the
    // game's current turn.
    const motrane::Candidate& top = *turn.top;
    s.window.fondMouseDown(top.x, top.y);
    // The window keeps one direction flag for its arrow, and Space flips it. For a vertical top
    // and a window set across, one Space is sent; when they already agree, none.
    if (s.window.horizontal != (top.direction == 'H'))
        QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Space);
    s.type(QString::fromStdString(top.word));
    // Typing alone lays every tile as a letter; this loop turns into blanks, with a right click,
    // the tiles the top lays as blanks, so the laid move scores as the top does.
    for (const motrane::PlacedTile& tile : turn.topTiles) {
        if (tile.blank)
            s.pressSquare(tile.x, tile.y, Qt::RightButton);
    }
}

// Flattens the record view into one string per row, with cells joined by tabs. Tests compare whole
// lists between windows or split a row back into cells.
QStringList recordRows(Solver& s)
{
    QStringList rows;
    const QAbstractItemModel* model = s.window.GroupBox_partie->ListViewPartie->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

// The rack as the window shows it, turned into std::string so it compares directly with a turn's
// rack.
std::string rackShown(Solver& s) { return s.pioche().rack().toStdString(); }

// A game of the list "ODS" of the small test list, started, its first turn's top submitted and
// its second turn passed.
void playTwoTurns(Solver& s)
{
    // The list name is set as well as the lists, so the game file written afterwards names "ODS".
    // The file test's "list\tODS" row depends on this.
    s.useWordList(testData("solver-small"), "ODS");
    s.window.setWordListName("ODS");
    startGame(s, QString::number(kSeed));
    layTop(s, *duplicate(s).game()->current());
    // After the top is submitted and the second turn passed, two turns are answered and the third
    // is current, so the record shows two rows.
    QTest::mouseClick(panel(s).btn_valider, Qt::LeftButton);
    QTest::mouseClick(panel(s).btn_passer, Qt::LeftButton);
}

// What the core writes for the window's game.
QByteArray coreText(Solver& s)
{
    // The core's own file text for the window's game. Saved files are compared with it byte for
    // byte, and the file test edits it to build broken files.
    return QByteArray::fromStdString(
        motrane::DuplicateFile::text(motrane::DuplicateFile::fromGame(*duplicate(s).game(), "ODS")));
}

}  // namespace

// Each private slot is a test that QTEST_MAIN runs in turn. A slot ending in _data gives rows to
// the slot of the same name without the suffix, which runs once per row.
class DuplicateWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aGameFollowsTheCoreGameThroughGoodBadLateAndPassedProposals();
    void aRefusedProposalTellsWhyAndTheTopIsPlayed_data();
    void aRefusedProposalTellsWhyAndTheTopIsPlayed();
    void aGameNumberThatIsNotANumberIsToldAndNothingStarts_data();
    void aGameNumberThatIsNotANumberIsToldAndNothingStarts();
    void undoTheSearchAndTheGamesTilesAreOutOfReach();
    void startingAsksAboutAnUnsavedGameFirst();
    void stoppingAsksFirstAndEndsWithTheSummary();
    void theGameExportsAsGcgWithBothMovesPerTurn();
    void backToTheBagKeepsTheTopsAsTheWindowsGame();
    void theTimeChoiceCountsFromTheNextTurnAndNoLimitNeverEnds();
    void everyTextOfTheGroupReachesItsControlInBothLanguages();
    void aGameSavedMidwayResumesInAnotherWindowAtTheSameTurn();
    void theSaveQuestionSavesTheDuplicateGameOrKeepsEverything();
    void aGameOverOpensWithItsRecordAndSummary();
    void aFileThatCannotBeResumedIsToldAndTheGameStays_data();
    void aFileThatCannotBeResumedIsToldAndTheGameStays();
};

void DuplicateWindowTest::aGameFollowsTheCoreGameThroughGoodBadLateAndPassedProposals()
{
    // The window's game is the core's game of the same number: each turn's rack, top and board,
    // and the player's points as the core scores the same proposals.
    Solver s;
    QVERIFY(s.exposed);
    s.useWordList(testData("solver-small"), "ODS");
    motrane::MoveSearch search(s.window.wordLists());
    // A second game, built from the same word lists and seed, deals the same racks and tops. It is
    // then fed the window's proposals as they are answered, so the two games' scores can be
    // compared.
    DuplicateGame reference(search, s.window.wordLists(), Language::French, kSeed);

    // The time is chosen before the start so that it holds from the first turn. A change made
    // during a game waits for the next turn.
    duplicate(s).setMinutes(3);
    startGame(s, QString::number(kSeed));
    QVERIFY(duplicate(s).playing());
    QVERIFY(panel(s).playingShown());
    QCOMPARE(panel(s).lbl_chrono->text(), QString("3:00"));
    QVERIFY(panel(s).lbl_tour->text().contains("42"));

    int turn = 0;
    // Six turns let each of the three kinds of answer come up twice. The check after the loop
    // makes sure the game did not end earlier.
    while (!reference.over() && turn < 6) {
        ++turn;
        const DuplicateTurn expected = *reference.current();
        QCOMPARE(rackShown(s), expected.rack);
        QCOMPARE(s.window.plateau, reference.board());
        int expectedPoints = expected.top->points;
        DuplicateProposal answer;
        // Turns 1 and 4 submit the top, turns 2 and 5 pass, and turns 3 and 6 lay the top and let
        // the clock run out.
        switch (turn % 3) {
        case 1:  // the top, submitted with the button
            layTop(s, expected);
            answer = DuplicateProposal::laid({});
            QTest::mouseClick(panel(s).btn_valider, Qt::LeftButton);
            break;
        case 2:  // a pass
            expectedPoints = 0;
            QTest::mouseClick(panel(s).btn_passer, Qt::LeftButton);
            break;
        case 0:  // the top laid, the time left to run out
            layTop(s, expected);
            // Three minutes is 180 seconds. After 179 the turn is still open, and the game holds
            // exactly `turn` turns, so no next turn has been dealt. The last second proposes the
            // laid tiles and shows the time-up message.
            duplicate(s).elapse(179);
            QVERIFY(duplicate(s).playing());
            QCOMPARE(static_cast<int>(s.window.duplicate().game()->turns().size()), turn);
            duplicate(s).elapse(1);
            QVERIFY(s.window.StatusPanel2->text().startsWith(motrane::duplicateText::timeUp(Language::French)));
            break;
        }
        // The core scores the same tiles the same way.
        const DuplicateTurn& answered = s.window.duplicate().game()->turns()[static_cast<std::size_t>(turn - 1)];
        QVERIFY(answered.answered);
        QCOMPARE(answered.verdict.points, expectedPoints);
        // A top counts as found exactly when the answer scored, because the only scores here are
        // the top's points or the pass's zero.
        QCOMPARE(answered.topFound(), expectedPoints > 0);
        // The reference is given the very proposal the window recorded, so equal running totals
        // show that the core scores those tiles as the window did.
        reference.propose(answered.proposed);
        QCOMPARE(reference.turns()[static_cast<std::size_t>(turn - 1)].playerTotal, answered.playerTotal);

        // The record's row: turn, rack, move, points, top, points, totals, share.
        const QStringList row = recordRows(s).value(turn - 1).split('\t');
        QCOMPARE(row.value(0), QString::number(turn));
        QCOMPARE(row.value(3), QString::number(expectedPoints));
        // Only the start of the top's cell is compared with the top's laid text. On failure, the
        // row is printed with its cells joined by '|'.
        QVERIFY2(row.value(4).startsWith(QString::fromStdString(expected.topLaid)), qPrintable(row.join('|')));
        QCOMPARE(row.value(5), QString::number(expected.top->points));
        // The totals cell reads player total, slash, total of the tops, for example "18/18" after
        // a found top.
        QCOMPARE(row.value(6), QString("%1/%2").arg(answered.playerTotal).arg(answered.topTotal));
        // The top is played whatever was proposed, and outlined.
        QCOMPARE(s.window.plateau, reference.board());
        // Whatever was proposed, the board matches the reference's board, which has played the
        // top, and some outline marks the top just laid.
        QVERIFY(!s.board().marks->outlines().empty());
    }
    QCOMPARE(turn, 6);
    // The last turn ended on the clock, and the new turn's clock starts again from the full three
    // minutes.
    QCOMPARE(panel(s).lbl_chrono->text(), QString("3:00"));
    // The record takes the empty candidate list's room: every column shows whole.
    QTreeView* view = s.window.GroupBox_partie->ListViewPartie;
    // The candidate list is hidden during the game. The record then starts at its x, and a
    // horizontal scroll range of 0 means that no column is cut off.
    QVERIFY(!s.results().isVisible());
    QCOMPARE(s.window.GroupBox_partie->x(), s.results().x());
    for (int column = 0; column < view->model()->columnCount(); ++column)
        QVERIFY(!view->isColumnHidden(column));
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
}

void DuplicateWindowTest::aRefusedProposalTellsWhyAndTheTopIsPlayed_data()
{
    // A row gives the square the arrow is set on, the direction, the word typed (empty means two
    // rack letters) and the exact refusal expected.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("across");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("reason");
    // The first turn of game 42 on the small list (rack checked below).
    QTest::newRow("off the centre") << 1 << 1 << true << "" << "Le premier mot doit passer par la case centrale H8.";
    // At the centre the placement is allowed, so the refusal can only come from the letters: the
    // test expects the rack to hold no Z.
    QTest::newRow("not on the rack") << 8 << 8 << true << "ZZZ" << "Il n'y a pas de Z sur le chevalet.";
}

void DuplicateWindowTest::aRefusedProposalTellsWhyAndTheTopIsPlayed()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, across);
    QFETCH(QString, word);
    QFETCH(QString, reason);
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    startGame(s, QString::number(kSeed));
    const DuplicateTurn first = *duplicate(s).game()->current();
    // With no word given, two letters of the rack itself.
    const QString laid = word.isEmpty() ? QString::fromStdString(first.rack.substr(0, 2)).trimmed() : word;
    QVERIFY(!laid.contains(' '));
    s.window.fondMouseDown(x, y);
    if (s.window.horizontal != across)
        QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Space);
    s.type(laid);
    // Return submits the laid tiles, as the panel's button does.
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Return);  // Enter submits too

    const DuplicateTurn& answered = duplicate(s).game()->turns().front();
    QCOMPARE(answered.verdict.points, 0);
    // The label must contain the reason without its last character, the final full stop. The
    // tooltip further down must equal the full reason.
    QVERIFY2(panel(s).lbl_resultat->text().contains(reason.chopped(1)), qPrintable(panel(s).lbl_resultat->text()));
    QCOMPARE(s.window.duplicate().game()->summary().playerTotal, 0);
    // The proposal's tiles are gone; the top lies on the board.
    for (const motrane::PlacedTile& tile : first.topTiles)
        QCOMPARE(s.window.plateau.letter(tile.x, tile.y), tile.letter);
    // The board held nothing before the first turn, so a tile count equal to the top's tiles shows
    // that the refused letters were not kept.
    QCOMPARE(s.window.plateau.tileCount(), static_cast<int>(first.topTiles.size()));
    // The refusal is the tip of the record's move.
    const QModelIndex move = s.window.GroupBox_partie->ListViewPartie->model()->index(0, 2);
    QCOMPARE(move.data(Qt::ToolTipRole).toString(), reason);
    // The move shows as laid: its letters from its first square.
    QCOMPARE(move.data().toString(), laid + QLatin1Char(' ') + QChar(u'A' + y - 1) + QString::number(x));
}

void DuplicateWindowTest::aGameNumberThatIsNotANumberIsToldAndNothingStarts_data()
{
    QTest::addColumn<QString>("number");
    // Each row is refused: letters, a minus sign, a decimal point, digits followed by a letter,
    // and twenty nines, which exceed even the largest 64-bit unsigned value.
    QTest::newRow("letters") << "abc";
    QTest::newRow("a sign") << "-5";
    QTest::newRow("a fraction") << "1.5";
    QTest::newRow("digits then letters") << "12a";
    QTest::newRow("too large") << "99999999999999999999";
}

void DuplicateWindowTest::aGameNumberThatIsNotANumberIsToldAndNothingStarts()
{
    QFETCH(QString, number);
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    startGame(s, number);
    QVERIFY(!duplicate(s).playing());
    QVERIFY(!duplicate(s).shown());
    // A single message box, quoting what was typed and naming the game number field, and the board
    // keeps no tile.
    QCOMPARE(s.messages.boxes.size(), std::size_t{1});
    QVERIFY(s.lastBoxText().contains(number));
    QVERIFY(s.lastBoxText().contains("numéro de partie"));
    QCOMPARE(s.window.plateau.tileCount(), 0);
}

void DuplicateWindowTest::undoTheSearchAndTheGamesTilesAreOutOfReach()
{
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    startGame(s, QString::number(kSeed));
    const DuplicateTurn first = *duplicate(s).game()->current();
    // Passing the first turn has the game lay its top, so the board holds tiles that belong to the
    // duplicate game.
    QTest::mouseClick(panel(s).btn_passer, Qt::LeftButton);
    const motrane::Board afterTop = s.window.plateau;
    QVERIFY(afterTop.tileCount() > 0);

    QVERIFY(!s.window.GroupBox_partie->btn_annuler->isEnabled());
    // Ctrl+Z, the undo shortcut, leaves the game's board as it is, just as the disabled undo
    // button would.
    QTest::keyClick(&s.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.window.plateau, afterTop);
    QVERIFY(!s.search().isEnabled());
    QVERIFY(!s.window.GroupBox_partie->ImporterGcg->isEnabled());
    QVERIFY(s.pioche().Edit_pioche->isReadOnly());
    // Calling the search slot directly, around the disabled button, still starts no search and
    // fills no result.
    s.window.Btn_chercherClick();
    QVERIFY(!s.window.searchRunner().searching());
    QCOMPARE(s.results().ListView->model()->rowCount(), 0);
    // A click on a tile of the game takes nothing off, with either button.
    const motrane::PlacedTile& tile = first.topTiles.front();
    s.pressSquare(tile.x, tile.y);
    // A right click would otherwise mark a tile as a blank, as layTop uses it; on the game's tiles
    // neither button changes the board.
    s.pressSquare(tile.x, tile.y, Qt::RightButton);
    QCOMPARE(s.window.plateau, afterTop);
}

void DuplicateWindowTest::startingAsksAboutAnUnsavedGameFirst()
{
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    // Laying "AB" by hand leaves the window's game unsaved, so starting a duplicate game must ask
    // about it first.
    s.window.fondMouseDown(8, 8);
    s.type("AB");
    QVERIFY(!s.window.PartieSauvee);
    const motrane::Board before = s.window.plateau;
    // "Annuler" leaves the hand-laid game and the board as they were. The panel stays open, so the
    // second try only clicks the start button.
    s.messages.choice = motrane::MessageBoxes::Answer::Cancel;
    startGame(s, QString::number(kSeed));
    QCOMPARE(s.messages.choicesAsked, 1);
    QVERIFY(!duplicate(s).playing());
    QCOMPARE(s.window.plateau, before);

    // "Non" discards the unsaved game without saving, and the duplicate game starts on an empty
    // board.
    s.messages.choice = motrane::MessageBoxes::Answer::No;
    QTest::mouseClick(panel(s).btn_commencer, Qt::LeftButton);
    QCOMPARE(s.messages.choicesAsked, 2);
    QVERIFY(duplicate(s).playing());
    QCOMPARE(s.window.plateau.tileCount(), 0);
}

void DuplicateWindowTest::stoppingAsksFirstAndEndsWithTheSummary()
{
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    startGame(s, QString::number(kSeed));
    layTop(s, *duplicate(s).game()->current());
    QTest::mouseClick(panel(s).btn_valider, Qt::LeftButton);
    // After one top has been submitted, the total of the tops is the first top's points, and the
    // player's total should equal it.
    const int top = duplicate(s).game()->summary().topTotal;

    // Refusing the question keeps the game running, and the question's text is checked word for
    // word.
    s.messages.answers = {false};
    QTest::mouseClick(panel(s).btn_arreter, Qt::LeftButton);
    QVERIFY(duplicate(s).playing());
    QCOMPARE(s.lastBoxText(), QString("Arrêter la partie duplicate en cours ?"));

    s.messages.answers = {true};
    QTest::mouseClick(panel(s).btn_arreter, Qt::LeftButton);
    QVERIFY(!duplicate(s).playing());
    QVERIFY(duplicate(s).shown());
    const QString summary = s.lastBoxText();
    // With the only top found, the summary gives equal totals, 100,0 % written with a French
    // decimal comma, and one top found out of one.
    QVERIFY2(summary.contains(QString("Votre total : %1").arg(top)), qPrintable(summary));
    QVERIFY(summary.contains(QString("Total des tops : %1").arg(top)));
    QVERIFY(summary.contains("Pourcentage : 100,0 %"));
    QVERIFY(summary.contains("Tops trouvés : 1 sur 1"));
    // Over: the board keeps the tops, and nothing more is proposed.
    const motrane::Board over = s.window.plateau;
    // Once the game is stopped, neither a submission nor ten minutes of clock changes anything:
    // the board stays as it was and the panel no longer shows play.
    duplicate(s).submit();
    duplicate(s).elapse(600);
    QCOMPARE(duplicate(s).game()->turns().front().answered, true);
    QCOMPARE(s.window.plateau, over);
    QVERIFY(!panel(s).playingShown());
}

void DuplicateWindowTest::theGameExportsAsGcgWithBothMovesPerTurn()
{
    Solver s;
    QTemporaryDir dir;
    s.useWordList(testData("solver-small"), "ODS");
    s.window.setWordListName("ODS");
    startGame(s, QString::number(kSeed));
    const DuplicateTurn first = *duplicate(s).game()->current();
    layTop(s, first);
    QTest::mouseClick(panel(s).btn_valider, Qt::LeftButton);
    QTest::mouseClick(panel(s).btn_passer, Qt::LeftButton);

    // The file name is given without an extension; the export writes it with ".gcg".
    s.messages.saveAs = dir.filePath("duplicate");
    QVERIFY(s.window.GroupBox_partie->btn_gcg->isEnabled());
    s.window.GroupBox_partie->ExporterGcg->trigger();
    const QList<QByteArray> lines = readFile(dir.filePath("duplicate.gcg")).split('\n');
    QVERIFY(lines.contains("#lexicon ODS"));
    // Exactly two move lines begin with '>', one for each turn's top. The player's answers go into
    // "#note" lines instead.
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith('>'); }), 2);
    // The top as the move played, the player's answer as its note.
    const QByteArray firstMove = ">Top: " + QByteArray::fromStdString(motrane::recordRack(first.rack));
    QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QByteArray& l) { return l.startsWith(firstMove); }));
    // The note of the passed second turn: its move, 0 points, and the word for a pass.
    QVERIFY(lines.contains("#note Passe 0 - Passé"));
    QVERIFY(std::any_of(lines.begin(), lines.end(),
                        [](const QByteArray& l) { return l.startsWith("#note Votre total"); }));
}

void DuplicateWindowTest::backToTheBagKeepsTheTopsAsTheWindowsGame()
{
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    startGame(s, QString::number(kSeed));
    QTest::mouseClick(panel(s).btn_passer, Qt::LeftButton);
    const motrane::Board tops = s.window.plateau;
    // The game is stopped first (the question answered yes), then the return button leaves the
    // panel for the bag.
    s.messages.answers = {true};
    QTest::mouseClick(panel(s).btn_arreter, Qt::LeftButton);
    QTest::mouseClick(panel(s).btn_retour, Qt::LeftButton);

    QVERIFY(!duplicate(s).shown());
    QVERIFY(!panel(s).isVisible());
    QVERIFY(s.window.GroupBox_sac->isVisible());
    QVERIFY(s.results().isVisible());
    // The record goes back beside the candidate list, 7 pixels past the list's right edge.
    QCOMPARE(s.window.GroupBox_partie->x(), s.results().geometry().right() + 7);
    QCOMPARE(s.window.plateau, tops);
    // The window's own game now holds one entry, the top laid during the only turn, and searches
    // can be run on it.
    QCOMPARE(s.window.game().current().record.size(), std::size_t{1});
    QVERIFY(s.search().isEnabled());
    QVERIFY(!s.pioche().Edit_pioche->isReadOnly());
    // The game of the window goes on from there: a search runs again.
    s.setRack("AEIRST");
    s.searchAndWait();
    QVERIFY(s.results().ListView->model()->rowCount() > 0);
}

void DuplicateWindowTest::theTimeChoiceCountsFromTheNextTurnAndNoLimitNeverEnds()
{
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    duplicate(s).setMinutes(0);
    // Zero minutes is shown as "Sans limite": with no time limit the clock label stays empty, and
    // an hour passes without the turn ending.
    QCOMPARE(panel(s).Combo_temps->currentText(), QString("Sans limite"));
    startGame(s, QString::number(kSeed));
    QVERIFY(panel(s).lbl_chrono->text().isEmpty());
    duplicate(s).elapse(3600);
    QVERIFY(duplicate(s).playing());
    QCOMPARE(duplicate(s).game()->turns().size(), std::size_t{1});

    panel(s).Combo_temps->setCurrentIndex(panel(s).Combo_temps->findData(1));
    // setCurrentIndex does not emit activated(), which Qt sends only for a user's choice, so the
    // test emits it itself.
    emit panel(s).Combo_temps->activated(panel(s).Combo_temps->currentIndex());
    QCOMPARE(duplicate(s).minutes(), 1);
    // The new time holds from the next turn. Passing opens turn 2, whose clock shows "1:00".
    QTest::mouseClick(panel(s).btn_passer, Qt::LeftButton);
    QCOMPARE(panel(s).lbl_chrono->text(), QString("1:00"));
    // Sixty seconds with nothing laid ends turn 2 with a pass, and turn 3 is dealt.
    duplicate(s).elapse(60);
    QCOMPARE(duplicate(s).game()->turns().size(), std::size_t{3});
    QCOMPARE(duplicate(s).game()->turns()[1].verdict.fault, motrane::ProposalFault::Pass);

    // A value not offered reads as three minutes.
    duplicate(s).setMinutes(7);
    QCOMPARE(duplicate(s).minutes(), 3);
}

void DuplicateWindowTest::everyTextOfTheGroupReachesItsControlInBothLanguages()
{
    for (const Language language : {Language::French, Language::English}) {
        Solver s(language);
        // Applying the panel's text table to the window must return 0 in each language. Two
        // captions are then checked against the expected words.
        QCOMPARE(motrane::applyTexts(&s.window, motrane::duplicateText::panelTexts(), language), 0);
        QCOMPARE(panel(s).btn_valider->text(), language == Language::French ? QString("Valider") : QString("Submit"));
        QCOMPARE(s.window.GroupBox_sac->btn_duplicate->text(),
                 language == Language::French ? QString("Partie duplicate") : QString("Duplicate game"));
    }
}

void DuplicateWindowTest::aGameSavedMidwayResumesInAnotherWindowAtTheSameTurn()
{
    Solver s;
    QTemporaryDir dir;
    playTwoTurns(s);
    QVERIFY(duplicate(s).playing());
    QVERIFY(!s.window.PartieSauvee);

    // The save button writes the game as the core writes it, in a duplicate game file.
    s.messages.saveAs = dir.filePath("partie");
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(s.messages.boxes.back().title, QString("Enregistrer la partie duplicate"));
    QCOMPARE(s.messages.boxes.back().text, QString("Partie_duplicate.mtd"));
    QCOMPARE(s.messages.lastFilter, QString("Parties duplicate (*.mtd)"));
    const QString file = dir.filePath("partie.mtd");
    // The file saved holds exactly the core's text, the window counts as saved, and the game goes
    // on.
    QCOMPARE(readFile(file), coreText(s));
    QVERIFY(s.window.PartieSauvee);
    QVERIFY(duplicate(s).playing());

    // Opened in a window just started, the game is at the same turn with the same figures.
    Solver t;
    t.useWordList(testData("solver-small"), "ODS");
    t.window.setWordListName("ODS");
    t.messages.openFile = file;
    QTest::mouseClick(t.window.btn_open, Qt::LeftButton);
    QCOMPARE(t.messages.lastFilter,
             QString("Parties Motrane (*.mtp *.mtd);;Parties enregistrées (*.mtp);;Parties duplicate (*.mtd)"));
    QVERIFY(duplicate(t).playing());
    QVERIFY(panel(t).isVisible());
    QVERIFY(panel(t).playingShown());
    QCOMPARE(duplicate(t).game()->turns().size(), duplicate(s).game()->turns().size());
    QVERIFY(duplicate(t).game()->summary() == duplicate(s).game()->summary());
    QCOMPARE(t.window.plateau, s.window.plateau);
    QCOMPARE(rackShown(t), rackShown(s));
    QCOMPARE(recordRows(t), recordRows(s));
    QCOMPARE(static_cast<int>(recordRows(t).size()), 2);
    QCOMPARE(panel(t).lbl_tour->text(), panel(s).lbl_tour->text());
    QCOMPARE(panel(t).lbl_totaux->text(), panel(s).lbl_totaux->text());
    QCOMPARE(panel(t).lbl_resultat->text(), panel(s).lbl_resultat->text());
    // The resumed turn starts with the full three minutes, whatever time was left when the game
    // was saved.
    QCOMPARE(panel(t).lbl_chrono->text(), QString("3:00"));
    QVERIFY(t.window.PartieSauvee);
    // The next dialog starts in the game's folder.
    QTest::mouseClick(t.window.btn_save, Qt::LeftButton);
    // The next save dialog opens in the folder of the file just opened.
    QCOMPARE(t.messages.folders.back(), dir.path());

    // And it goes on as the first window's game does.
    layTop(t, *duplicate(t).game()->current());
    QTest::mouseClick(panel(t).btn_valider, Qt::LeftButton);
    layTop(s, *duplicate(s).game()->current());
    QTest::mouseClick(panel(s).btn_valider, Qt::LeftButton);
    QCOMPARE(t.window.plateau, s.window.plateau);
    QVERIFY(duplicate(t).game()->summary() == duplicate(s).game()->summary());
    QCOMPARE(recordRows(t), recordRows(s));
}

void DuplicateWindowTest::theSaveQuestionSavesTheDuplicateGameOrKeepsEverything()
{
    Solver s;
    QTemporaryDir dir;
    playTwoTurns(s);
    const motrane::Board board = s.window.plateau;
    const std::size_t turns = duplicate(s).game()->turns().size();
    s.messages.saveAs = dir.filePath("fin");

    // "Annuler": the window stays, with the game as it was, and nothing is written.
    s.messages.choice = motrane::MessageBoxes::Answer::Cancel;
    s.window.close();
    QCOMPARE(s.messages.choicesAsked, 1);
    QVERIFY(s.window.isVisible());
    QVERIFY(duplicate(s).playing());
    QCOMPARE(duplicate(s).game()->turns().size(), turns);
    QCOMPARE(s.window.plateau, board);
    QVERIFY(!QFileInfo::exists(dir.filePath("fin.mtd")));

    // "Oui": the duplicate game is saved before the window closes.
    const QByteArray expected = coreText(s);
    s.messages.choice = motrane::MessageBoxes::Answer::Yes;
    s.window.close();
    QCOMPARE(s.messages.choicesAsked, 2);
    QVERIFY(!s.window.isVisible());
    QCOMPARE(readFile(dir.filePath("fin.mtd")), expected);
    // The duplicate game is saved as a ".mtd" file only; no ".mtp" file is written.
    QVERIFY(!QFileInfo::exists(dir.filePath("fin.mtp")));
}

void DuplicateWindowTest::aGameOverOpensWithItsRecordAndSummary()
{
    // A game the core passes to its end, saved by the core.
    Solver s;
    QTemporaryDir dir;
    s.useWordList(testData("solver-small"), "ODS");
    s.window.setWordListName("ODS");
    motrane::MoveSearch search(s.window.wordLists());
    DuplicateGame game(search, s.window.wordLists(), Language::French, kSeed);
    // Every proposal is a pass, which the core accepts, so the game reaches its end with a
    // player's total of 0.
    while (!game.over())
        QVERIFY(game.propose(DuplicateProposal::pass()));
    const QString file = dir.filePath("finie.mtd");
    std::string error;
    // save reports failure by returning false and filling error, which the check prints.
    QVERIFY2(motrane::DuplicateFile::save(file.toStdString(), game, "ODS", error), error.c_str());

    s.messages.openFile = file;
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QVERIFY(duplicate(s).shown());
    // A finished game opens shown but not playing. The record has one row per turn, and the
    // summary appears in a message.
    QVERIFY(!duplicate(s).playing());
    QVERIFY(!panel(s).playingShown());
    QCOMPARE(s.window.plateau, game.board());
    QVERIFY(duplicate(s).game()->summary() == game.summary());
    QCOMPARE(static_cast<int>(recordRows(s).size()), game.summary().turns);
    const QString summary = s.lastBoxText();
    QVERIFY2(summary.contains(QString("Votre total : 0")), qPrintable(summary));
    QVERIFY(summary.contains(QString("Total des tops : %1").arg(game.summary().topTotal)));
}

void DuplicateWindowTest::aFileThatCannotBeResumedIsToldAndTheGameStays_data()
{
    // A row gives the text to find in the core's file, its replacement, the words the refusal must
    // contain and the window's language.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("told");
    QTest::addColumn<Language>("language");
    // The file names another list than the one in use, so the game cannot be replayed with it.
    QTest::newRow("another list") << QByteArray("list\tODS") << QByteArray("list\tSOW")
                                  << QString("a été jouée avec la liste SOW, mais la liste en service est ODS")
                                  << Language::French;
    QTest::newRow("damaged") << QByteArray("seed\t42") << QByteArray("seed\tquarante-deux")
                             << QString("n'est pas une partie duplicate lisible (ligne 3 : seed, une tabulation puis "
                                        "le numéro de la partie étaient attendus).")
                             << Language::French;
    QTest::newRow("damaged, in English")
        << QByteArray("seed\t42") << QByteArray("seed\tquarante-deux")
        << QString("is not a duplicate game that can be read (line 3: expected seed, a tab, then the game number).")
        << Language::English;
    QTest::newRow("not a game file") << QByteArray("Motrane duplicate game 1") << QByteArray("Partie_Motrane")
                                     << QString("n'est pas une partie duplicate lisible (ligne 1 : ce n'est pas une "
                                                "partie duplicate de Motrane (la première ligne n'est pas « Motrane "
                                                "duplicate game 1 »)).")
                                     << Language::French;
    QTest::newRow("a bad row in an answer")
        << QByteArray("2\t-") << QByteArray("2\tZEBRE Z 4 H")
        << QString("n'est pas une partie duplicate lisible (ligne 5 : la rangée « Z » n'est pas une lettre de A à O).")
        << Language::French;
    // The totals line is changed, so replaying the game no longer ends as recorded.
    QTest::newRow("totals that do not replay")
        << QByteArray("summary\t") << QByteArray("summary\t9")
        << QString("ne se rejoue pas avec la liste en service (la partie ne se termine pas comme enregistrée : "
                   "a-t-elle été jouée avec une autre liste de mots ?).")
        << Language::French;
}

void DuplicateWindowTest::aFileThatCannotBeResumedIsToldAndTheGameStays()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, told);
    QFETCH(Language, language);
    Solver s(language);
    QTemporaryDir dir;
    playTwoTurns(s);
    QByteArray text = coreText(s);
    // The text to replace must be present; otherwise the file would be written unchanged and the
    // refusal would never be tested.
    QVERIFY(text.contains(from));
    text.replace(from, to);
    const QString file = writeFile(dir, "autre.mtd", text);
    const motrane::Board board = s.window.plateau;
    const QStringList rows = recordRows(s);
    const motrane::DuplicateSummary summary = duplicate(s).game()->summary();

    s.messages.openFile = file;
    QVERIFY(s.window.btn_open->isEnabled());
    // Opening the altered file must show a message containing both the expected words and the
    // file's path.
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QVERIFY2(s.lastBoxText().contains(told), qPrintable(s.lastBoxText()));
    QVERIFY(s.lastBoxText().contains(file));
    // The refusal comes without any save question. The running game, its board, its record and its
    // summary are kept, and the game still counts as unsaved.
    QCOMPARE(s.messages.choicesAsked, 0);
    QVERIFY(duplicate(s).playing());
    QCOMPARE(s.window.plateau, board);
    QCOMPARE(recordRows(s), rows);
    QVERIFY(duplicate(s).game()->summary() == summary);
    QVERIFY(!s.window.PartieSauvee);
}

// QTEST_MAIN provides main, which creates the application and runs every test slot. The moc
// include is needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(DuplicateWindowTest)
#include "DuplicateWindowTest.moc"
