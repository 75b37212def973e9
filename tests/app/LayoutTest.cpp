#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "LayoutChecks.h"

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void layoutCheckSeesEveryKindOfFault_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("problem");
        QTest::newRow("none") << "none" << "";
        QTest::newRow("overlap") << "overlap" << "Button1 (10,40 80x25) overlaps Button2 (60,50 80x25)";
        QTest::newRow("outside") << "outside" << "Button2 (150,50 80x25) sticks out of Group (200x100)";
        QTest::newRow("clipped label") << "label" << "Label (10,20 20x17) is ";
        QTest::newRow("clipped radio") << "radio" << "Radio (100,20 40x17) is ";
        QTest::newRow("clipped caption") << "caption" << "Group (5,5 200x100) is ";
        QTest::newRow("hidden controls are not looked at") << "hidden" << "";
    }

    void layoutCheckSeesEveryKindOfFault()
    {
        // Guards the layout checks the window tests rely on: each kind of fault is reported, and only it.
        QFETCH(QString, fault);
        QFETCH(QString, problem);
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        window.resize(300, 200);
        auto* group = new QGroupBox(QStringLiteral("Pioche"), &window);
        group->setObjectName(QStringLiteral("Group"));
        group->setGeometry(5, 5, 200, 100);
        auto* label = new QLabel(QStringLiteral("Lettres"), group);
        label->setObjectName(QStringLiteral("Label"));
        label->setGeometry(10, 20, label->sizeHint().width(), 17);
        auto* radio = new QRadioButton(QStringLiteral("Tous"), group);
        radio->setObjectName(QStringLiteral("Radio"));
        radio->setGeometry(100, 20, radio->sizeHint().width() + 4, 17);
        auto* one = new QPushButton(QStringLiteral("Un"), group);
        one->setObjectName(QStringLiteral("Button1"));
        one->setGeometry(10, 40, 80, 25);
        auto* two = new QPushButton(QStringLiteral("Deux"), group);
        two->setObjectName(QStringLiteral("Button2"));
        two->setGeometry(100, 50, 80, 25);

        if (fault == QLatin1String("overlap"))
            two->move(60, 50);
        else if (fault == QLatin1String("outside"))
            two->move(150, 50);
        else if (fault == QLatin1String("label"))
            label->resize(20, 17);
        else if (fault == QLatin1String("radio"))
            radio->resize(40, 17);
        else if (fault == QLatin1String("caption"))
            group->setTitle(QStringLiteral("Une légende bien plus longue que la boîte qui la porte"));
        else if (fault == QLatin1String("hidden")) {
            two->move(60, 50);
            two->hide();
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList problems = layoutProblems(&window);
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.front().startsWith(problem), qPrintable(problems.front()));
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
