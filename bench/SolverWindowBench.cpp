// What a player waits for in the board solver window, with the bundled SOW list, on the two
// mid-game positions of tools/solver-shot: a search from the click on "Chercher" until the list
// shows with its first row previewed; a letter typed on the board (the refused-word marks
// included); a row previewed; the whole list sorted on a column; in a duplicate game, from
// "Valider" until the top is played on the board and the next turn shows.
//   QT_QPA_PLATFORM=offscreen build/bin/solver_window_bench --benchmark_counters_tabular=true
#include "lexicon/WordLists.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include "app/MessageBoxes.h"
#include "app/solver/CandidateList.h"
#include "app/solver/DuplicateController.h"
#include "app/solver/Motrane_Soluce.h"
#include "app/solver/PiocheGroup.h"
#include "app/solver/SearchRunner.h"
#include "lexicon/DictionaryLoader.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Position {
    const char* board;
    const char* rack;
};
const Position kPositions[] = {
    {"/tools/solver-shot/mid-game-en.mtp", "UNGVNE "},
    {"/tools/solver-shot/mid-game-en.mtp", "AEINRST"},
    {"/tools/solver-shot/mid-game-fr.mtp", "NNBEEA "},
    {"/tools/solver-shot/mid-game-fr.mtp", "ELANTIS"},
};

// Boxes that nobody has to close: the end of a duplicate game tells its summary in one.
class QuietBoxes : public motrane::MessageBoxes {
public:
    void inform(QWidget*, const QString&, const QString&, Look) override {}
    bool ask(QWidget*, const QString&, const QString&) override { return true; }
    Answer askOrCancel(QWidget*, const QString&, const QString&) override { return Answer::No; }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

TFormSoluce& window()
{
    static QuietBoxes messages;
    static TFormSoluce* solver = [] {
        auto* w = new TFormSoluce;
        w->setMessageBoxes(&messages);
        w->retranslate(motrane::Language::English);
        if (motrane::loadDictionary(MOTRANE_SOURCE_DIR, "SOW", w->wordLists()) != motrane::LoadStatus::Complete)
            std::abort();
        w->show();
        return w;
    }();
    return *solver;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Clicks "Chercher" and runs the event loop until the rows are shown.
void searchAndWait(TFormSoluce& w)
{
    QEventLoop loop;
    QObject::connect(&w.searchRunner(), &motrane::SearchRunner::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    w.Btn_chercherClick();
    loop.exec();
}

void load(TFormSoluce& w, const Position& p)
{
    if (!w.loadGame(QStringLiteral(MOTRANE_SOURCE_DIR) + QLatin1String(p.board)))
        std::abort();
    w.GroupBox_pioche->setRack(QString::fromLatin1(p.rack));
}

void BM_SearchUntilListShown(benchmark::State& state)
{
    TFormSoluce& w = window();
    load(w, kPositions[0]);
    searchAndWait(w);  // the word index is built once, on the first search
    std::vector<double> times;
    int rows = 0;
    for (auto _ : state) {
        for (const Position& p : kPositions) {
            load(w, p);
            const auto start = Clock::now();
            searchAndWait(w);
            times.push_back(since(start));
            rows += w.GroupBox_resultats->rowCount();
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["rows_per_search"] = static_cast<double>(rows) / static_cast<double>(times.size());
}
BENCHMARK(BM_SearchUntilListShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LetterTypedOnTheBoard(benchmark::State& state)
{
    TFormSoluce& w = window();
    load(w, kPositions[0]);
    std::vector<double> times;
    for (auto _ : state) {
        w.fondMouseDown(10, 2);
        const auto start = Clock::now();
        w.GroupBox_pioche->Edit_mot->setText(QStringLiteral("Q"));
        times.push_back(since(start));
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_LetterTypedOnTheBoard)->Unit(benchmark::kMillisecond);

void BM_RowPreviewed(benchmark::State& state)
{
    TFormSoluce& w = window();
    load(w, kPositions[0]);
    searchAndWait(w);
    QTreeView* view = w.GroupBox_resultats->ListView;
    const int rows = view->model()->rowCount();
    std::vector<double> times;
    int row = 0;
    for (auto _ : state) {
        row = (row + 7) % rows;
        const auto start = Clock::now();
        view->setCurrentIndex(view->model()->index(row, 0));
        times.push_back(since(start));
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_RowPreviewed)->Unit(benchmark::kMillisecond);

void BM_ListSortedOnAColumn(benchmark::State& state)
{
    TFormSoluce& w = window();
    load(w, kPositions[0]);
    searchAndWait(w);
    std::vector<double> times;
    int column = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        w.GroupBox_resultats->ListViewColumnClick(column);
        times.push_back(since(start));
        column = (column + 1) % 6;
    }
    state.counters["median_ms"] = median(times);
    state.counters["rows"] = w.GroupBox_resultats->rowCount();
}
BENCHMARK(BM_ListSortedOnAColumn)->Unit(benchmark::kMillisecond);

void BM_DuplicateSubmitUntilTopShown(benchmark::State& state)
{
    // The top of each turn laid on the board and submitted, game after game (numbers 1, 2, …);
    // the time runs from the submission until the board, the rack and the record show the next
    // turn, painted.
    TFormSoluce& w = window();
    motrane::DuplicateController& duplicate = w.duplicate();
    std::uint64_t game = 0;
    std::vector<double> times;
    for (auto _ : state) {
        if (!duplicate.playing()) {
            state.PauseTiming();
            duplicate.start(++game);
            QApplication::processEvents();
            state.ResumeTiming();
        }
        for (const motrane::PlacedTile& tile : duplicate.game()->current()->topTiles)
            w.plateau.poser(tile.x, tile.y, tile.letter, tile.blank);
        const auto start = Clock::now();
        duplicate.submit();
        w.repaint();
        QApplication::processEvents();
        times.push_back(since(start));
    }
    duplicate.abandon();
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["games"] = static_cast<double>(game);
}
BENCHMARK(BM_DuplicateSubmitUntilTopShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
