// The move search on SOW: the engine and the literal searches on the same mid-game positions
// (10 to 40 tiles on the board) with racks of 7 tiles holding 0, 1 or 2 blanks, all lengths;
// and a whole automatic game. Each search is timed on the wall clock and on the thread's CPU
// clock: on a machine shared with other work the second says more about the search itself.
//   build/bin/solver_bench --benchmark_counters_tabular=true
#include <algorithm>
#include <filesystem>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "LiteralSolver.h"
#include "RandomPositions.h"
#include "Timing.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/WordLists.h"
#include "solver/AutoPlay.h"
#include "solver/MoveSearch.h"
#include "solver/WordGraph.h"

namespace {

using namespace motrane;

constexpr int kPositions = 30;

const WordLists& sow()
{
    static WordLists lists = [] {
        WordLists l;
        if (loadDictionary(MOTRANE_SOURCE_DIR, "SOW", l) != LoadStatus::Complete)
            std::abort();
        l.setIndexFolder({});  // no index image in the source tree
        return l;
    }();
    return lists;
}

MoveSearch& engine()
{
    static MoveSearch search(sow());
    search.prepare();
    return search;
}

struct Sample {
    Board board;
    std::string rack;
};

// The fixed positions: boards from seeded random games, kept when they hold 10 to 40 tiles.
const std::vector<Sample>& samples(int blanks)
{
    static std::vector<std::vector<Sample>> byBlanks = [] {
        std::vector<std::vector<Sample>> all(3);
        std::mt19937_64 rng(8151);
        while (static_cast<int>(all[0].size()) < kPositions) {
            const test::Position p = test::randomGame(engine(), Language::English, rng, 3 + static_cast<int>(rng() % 10));
            const int tiles = p.board.tileCount();
            if (tiles < 10 || tiles > 40)
                continue;
            for (int b = 0; b <= 2; ++b)
                all[b].push_back(Sample{p.board, test::randomRack(rng, p.unseen, 7, b, 0)});
        }
        return all;
    }();
    return byBlanks[blanks];
}

using bench::median;
using bench::threadCpuMs;

template <typename Search>
void sweep(benchmark::State& state, Search&& search)
{
    const auto& set = samples(static_cast<int>(state.range(0)));
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::size_t rows = 0;
    for (auto _ : state) {
        for (const Sample& s : set) {
            const double cpuStart = threadCpuMs();
            const auto start = std::chrono::steady_clock::now();
            const SearchResult result = search(s);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            cpuTimes.push_back(threadCpuMs() - cpuStart);
            rows += result.rows.size();
            benchmark::DoNotOptimize(result.rows.data());
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["cpu_median_ms"] = median(cpuTimes);
    // The worst position: each position's median over the repetitions, then the slowest of
    // those, so that one run slowed by other work does not stand for the position.
    std::vector<double> perPosition;
    for (std::size_t p = 0; p < set.size(); ++p) {
        std::vector<double> runs;
        for (std::size_t i = p; i < cpuTimes.size(); i += set.size())
            runs.push_back(cpuTimes[i]);
        perPosition.push_back(median(runs));
    }
    state.counters["cpu_worst_ms"] = *std::max_element(perPosition.begin(), perPosition.end());
    state.counters["rows_per_pos"] = static_cast<double>(rows) / static_cast<double>(times.size());
    state.counters["positions"] = static_cast<double>(set.size());
}

void BM_EngineSearch(benchmark::State& state)
{
    sweep(state, [](const Sample& s) {
        return engine().search(s.board, SearchRequest{s.rack, LengthChoice::all(), Language::English});
    });
}
BENCHMARK(BM_EngineSearch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LiteralSearch(benchmark::State& state)
{
    test::LiteralSolver literal(sow());
    sweep(state, [&](const Sample& s) {
        return literal.search(s.board, SearchRequest{s.rack, LengthChoice::all(), Language::English});
    });
}
BENCHMARK(BM_LiteralSearch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

// A whole automatic game (the word index is built beforehand).
void BM_AutoPlayGame(benchmark::State& state)
{
    std::uint64_t seed = 1;
    int turns = 0;
    int games = 0;
    for (auto _ : state) {
        DrawBag bag(seed++, Language::English);
        AutoPlay autoplay(engine(), Language::English);
        turns += static_cast<int>(autoplay.play(bag).turns.size());
        ++games;
    }
    state.counters["turns_per_game"] = static_cast<double>(turns) / games;
}
BENCHMARK(BM_AutoPlayGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Building the word index from the loaded lists (the first use of a list, or no image).
void BM_BuildWordIndex(benchmark::State& state)
{
    for (auto _ : state) {
        const detail::WordGraph graph = detail::WordGraph::build(sow(), sow().contentChecksum());
        benchmark::DoNotOptimize(graph.nodeCount());
    }
    const detail::WordGraph graph = detail::WordGraph::build(sow(), sow().contentChecksum());
    state.counters["nodes"] = graph.nodeCount();
    state.counters["left_edges"] = graph.leftCount();
    state.counters["image_MB"] = static_cast<double>(graph.image().size()) / 1e6;
}
BENCHMARK(BM_BuildWordIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// SOW's files copied to a folder of their own, loaded, with the index image written beside them.
struct ImageFolder {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("motrane-bench-" + std::to_string(::getpid()));
    WordLists lists;

    ImageFolder()
    {
        for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
            const auto to = dictionaryFile(root, "SOW", n);
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(dictionaryFile(MOTRANE_SOURCE_DIR, "SOW", n), to);
        }
        if (loadDictionary(root, "SOW", lists) != LoadStatus::Complete)
            std::abort();
        MoveSearch first(lists);
        first.prepare();  // builds the index and writes its image
    }
    ~ImageFolder() { std::filesystem::remove_all(root); }
    std::filesystem::path image() const { return lists.indexFolder() / MoveSearch::kIndexImageName; }
};

// The index ready after a load, from the image written on an earlier start: what the first
// search after a start or a change of list waits for.
void BM_IndexFromImage(benchmark::State& state)
{
    const ImageFolder folder;
    if (!std::filesystem::exists(folder.image())) {
        state.SkipWithError("no image was written");
        return;
    }
    for (auto _ : state) {
        MoveSearch search(folder.lists);
        search.prepare();
        if (!search.indexReadFromImage()) {
            state.SkipWithError("the image was refused");
            break;
        }
    }
    state.counters["image_MB"] = static_cast<double>(std::filesystem::file_size(folder.image())) / 1e6;
}
BENCHMARK(BM_IndexFromImage)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
