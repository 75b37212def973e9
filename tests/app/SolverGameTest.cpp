// The board solver keeps the player's game: every action that would replace an unsaved game asks
// first, saving never replaces a file unasked, and the dialogs start where the last game was.
#include "lexicon/WordLists.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/solver/DirectionArrow.h"
#include "app/solver/DrawBagGroup.h"
#include "app/solver/GameController.h"
#include "app/solver/GameRecordModel.h"
#include "app/solver/GameRecordPanel.h"
#include "solver/AutoPlay.h"
#include "solver/MoveEntry.h"
#include "solver/MoveSearch.h"
#include "solver/SavedGame.h"

#include "SolverFixture.h"

using Answer = motrane::MessageBoxes::Answer;

Q_DECLARE_METATYPE(motrane::MessageBoxes::Answer)

namespace {

// What the player does that replaces the game on the board.
enum class Replacing { Close, Open, AutoPlay };

void replaceGame(Solver& s, Replacing action)
{
    switch (action) {
    case Replacing::Close:
        s.window.close();
        break;
    case Replacing::Open:
        QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
        break;
    case Replacing::AutoPlay:
        QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
        QTRY_VERIFY(!s.window.joue_auto);
        break;
    }
}

// Everything undo and redo bring back, as text.
struct Snapshot {
    std::string board;
    QString rack;
    std::string remaining;
    std::vector<std::string> bag;
    QStringList record;

    bool operator==(const Snapshot&) const = default;
};

QStringList recordRows(Solver& s)
{
    QStringList rows;
    const QAbstractItemModel* model = s.window.GroupBox_partie->ListViewPartie->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (!s.window.GroupBox_partie->ListViewPartie->isColumnHidden(c))
                cells << model->index(r, c).data().toString();
        }
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

Snapshot snapshot(Solver& s)
{
    const motrane::GameRecord& record = s.window.game().current().record;
    QStringList played;
    const QStringList rows = recordRows(s);
    for (std::size_t i = 0; i < record.size(); ++i)
        played << rows.value(static_cast<int>(i));
    return {motrane::SavedGame::affiche_memo(s.window.plateau), s.window.pioche, s.window.restantes().letters(),
            s.window.drawBag().tiles(), played};
}

char* toString(const Snapshot& shot)
{
    QString text = QString::fromStdString(shot.board) + "rack [" + shot.rack + "] remaining [" +
                   QString::fromStdString(shot.remaining) + "] bag " + QString::number(shot.bag.size()) + " record " +
                   shot.record.join(" | ");
    return qstrdup(qPrintable(text));
}

// One change of the game, as a player makes it, from a board with a T on C3, the rack JEUX and
// the words ET, JEU, TE, EUX.
enum class Change { TypedWord, TileTakenOff, BlankSwitched, MovePlayed, MoveByEnter, TypedMoveConfirmed, Cleared,
                    Loaded, Drawn };

void makeChange(Solver& s, Change change, const QTemporaryDir& dir)
{
    switch (change) {
    case Change::TypedWord:
        s.lay("TE", 3, 4, true);
        break;
    case Change::TileTakenOff:
        s.pressSquare(3, 3);
        break;
    case Change::BlankSwitched:
        s.pressSquare(3, 3, Qt::RightButton);
        break;
    case Change::MovePlayed:
        s.searchAndWait();
        s.selectRow("JEU\tB\t2\tH\t3\t22");
        QTest::mouseClick(s.window.Btn_mot_choisi, Qt::LeftButton);
        break;
    case Change::MoveByEnter:
        s.searchAndWait();
        QTest::keyClick(s.results().ListView, Qt::Key_Return);
        break;
    case Change::TypedMoveConfirmed:
        s.lay("E", 2, 3, true);
        QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Return);
        break;
    case Change::Cleared:
        QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
        break;
    case Change::Loaded:
        s.messages.openFile = writeFile(dir, "other.mtp", boardText({{8, ". . . . . . . Z E B U . . . . "}}));
        QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
        break;
    case Change::Drawn:
        QTest::mouseClick(s.window.btn_tirage, Qt::LeftButton);
        break;
    }
}

// A short game of two players in GCG, every score ours.
const char* const kTwoPlayerGame = "#character-encoding UTF-8\n"
                                   "#player1 Ann Ann Smith\n"
                                   "#player2 Bob Bob Jones\n"
                                   "#lexicon SOWPODS\n"
                                   ">Ann: ACTXYZE 8G CAT +10 10\n"
                                   ">Bob: DGOQRST H7 D.G +5 5\n"
                                   ">Ann: EXYZ?EE 9I eX +11 21\n"
                                   ">Bob: OQRST -QR +0 5\n"
                                   ">Ann: EYZEE - +0 21\n";

