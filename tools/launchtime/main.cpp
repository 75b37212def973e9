// Starts the real main window on a program folder and prints how long after the launch it was
// ready: the window shown with its word list loaded, then the board solver's index made ready as
// its first search would (read from an index image, or built). The launch is the moment given in
// MOTRANE_LAUNCH_NS (nanoseconds since the epoch, as `date +%s%N` prints it), else main()'s start.
// It also prints the processor time the process had at both moments, which a busy machine changes
// less than the wall time:
//   mode <TAB> portable|installed <TAB> window <TAB> MS <TAB> index <TAB> MS <TAB> image|built
//        <TAB> processor <TAB> MS <TAB> MS
//   motrane-launchtime --dir PROGRAM_FOLDER
#include <QApplication>
#include <QCommandLineParser>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/MessageBoxes.h"
#include "app/Motrane_main.h"
#include "app/solver/Motrane_Soluce.h"
#include "solver/MoveSearch.h"

namespace {

using Clock = std::chrono::system_clock;

Clock::time_point launchTime()
{
    if (const char* given = std::getenv("MOTRANE_LAUNCH_NS"))
        return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(std::atoll(given))));
    return Clock::now();
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time the process has had so far, all its threads together.
double processorMilliseconds()
{
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1000.0 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Every box would stop the measure: it is counted and answered at once.
class CountingMessageBoxes : public motrane::MessageBoxes {
public:
    void inform(QWidget*, const QString& title, const QString& text, Look) override
    {
        std::fprintf(stderr, "message: %s: %s\n", qPrintable(title), qPrintable(text));
        ++count;
    }
    bool ask(QWidget*, const QString&, const QString&) override { return ++count, false; }
    Answer askOrCancel(QWidget*, const QString&, const QString&) override { return ++count, Answer::Cancel; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int count = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const Clock::time_point launched = launchTime();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"dir", "the program folder", "folder"});
    parser.process(app);
    if (!parser.isSet("dir")) {
        std::fprintf(stderr, "usage: motrane-launchtime --dir PROGRAM_FOLDER\n");
        return 2;
    }
    CountingMessageBoxes messages;
    TfMain window({parser.value("dir"), &messages});
    if (!window.FormCreate() || messages.count > 0) {
        std::fprintf(stderr, "motrane-launchtime: the window did not start cleanly\n");
        return 1;
    }
    const double windowReady = millisecondsSince(launched);
    const double windowProcessor = processorMilliseconds();
    motrane::MoveSearch search(window.FormSoluce->wordLists());
    search.prepare();
    const double indexReady = millisecondsSince(launched);
    const double indexProcessor = processorMilliseconds();
    std::printf("mode\t%s\twindow\t%.0f\tindex\t%.0f\t%s\tprocessor\t%.0f\t%.0f\n",
                window.places().portable() ? "portable" : "installed", windowReady, indexReady,
                search.indexReadFromImage() ? "image" : "built", windowProcessor, indexProcessor);
    return 0;
}
