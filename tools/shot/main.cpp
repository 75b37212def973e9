// Starts Motrane on a program folder, opens one of its windows as a player would from the menus,
// and prints that window's X id once it is painted, for tools/screenshot.sh.
//   motrane-shot FOLDER [main|solver|about|help|import|menu|refused|question|web|download]
// "import" opens the import dialog from its menu item, "menu" the menu "Langue et Dictionnaire"
// (picture it with WHOLE_SCREEN=1), "refused" the message an empty file gets from the import. The
// last three have no menu item of their own: "question" closes the main window over an unsaved game
// on the shown board (the save question), "web" and "download" show those windows directly.
#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/ApplicationLook.h"
#include "app/ImportListDialog.h"
#include "app/ListImportController.h"
#include "app/MessageBoxes.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/Motrane_main.h"
#include "online/Motrane_mail.h"
#include "online/Motrane_tele.h"
#include "online/BrowserChoice.h"

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    motrane::prepareApplication(app);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: motrane-shot FOLDER [main|solver|about|help|import|menu|refused|question|web|download]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString what = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("main");

    motrane::DialogMessageBoxes messages;
    // Pages are shown by the browser the program would choose; no version check goes out.
    TfMain fMain({folder, &messages, motrane::browserFactoryFor(motrane::currentBrowserConditions()), nullptr});
    if (!fMain.FormCreate())
        return 1;

    auto announce = [](QWidget* window) {
        QTimer::singleShot(700, window, [window] {
            std::printf("%llu\n", static_cast<unsigned long long>(window->window()->winId()));
            std::fflush(stdout);
        });
    };
    QTimer::singleShot(300, &fMain, [&] {
        if (what == QLatin1String("solver")) {
            fMain.ScrabbleSoluce1->trigger();
            announce(fMain.FormSoluce);
        } else if (what == QLatin1String("help")) {
            fMain.UtilisationdeMotrane1->trigger();
            announce(fMain.FormOrder);
        } else if (what == QLatin1String("about")) {
            // The about box is modal: it is announced from inside its own loop.
            QTimer::singleShot(0, &fMain, [&] { announce(QApplication::activeModalWidget()); });
            fMain.AproposdeMotrane2->trigger();
        } else if (what == QLatin1String("import")) {
            fMain.Importerunelistedemots1->trigger();
            announce(fMain.listImport->dialog());
        } else if (what == QLatin1String("menu")) {
            fMain.Options2->popup(fMain.mapToGlobal(QPoint(4, 0)));
            fMain.Options2->setActiveAction(fMain.Langue1->menuAction());
            QTest::keyClick(fMain.Options2, Qt::Key_Right);
            announce(&fMain);
        } else if (what == QLatin1String("refused")) {
            // An empty file: refused before anything is written.
            const QString empty = QDir(folder).filePath(QStringLiteral("empty.txt"));
            QFile(empty).open(QIODevice::WriteOnly);
            fMain.Importerunelistedemots1->trigger();
            fMain.listImport->dialog()->Edit_fichier->setText(empty);
            QTimer::singleShot(0, &fMain, [&] { announce(QApplication::activeModalWidget()); });
            fMain.listImport->dialog()->accept();
        } else if (what == QLatin1String("question")) {
            fMain.ScrabbleSoluce1->trigger();
            fMain.FormSoluce->PartieSauvee = false;
            QTimer::singleShot(0, &fMain, [&] { announce(QApplication::activeModalWidget()); });
            fMain.close();
        } else if (what == QLatin1String("web")) {
            fMain.FormOrder->show();
            announce(fMain.FormOrder);
        } else if (what == QLatin1String("download")) {
            fMain.FormTele->show();
            announce(fMain.FormTele);
        } else {
            announce(&fMain);
        }
    });
    return app.exec();
}