// Chooses "Importer une partie (GCG)…" with `file` as the file picked.
void importGcg(Solver& s, const QString& file)
{
    s.messages.openFile = file;
    s.window.GroupBox_partie->ImporterGcg->trigger();
}

}  // namespace

Q_DECLARE_METATYPE(Replacing)
Q_DECLARE_METATYPE(Change)

class SolverGameTest : public QObject {
    Q_OBJECT

private slots:
    void replacingAnUnsavedGameAsksFirst_data();
    void replacingAnUnsavedGameAsksFirst();
    void openingAsksOnlyForAGameItCanLoad();
    void aGameJustLoadedCountsAsSaved();
    void savingAsksBeforeReplacingAFile();
    void dialogsStartWhereTheLastGameWas();
    void escapeInTheCloseQuestionMeansCancel();
    void everyChangeIsOneStepThatUndoAndRedoMove_data();
    void everyChangeIsOneStepThatUndoAndRedoMove();
    void undoAndRedoSayWhetherTheyCanAndWhat();
    void clearingTheBoardAsksNothingAndUndoBringsTheGameBack();
    void theRecordShowsEachMoveAndLeadsBackToIt();
    void automaticPlayRecordsEveryTurnAsItGoes();
    void aTypedWordConfirmedWithEnterIsAMove_data();
    void aTypedWordConfirmedWithEnterIsAMove();
    void undoBackToTheSavedBoardCountsAsSaved();
    void aRackTypedAfterTheLastStepComesBackWithRedo();
    void afterUndoTypingStartsWhereTheArrowStands();
    void anAutomaticGameExportedAsGcgImportsBackTheSame();
    void importingAGcgGameStepsThroughItsMoves();
    void aRefusedGcgFileNamesItsLineAndKeepsTheGame_data();
    void aRefusedGcgFileNamesItsLineAndKeepsTheGame();
    void pointsThatDifferAreToldAndTheImportGoesOn();
    void importingOverAnUnsavedGameAsksFirst();
    void exportingAGameWithNoMoveSaysSo();
};

void SolverGameTest::replacingAnUnsavedGameAsksFirst_data()
{
    QTest::addColumn<Replacing>("action");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("close, Annuler") << Replacing::Close << Answer::Cancel << false;
    QTest::newRow("close, Non") << Replacing::Close << Answer::No << true;
    QTest::newRow("open, Annuler") << Replacing::Open << Answer::Cancel << false;
    QTest::newRow("open, Non") << Replacing::Open << Answer::No << true;
    QTest::newRow("automatic play, Annuler") << Replacing::AutoPlay << Answer::Cancel << false;
    QTest::newRow("automatic play, Non") << Replacing::AutoPlay << Answer::No << true;
}

void SolverGameTest::replacingAnUnsavedGameAsksFirst()
{
    // Closing the window, loading a game and starting automatic play over an unsaved game ask
    // "Voulez-vous sauvegarder la partie en cours?" first; "Annuler" leaves the window, the board
    // and the game's state exactly as they were, "Non" lets the action go on.
    QFETCH(Replacing, action);
    QFETCH(Answer, answer);
    QFETCH(bool, replaced);
    Solver s;
    s.useWords({"ZEBU", "AB"});
    QTemporaryDir dir;
    s.messages.openFile = writeFile(dir, "other.mtp", boardText({{1, "A B . . . . . . . . . . . . . "}}));
    s.lay("ZEBU", 8, 8, true);
    const std::string before = motrane::SavedGame::affiche_memo(s.window.plateau);
    s.messages.choice = answer;

    replaceGame(s, action);

    QCOMPARE(s.messages.choicesAsked, 1);
    const auto question = std::find_if(s.messages.boxes.begin(), s.messages.boxes.end(), [](const auto& box) {
        return box.title == QString::fromUtf8("Partie non sauvegardée");
    });
    QVERIFY(question != s.messages.boxes.end());
    QCOMPARE(question->text, QString("Voulez-vous sauvegarder la partie en cours?"));
    if (!replaced) {
        QVERIFY(s.window.isVisible());
        QCOMPARE(motrane::SavedGame::affiche_memo(s.window.plateau), before);
        QVERIFY(!s.window.PartieSauvee);
        QVERIFY(!s.window.joue_auto);
        return;
    }
    QVERIFY(s.window.PartieSauvee || action == Replacing::AutoPlay);
    switch (action) {
    case Replacing::Close:
        QVERIFY(!s.window.isVisible());
        break;
    case Replacing::Open:
        QCOMPARE(motrane::SavedGame::affiche_memo(s.window.plateau),
                 boardText({{1, "A B . . . . . . . . . . . . . "}}).toStdString());
        break;
    case Replacing::AutoPlay:
        QVERIFY(s.window.drawBag().tiles().size() < 102);  // a new bag, drawn from
        break;
    }
}

