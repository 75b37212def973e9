// The board solver keeps the player's game: every action that would replace an unsaved game asks
// first, saving never replaces a file unasked, and the dialogs start where the last game was.
#include "lexicon/WordLists.h"

#include <algorithm>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

}  // namespace

Q_DECLARE_METATYPE(Replacing)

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

QTEST_MAIN(SolverGameTest)
#include "SolverGameTest.moc"
