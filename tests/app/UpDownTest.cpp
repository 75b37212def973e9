#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/UpDown.h"

// The up-down and its number edit, shared by the finder's query and the solver's length choices.
class UpDownTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsStepWithinTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("moves");
        QTest::newRow("up twice") << 7 << 2 << 0 << 9 << 2;
        QTest::newRow("up past the top") << 14 << 3 << 0 << 15 << 1;
        QTest::newRow("down past the bottom") << 3 << 0 << 4 << 2 << 1;
        QTest::newRow("up then down") << 5 << 1 << 1 << 5 << 2;
    }

    void arrowsStepWithinTheRange()
    {
        // Each arrow moves the position by one inside 2..15 and signals only a real move.
        QFETCH(int, start);
        QFETCH(int, ups);
        QFETCH(int, downs);
        QFETCH(int, end);
        QFETCH(int, moves);
        QWidget parent;
        QLineEdit* edit = motrane::makeNumberEdit(&parent, "edMotsDe", {84, 65, 24, 21}, start);
        motrane::UpDown* arrows = motrane::makeUpDownBeside(edit, "udMotsDe", 2, 15, start);
        QCOMPARE(arrows->position(), start);
        const QList<QToolButton*> buttons = arrows->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 2);
        QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
        QToolButton* down = up == buttons[0] ? buttons[1] : buttons[0];
        QSignalSpy moved(arrows, &motrane::UpDown::positionChanged);
        for (int i = 0; i < ups; ++i)
            up->click();
        for (int i = 0; i < downs; ++i)
            down->click();
        QCOMPARE(arrows->position(), end);
        QCOMPARE(moved.size(), moves);
    }

    void upDownStandsRightAgainstItsEdit()
    {
        // The pair reads as one control: the arrows just right of the edit, as tall, in its parent.
        QWidget parent;
        QLineEdit* edit = motrane::makeNumberEdit(&parent, "Edit10", {60, 54, 30, 26}, 1);
        motrane::UpDown* arrows = motrane::makeUpDownBeside(edit, "UpDown_seq", 1, 15, 1);
        QCOMPARE(arrows->parentWidget(), &parent);
        QCOMPARE(arrows->objectName(), QStringLiteral("UpDown_seq"));
        QCOMPARE(arrows->geometry(), QRect(90, 54, 15, 26));
        QCOMPARE(edit->text(), QStringLiteral("1"));
        QCOMPARE(edit->maxLength(), 2);
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
    }
};

QTEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