void SolverGameTest::openingAsksOnlyForAGameItCanLoad()
{
    // The file is chosen and read before the question: a cancelled dialog or a refused file asks
    // nothing and leaves the game unsaved, so that the next close still asks.
    Solver s;
    QTemporaryDir dir;
    s.lay("ZEBU", 8, 8, true);
    s.messages.openFile.clear();
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    s.messages.openFile = writeFile(dir, "broken.mtp", "not a game");
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QCOMPARE(s.messages.choicesAsked, 0);
    QVERIFY(!s.window.PartieSauvee);
    QCOMPARE(s.window.plateau.tileCount(), 4);
    s.messages.choice = Answer::Cancel;
    QVERIFY(!s.window.close());
    QCOMPARE(s.messages.choicesAsked, 1);
}

void SolverGameTest::aGameJustLoadedCountsAsSaved()
{
    // A game loaded and not changed since is the file's game: closing asks nothing. The first
    // tile laid afterwards makes it unsaved again.
    Solver s;
    QTemporaryDir dir;
    s.messages.openFile = writeFile(dir, "game.mtp", boardText({{8, ". . . . . . . A B . . . . . . "}}));
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 2);
    QVERIFY(s.window.PartieSauvee);
    QVERIFY(s.window.close());
    QCOMPARE(s.messages.choicesAsked, 0);

    s.window.show();
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    s.lay("C", 1, 1, true);
    s.messages.choice = Answer::Cancel;
    QVERIFY(!s.window.close());
    QCOMPARE(s.messages.choicesAsked, 1);
}

void SolverGameTest::savingAsksBeforeReplacingAFile()
{
    // A name that, with ".mtp" added, is a file already there: "Confirmer l'enregistrement" names
    // it; Non brings the dialog back where it was, Oui replaces the file. A new name asks nothing.
    Solver s;
    QTemporaryDir dir;
    const QByteArray old = boardText({{1, "O L D . . . . . . . . . . . . "}});
    const QString existing = writeFile(dir, "game.mtp", old);
    s.lay("NEW", 8, 8, true);

    s.messages.saveAnswers = {dir.filePath("game"), QString()};
    s.messages.answers = {false};
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(readFile(existing), old);
    QVERIFY(!s.window.PartieSauvee);
    QCOMPARE(s.messages.boxes.size(), std::size_t(3));  // dialog, question, dialog again
    QCOMPARE(s.messages.boxes[1].title, QString("Confirmer l'enregistrement"));
    QCOMPARE(s.messages.boxes[1].text, QString::fromUtf8("Le fichier « game.mtp » existe déjà.\nVoulez-vous le remplacer?"));
    QCOMPARE(s.messages.boxes[2].text, QString("game"));
    QCOMPARE(s.messages.folders.back(), dir.path());

    s.messages.saveAnswers = {dir.filePath("game.mtp")};
    s.messages.answers = {true};
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QVERIFY(readFile(existing).contains("N E W "));
    QVERIFY(s.window.PartieSauvee);

    const std::size_t boxes = s.messages.boxes.size();
    s.messages.saveAnswers = {dir.filePath("fresh")};
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(s.messages.boxes.size(), boxes + 1);
    QVERIFY(QFileInfo::exists(dir.filePath("fresh.mtp")));
}

void SolverGameTest::dialogsStartWhereTheLastGameWas()
{
    // The first dialog starts where the system chooses; then each starts in the folder of the
    // last game saved or loaded. A cancelled or failed save leaves the folder as it was.
    Solver s;
    QTemporaryDir first;
    QTemporaryDir second;
    s.messages.saveAs.clear();
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(s.messages.folders.back(), QString());

    s.messages.saveAs = first.filePath("a");
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    s.messages.openFile.clear();
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QCOMPARE(s.messages.folders.back(), first.path());

    s.messages.saveAs = second.filePath("no-such-folder/b");
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    QCOMPARE(s.messages.folders.back(), first.path());

    s.messages.openFile = writeFile(second, "b.mtp", boardText({}));
    QTest::mouseClick(s.window.btn_open, Qt::LeftButton);
    s.messages.saveAs.clear();
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    QCOMPARE(s.messages.folders.back(), second.path());
}

void SolverGameTest::escapeInTheCloseQuestionMeansCancel()
{
    // The box the player sees has Oui, Non and Annuler; Escape answers Annuler.
    motrane::DialogMessageBoxes boxes;
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            buttons << QString::number(box->standardButton(button));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(boxes.askOrCancel(nullptr, "Partie non sauvegardée", "Voulez-vous sauvegarder la partie en cours?"),
             Answer::Cancel);
    buttons.sort();
    QStringList expected{QString::number(QMessageBox::Yes), QString::number(QMessageBox::No),
                         QString::number(QMessageBox::Cancel)};
    expected.sort();
    QCOMPARE(buttons, expected);
}

