// Opens the main window on a copy of an installation, runs one word search as a player would,
// then saves a picture of the window and prints how long the search took from the click until
// its last row was on the screen. Used by tools/screenshot.sh and for the window timing.
//   motrane-windowshot --dir DIR [--lang fr|en] [--list ODS|SOW|TWL] [--rack LETTERS] [--jokers N]
//                      [--seq LETTERS] [--letter1 L] [--check WORD] [--out FILE.png]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "app/MessageBoxes.h"
#include "app/Motrane_main.h"
#include "app/UpDown.h"
#include "lexicon/AtomicFile.h"
#include "app/finder/QueryPanel.h"
#include "app/finder/ResultListModel.h"
#include "app/finder/ResultTabs.h"
#include "app/finder/WordCheckGroup.h"

namespace {

QString option(const QStringList& args, const QString& name, const QString& fallback = {})
{
    const int at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// A program folder whose data are links to the installation in `from`.
bool layOut(const QString& from, const QString& to, const QString& langue, const QString& dicoref)
{
    QDir source(from);
    for (const char* folder : {"Dicos", "Skins", "Aide", "Definitions"})
        if (!QFile::link(source.absoluteFilePath(QLatin1String(folder)), QDir(to).filePath(QLatin1String(folder))))
            return false;
    const QString config = QStringLiteral("[Fenetre]\r\nLeft=0\r\nTop=0\r\nApparence=Standard\r\nSkin=Cooller\r\nLangue=") +
                           langue + QStringLiteral("\r\nDicoref=") + dicoref + QStringLiteral("\r\nDicodef=0\r\n");
    std::string error;
    return motrane::writeFileAtomically(QDir(to).filePath(QStringLiteral("Motrane_Conf.ini")).toStdString(),
                                        config.toStdString(), error);
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool english = option(args, QStringLiteral("--lang"), QStringLiteral("fr")) == QLatin1String("en");
    const QString list = option(args, QStringLiteral("--list"), english ? QStringLiteral("SOW") : QStringLiteral("ODS"));
    QTemporaryDir folder;
    if (!layOut(option(args, QStringLiteral("--dir"), QStringLiteral(".")), folder.path(),
                english ? QStringLiteral("anglais") : QStringLiteral("francais"), list)) {
        std::fprintf(stderr, "motrane-windowshot: cannot lay out a program folder from --dir\n");
        return 2;
    }

    motrane::DialogMessageBoxes messages;
    TfMain window({folder.path(), &messages});
    if (!window.FormCreate())
        return 1;
    motrane::QueryPanel& query = *window.query;
    query.Edit2->setText(option(args, QStringLiteral("--rack")));
    query.UpDown_jok->setPosition(option(args, QStringLiteral("--jokers"), QStringLiteral("0")).toInt());
    query.Edit4->setText(option(args, QStringLiteral("--letter1")));
    if (!query.Edit4->text().isEmpty())
        query.RadioButton1->setChecked(true);
    query.Edit8->setText(option(args, QStringLiteral("--seq")));
    if (!query.Edit8->text().isEmpty())
        query.RadioButton11->setChecked(true);
    const QString check = option(args, QStringLiteral("--check"));
    if (!check.isEmpty()) {
        window.wordCheck->Edit9->setText(check);
        window.wordCheck->btnVerifierClick();
    }
    QApplication::processEvents();

    // The first search of a run and a second one, the window being warm by then; wall time, and
    // the processor time the program had (the machine may be busy with others).
    double wall[2] = {}, processor[2] = {};
    for (int run = 0; run < 2; ++run) {
        QElapsedTimer clock;
        const double cpuBefore = processSeconds();
        clock.start();
        query.btnLancerRech->click();  // the search runs to its end inside the click
        QApplication::processEvents();
        window.repaint();  // the last rows are on the screen once this paint is done
        wall[run] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        processor[run] = (processSeconds() - cpuBefore) * 1e3;
    }
    int rows = 0;
    for (int tab = 0; tab < window.results->tabCount(); ++tab)
        rows += window.results->listModel(tab)->rowCount();
    std::printf("rows %d, tabs %d, click to last row shown: first search %.1f ms (processor %.1f ms), second %.1f ms "
                "(processor %.1f ms)\n",
                rows, window.results->tabCount(), wall[0], processor[0], wall[1], processor[1]);
    std::printf("status: %s | %s\n", window.StatusBar1->text().toUtf8().constData(),
                window.StatusBar2->text().toUtf8().constData());

    const QString out = option(args, QStringLiteral("--out"));
    if (!out.isEmpty() && !window.grab().save(out))
        return 1;
    return 0;
}