void SolverGameTest::everyChangeIsOneStepThatUndoAndRedoMove_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("recordRows");
    QTest::newRow("a word typed, one step for its letters") << Change::TypedWord << 0;
    QTest::newRow("a tile taken off") << Change::TileTakenOff << 0;
    QTest::newRow("a blank switched") << Change::BlankSwitched << 0;
    QTest::newRow("a move played from the list") << Change::MovePlayed << 1;
    QTest::newRow("a move played by Enter in the list") << Change::MoveByEnter << 1;
    QTest::newRow("a typed word confirmed with Enter") << Change::TypedMoveConfirmed << 1;
    QTest::newRow("the board cleared") << Change::Cleared << 0;
    QTest::newRow("a game loaded") << Change::Loaded << 0;
    QTest::newRow("a draw") << Change::Drawn << 0;
}

void SolverGameTest::everyChangeIsOneStepThatUndoAndRedoMove()
{
    // Each change of the game is one step: Ctrl+Z gives back the board, the rack, the remaining
    // letters, the draw bag and the record as they were before it; Ctrl+Shift+Z and Ctrl+Y bring
    // the change back.
    QFETCH(Change, change);
    QFETCH(int, recordRows);
    Solver s;
    QTemporaryDir dir;
    s.useWords({"ET", "JEU", "TE", "EUX"});
    QVERIFY(s.window.loadGame(testData("solver-cli/boards/t-on-c3.mtp")));
    s.setRack("JEUX");
    const Snapshot before = snapshot(s);

    makeChange(s, change, dir);
    const Snapshot after = snapshot(s);
    QVERIFY(after != before);
    QCOMPARE(after.record.size(), recordRows);

    s.window.activateWindow();
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(snapshot(s), before);
    QTest::keyClick(s.pioche().Edit_pioche, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(snapshot(s), after);
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(s.results().ListView, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(snapshot(s), after);
}

void SolverGameTest::undoAndRedoSayWhetherTheyCanAndWhat()
{
    // "Annuler" and "Rétablir" are enabled only when there is a step to take back or bring back;
    // their tips name that step and the shortcut, in the interface language. During automatic
    // play both are disabled.
    Solver s;
    auto& panel = *s.window.GroupBox_partie;
    QVERIFY(!panel.btn_annuler->isEnabled());
    QVERIFY(!panel.btn_retablir->isEnabled());
    QCOMPARE(panel.btn_annuler->toolTip(), QString::fromUtf8("Rien à annuler"));
    s.lay("AB", 8, 8, true);
    QVERIFY(panel.btn_annuler->isEnabled());
    QCOMPARE(panel.btn_annuler->toolTip(), QString::fromUtf8("Annuler: le mot tapé (Ctrl+Z)"));
    QTest::mouseClick(panel.btn_annuler, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 0);
    QVERIFY(!panel.btn_annuler->isEnabled());
    QVERIFY(panel.btn_retablir->isEnabled());
    QCOMPARE(panel.btn_retablir->toolTip(), QString::fromUtf8("Rétablir: le mot tapé (Ctrl+Maj+Z ou Ctrl+Y)"));
    s.window.retranslate(Language::English);
    QCOMPARE(panel.btn_annuler->text(), QString("Undo"));
    QCOMPARE(panel.btn_retablir->text(), QString("Redo"));
    QCOMPARE(panel.btn_annuler->toolTip(), QString("Nothing to undo"));
    QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    s.lay("AB", 8, 8, true);
    QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    QCOMPARE(panel.btn_annuler->toolTip(), QString("Undo: the board cleared (Ctrl+Z)"));

    s.useWords({"ZZZZZ"});
    s.window.drawBag() = motrane::DrawBag(3);
    bool disabledWhilePlaying = false;
    QTimer::singleShot(0, [&] { disabledWhilePlaying = s.window.joue_auto && !panel.btn_annuler->isEnabled(); });
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QTRY_VERIFY(!s.window.joue_auto);
    QVERIFY(disabledWhilePlaying);
    QVERIFY(panel.btn_annuler->isEnabled());
}

void SolverGameTest::clearingTheBoardAsksNothingAndUndoBringsTheGameBack()
{
    // "Vider le plateau" over a game of two moves asks nothing; the board, the rack and the record
    // are empty; one undo brings the whole game back, record included.
    Solver s;
    s.useWords({"ET", "JEU", "TE", "EUX"});
    QVERIFY(s.window.loadGame(testData("solver-cli/boards/t-on-c3.mtp")));
    s.setRack("JEUX");
    makeChange(s, Change::MovePlayed, QTemporaryDir());
    const Snapshot game = snapshot(s);
    QCOMPARE(game.record.size(), 1);
    const std::size_t boxes = s.messages.boxes.size();
    QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    QCOMPARE(s.messages.boxes.size(), boxes);
    QCOMPARE(s.window.plateau.tileCount(), 0);
    QCOMPARE(s.window.game().current().record.size(), std::size_t(0));
    QCOMPARE(s.window.GroupBox_partie->model->rowCount(), 0);
    QTest::mouseClick(s.window.GroupBox_partie->btn_annuler, Qt::LeftButton);
    QCOMPARE(snapshot(s), game);
    QVERIFY(!s.window.PartieSauvee);
}

void SolverGameTest::theRecordShowsEachMoveAndLeadsBackToIt()
{
    // Each move played from the list is a row: turn, rack, word, position as the candidate list
    // gives it (row letter then column across, column then row letter down), points, running
    // total. A double click on a row shows the game right after that move; the moves after it
    // stay in the record, greyed, and redo brings them back.
    Solver s;
    s.useWords({"ET", "JEU", "TE", "EUX", "ETAX"});
    QVERIFY(s.window.loadGame(testData("solver-cli/boards/t-on-c3.mtp")));
    s.setRack("XJEUA");
    makeChange(s, Change::MovePlayed, QTemporaryDir());
    const Snapshot first = snapshot(s);
    s.searchAndWait();
    QCOMPARE(s.rows().value(0), QString("ETAX\tB\t3\tV\t4\t13"));
    QTest::mouseClick(s.window.Btn_mot_choisi, Qt::LeftButton);
    QCOMPARE(recordRows(s), (QStringList{"1\tXJEUA\tJEU\tB2\t22\t22", "2\tXA\tETAX\t3B\t13\t35"}));

    auto& view = *s.window.GroupBox_partie->ListViewPartie;
    const QPoint onFirst = view.visualRect(view.model()->index(0, 2)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onFirst);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, onFirst);
    QCOMPARE(snapshot(s), first);
    QCOMPARE(view.model()->rowCount(), 2);
    QCOMPARE(s.window.GroupBox_partie->model->played(), std::size_t(1));
    QVERIFY(view.model()->index(1, 0).data(Qt::ForegroundRole).isValid());  // greyed
    QVERIFY(!view.model()->index(0, 0).data(Qt::ForegroundRole).isValid());
    QTest::mouseClick(s.window.GroupBox_partie->btn_retablir, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 6);
    QCOMPARE(s.window.GroupBox_partie->model->played(), std::size_t(2));
}

void SolverGameTest::automaticPlayRecordsEveryTurnAsItGoes()
{
    // Each turn of automatic play is a row of the record, shown as the game runs; the rows are the
    // engine's game on the same draws; "fini" gives the final score and the number of turns; undo
    // afterwards takes back the last turn, board, rack, bag and all.
    Solver s;
    s.useWordList(testData("solver-small"), "ODS");
    s.window.drawBag() = motrane::DrawBag(11);
    int rowsWhilePlaying = 0;
    QObject::connect(s.window.GroupBox_partie->model, &QAbstractItemModel::modelReset, &s.window, [&] {
        if (s.window.joue_auto)
            rowsWhilePlaying = std::max(rowsWhilePlaying, s.window.GroupBox_partie->model->rowCount());
    });
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!s.window.joue_auto, 60000);

    motrane::MoveSearch engine(s.window.wordLists());
    motrane::DrawBag bag(11);
    const motrane::AutoPlay::Outcome game = motrane::AutoPlay(engine, Language::French).play(bag);
    const QStringList rows = recordRows(s);
    QCOMPARE(rows.size(), static_cast<int>(game.turns.size()));
    QVERIFY(rowsWhilePlaying >= static_cast<int>(game.turns.size()) - 1);
    int total = 0;
    for (std::size_t i = 0; i < game.turns.size(); ++i) {
        const motrane::AutoPlayTurn& turn = game.turns[i];
        total += turn.points;
        const QStringList cells = rows[static_cast<int>(i)].split('\t');
        QCOMPARE(cells.value(0), QString::number(turn.number));
        QCOMPARE(cells.value(1), QString::fromStdString(motrane::recordRack(turn.rack)));
        if (turn.move)
            QCOMPARE(cells.value(2).toUpper(), QString::fromStdString(turn.move->word));
        QCOMPARE(cells.value(4), QString::number(turn.points));
        QCOMPARE(cells.value(5), QString::number(total));
    }
    QCOMPARE(s.lastBoxText(), QString::fromUtf8("fini\nScore final: %1 (tours joués: %2).")
                                  .arg(game.score)
                                  .arg(game.turns.size()));

    const std::size_t bagAfter = s.window.drawBag().tiles().size();
    QTest::mouseClick(s.window.GroupBox_partie->btn_annuler, Qt::LeftButton);
    QCOMPARE(recordRows(s).size(), rows.size());  // the last turn stays in view, greyed
    QCOMPARE(s.window.GroupBox_partie->model->played(), game.turns.size() - 1);
    QVERIFY(s.window.drawBag().tiles().size() > bagAfter);
    QCOMPARE(s.window.score, total - game.turns.back().points);
}

void SolverGameTest::aTypedWordConfirmedWithEnterIsAMove_data()
{
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QPoint>("square");
    QTest::addColumn<bool>("across");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("rackAfter");
    QTest::addColumn<QString>("status");
    QTest::newRow("through the T, from the rack")
        << "JEUX" << "JEU" << QPoint(2, 2) << true << "1\tJEUX\tJEU\tB2\t22\t22" << "X"
        << " Coup noté: JEU, 22 points.";
    QTest::newRow("no rack typed: the rack is the tiles laid")
        << "" << "ET" << QPoint(2, 3) << true << "1\tE\tET\tC2\t2\t2" << ""
        << " Coup noté: ET, 2 points.";
    QTest::newRow("a word the list lacks is recorded and named")
        << "" << "UT" << QPoint(2, 3) << true << "1\tU\tUT\tC2\t2\t2" << ""
        << " Coup noté: UT, 2 points. Mots absents du dictionnaire: UT.";
    QTest::newRow("touching nothing: no move") << "" << "ET" << QPoint(10, 10) << true << "" << ""
                                               << " Ce mot n'est pas un coup: le mot ne touche aucune lettre (le "
                                                  "premier coup passe par H8).";
    QTest::newRow("letters not on the rack: no move") << "AB" << "ET" << QPoint(2, 3) << true << "" << "AB"
                                                      << " Ce mot n'est pas un coup: le tirage n'a pas ces lettres.";
}

void SolverGameTest::aTypedWordConfirmedWithEnterIsAMove()
{
    // Enter after a word typed at the arrow plays it as a move: the record gains the row, the rack
    // loses the tiles laid, and the word stays one step. Tiles that make no move stay on the board
    // as typed, and the status bar says why they are no move.
    QFETCH(QString, rack);
    QFETCH(QString, word);
    QFETCH(QPoint, square);
    QFETCH(bool, across);
    QFETCH(QString, row);
    QFETCH(QString, rackAfter);
    QFETCH(QString, status);
    Solver s;
    s.useWords({"ET", "JEU", "TE", "EUX"});
    QVERIFY(s.window.loadGame(testData("solver-cli/boards/t-on-c3.mtp")));
    s.setRack(rack);
    s.lay(word, square.x(), square.y(), across);
    const std::string typed = motrane::SavedGame::affiche_memo(s.window.plateau);
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Return);
    QCOMPARE(s.window.StatusPanel1->text(), status);
    QCOMPARE(recordRows(s), row.isEmpty() ? QStringList() : QStringList{row});
    QCOMPARE(s.window.pioche, rackAfter);
    QCOMPARE(motrane::SavedGame::affiche_memo(s.window.plateau), typed);
    QTest::keyClick(s.pioche().Edit_pioche, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.window.plateau.tileCount(), 1);
    QCOMPARE(recordRows(s).size(), row.isEmpty() ? 0 : 1);  // in view, greyed
    QCOMPARE(s.window.game().current().record.size(), std::size_t(0));
}

void SolverGameTest::undoBackToTheSavedBoardCountsAsSaved()
{
    // Undo back to the board last saved counts as saved: closing asks nothing; redo makes the
    // game unsaved again.
    Solver s;
    QTemporaryDir dir;
    s.lay("AB", 8, 8, true);
    s.messages.saveAs = dir.filePath("game");
    QTest::mouseClick(s.window.btn_save, Qt::LeftButton);
    s.lay("C", 1, 1, true);
    QVERIFY(!s.window.PartieSauvee);
    QTest::mouseClick(s.window.GroupBox_partie->btn_annuler, Qt::LeftButton);
    QVERIFY(s.window.PartieSauvee);
    QTest::mouseClick(s.window.GroupBox_partie->btn_retablir, Qt::LeftButton);
    QVERIFY(!s.window.PartieSauvee);
    QTest::mouseClick(s.window.GroupBox_partie->btn_annuler, Qt::LeftButton);
    QVERIFY(s.window.close());
    QCOMPARE(s.messages.choicesAsked, 0);
}

void SolverGameTest::aRackTypedAfterTheLastStepComesBackWithRedo()
{
    // A rack typed by hand is no step of its own: undo shows the rack of the step before, and
    // redo brings back the rack typed, not the one the last step had.
    Solver s;
    s.lay("AB", 8, 8, true);
    s.setRack("XYZ");
    QTest::mouseClick(s.window.GroupBox_partie->btn_annuler, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 0);
    QCOMPARE(s.window.pioche, QString());
    QTest::mouseClick(s.window.GroupBox_partie->btn_retablir, Qt::LeftButton);
    QCOMPARE(s.window.plateau.tileCount(), 2);
    QCOMPARE(s.window.pioche, QString("XYZ"));
}

void SolverGameTest::afterUndoTypingStartsWhereTheArrowStands()
{
    // Undo and redo empty the word field; the next letter starts a new word on the square the
    // arrow stands on, and lays nothing over the word given back (it once replaced its first letter).
    Solver s;
    s.lay("AB", 8, 8, true);
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.cells(8, 8, true, 3), std::string("A |B |.|"));
    QCOMPARE(s.board().fleche_h->pos(), s.squarePosition(10, 8));
    s.type("C");
    QCOMPARE(s.cells(8, 8, true, 4), std::string("A |B |C |.|"));
    QTest::keyClick(s.pioche().Edit_mot, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.cells(8, 8, true, 3), std::string("A |B |.|"));
}

void SolverGameTest::anAutomaticGameExportedAsGcgImportsBackTheSame()
{
    // "Exporter la partie (GCG)…" writes the record for other programs: the encoding, the player,
    // the word list, one line a move. Imported back, the file gives the same record and board.
    Solver s;
    QTemporaryDir dir;
    s.useWordList(testData("solver-small"), "ODS");
    s.window.setWordListName("ODS");
    s.window.drawBag() = motrane::DrawBag(11);
    QTest::mouseClick(s.window.btn_auto, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!s.window.joue_auto, 60000);
    const QStringList rows = recordRows(s);
    const std::string board = motrane::SavedGame::affiche_memo(s.window.plateau);
    QVERIFY(rows.size() > 5);

    s.messages.saveAs = dir.filePath("game");
    s.window.GroupBox_partie->ExporterGcg->trigger();
    QCOMPARE(s.messages.boxes.back().title, QString("Exporter la partie (GCG)"));
    QCOMPARE(s.messages.boxes.back().text, QString("Partie_Motrane.gcg"));
    QCOMPARE(s.messages.lastFilter, QString("Parties GCG (*.gcg)"));
    const QList<QByteArray> lines = readFile(dir.filePath("game.gcg")).split('\n');
    QCOMPARE(lines.value(0), QByteArray("#character-encoding UTF-8"));
    QVERIFY(lines.contains("#player1 Motrane Motrane"));
    QVERIFY(lines.contains("#lexicon ODS"));
    QCOMPARE(std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith('>'); }),
             rows.size());

    QTest::mouseClick(s.window.Btn_vider, Qt::LeftButton);
    const std::size_t boxes = s.messages.boxes.size();
    importGcg(s, dir.filePath("game.gcg"));
    QCOMPARE(s.messages.boxes.size(), boxes + 1);  // the open dialog, and no difference to tell
    QCOMPARE(recordRows(s), rows);
    QCOMPARE(motrane::SavedGame::affiche_memo(s.window.plateau), board);
}

void SolverGameTest::importingAGcgGameStepsThroughItsMoves()
{
    // An imported game shows its record, two players' totals each their own; each move is one
    // step: undo walks back through the game to what was on the board before the import, and a
    // double click on a row shows the board after that move. The game counts as saved.
    Solver s(Language::English);
    QTemporaryDir dir;
    s.lay("ZOO", 1, 1, true);
    const Snapshot before = snapshot(s);
    importGcg(s, writeFile(dir, "game.gcg", kTwoPlayerGame));
    QCOMPARE(s.messages.choicesAsked, 1);  // the word typed was not saved
    QCOMPARE(recordRows(s), (QStringList{"1\tAnn\tACTXYZE\tCAT\tH7\t10\t10", "2\tBob\tDGOQRST\tDAG\t8G\t5\t5",
                                         "3\tAnn\tEXYZ?EE\teX\tI9\t11\t21",
                                         "4\tBob\tOQRST\t(exchange QR)\t\t0\t5",
                                         "5\tAnn\tEYZEE\t(pass)\t\t0\t21"}));
    QCOMPARE(s.window.plateau.tileCount(), 7);
    QVERIFY(s.window.plateau.isBlank(9, 9));
    QVERIFY(s.window.PartieSauvee);
    QVERIFY(!s.window.GroupBox_partie->ListViewPartie->isColumnHidden(motrane::GameRecordModel::PlayerName));
    QCOMPARE(s.window.lbl_score->text(), QString("Score: 21 - 5"));  // Ann's total, then Bob's

    auto& view = *s.window.GroupBox_partie->ListViewPartie;
    const QPoint onSecond = view.visualRect(view.model()->index(1, 3)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onSecond);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, onSecond);
    QCOMPARE(s.window.plateau.tileCount(), 5);
    QCOMPARE(s.window.game().current().record.size(), std::size_t(2));
    QCOMPARE(s.window.lbl_score->text(), QString("Score: 10 - 5"));
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(s.window.GroupBox_partie->btn_annuler, Qt::LeftButton);
    QCOMPARE(snapshot(s), before);
    QCOMPARE(s.window.lbl_score->text(), QString("Score: 0"));
}

void SolverGameTest::aRefusedGcgFileNamesItsLineAndKeepsTheGame_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("truncated line") << Language::French << QByteArray("#player1 Ann Ann\n>Ann: ACT 8G CAT\n")
                                    << QString::fromUtf8("ligne 2, la ligne de coup s'arrête avant ses points");
    QTest::newRow("position off the board")
        << Language::English << QByteArray("#player1 Ann Ann\n>Ann: ACT 8G CAT +10 10\n>Ann: ACT 16A CAT +5 15\n")
        << QString("line 3, the position is off the board (rows 1 to 15, columns A to O)");
    QTest::newRow("a word over another letter")
        << Language::French << QByteArray("#player1 Ann Ann\n>Ann: ACT 8G CAT +10 10\n>Ann: DOG G8 DOG +5 15\n")
        << QString::fromUtf8("ligne 3, le mot recouvre une case qui porte une autre lettre ('DOG')");
    QTest::newRow("binary data") << Language::English << QByteArray("#player1 Ann Ann\n>Ann: \x01\x02 8G\n", 26)
                                 << QString("line 2, the line holds binary data, not text");
    QTest::newRow("more than 500 moves")
        << Language::French << QByteArray("#player1 Ann Ann\n") + QByteArray(">Ann: ABC - +0 0\n").repeated(501)
        << QString::fromUtf8("ligne 502, la partie a plus de 500 coups");
}

void SolverGameTest::aRefusedGcgFileNamesItsLineAndKeepsTheGame()
{
    // A malformed GCG file is refused whole with a message in the interface language naming its
    // line and what is wrong there; the game in the window stays exactly as it was, unsaved, and
    // nothing is asked.
    QFETCH(Language, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    Solver s(language);
    QTemporaryDir dir;
    s.lay("ZOO", 1, 1, true);
    const Snapshot before = snapshot(s);
    const QString file = writeFile(dir, "broken.gcg", bytes);
    importGcg(s, file);
    QVERIFY2(s.lastBoxText().contains(why), qPrintable(s.lastBoxText()));
    QVERIFY(s.lastBoxText().contains(file));
    QCOMPARE(s.messages.choicesAsked, 0);
    QCOMPARE(snapshot(s), before);
    QVERIFY(!s.window.PartieSauvee);
    QVERIFY(!s.window.game().canRedo());
}

void SolverGameTest::pointsThatDifferAreToldAndTheImportGoesOn()
{
    // Points that differ from our scoring, and totals that do not add up, are told in one message
    // naming their lines; the game is imported all the same, with the file's points.
    Solver s;
    QTemporaryDir dir;
    QByteArray text(kTwoPlayerGame);
    text.replace(">Ann: EXYZ?EE 9I eX +11 21", ">Ann: EXYZ?EE 9I eX +30 40");
    importGcg(s, writeFile(dir, "scores.gcg", text));
    QCOMPARE(s.messages.boxes.back().title, QString::fromUtf8("Points différents"));
    const QString told = s.lastBoxText();
    QVERIFY2(told.contains(QString::fromUtf8("ligne 7: 30 points dans le fichier, 11 par notre calcul")), qPrintable(told));
    QVERIFY2(told.contains(QString::fromUtf8("ligne 9: total 21 dans le fichier, 40 en additionnant ses points")),
             qPrintable(told));
    QCOMPARE(recordRows(s).size(), 5);
    QCOMPARE(recordRows(s).value(2), QString("3\tAnn\tEXYZ?EE\teX\tI9\t30\t40"));
}

void SolverGameTest::importingOverAnUnsavedGameAsksFirst()
{
    // Over an unsaved game the import asks the close question once the file is read: Annuler
    // leaves the game as it was.
    Solver s;
    QTemporaryDir dir;
    s.lay("ZOO", 1, 1, true);
    const Snapshot before = snapshot(s);
    s.messages.choice = Answer::Cancel;
    importGcg(s, writeFile(dir, "game.gcg", kTwoPlayerGame));
    QCOMPARE(s.messages.choicesAsked, 1);
    QCOMPARE(snapshot(s), before);
    QVERIFY(!s.window.PartieSauvee);
}

void SolverGameTest::exportingAGameWithNoMoveSaysSo()
{
    // A game with no move played has nothing to export: the player is told, no dialog, no file.
    Solver s;
    s.lay("ZOO", 1, 1, true);
    s.window.GroupBox_partie->ExporterGcg->trigger();
    QCOMPARE(s.messages.boxes.size(), std::size_t(1));
    QCOMPARE(s.lastBoxText(), QString::fromUtf8("La partie n'a encore aucun coup à exporter."));
}

QTEST_MAIN(SolverGameTest)
#include "SolverGameTest.moc"
