// A whole duplicate game of tops on the bundled ODS and SOW lists, the word index made ready
// beforehand: every turn's draw (with its rejected racks), the search and the choice of the top
// with its blanks where they score most. Each game number is played once per pass over the
// numbers; the counters give the median and slowest game, on the wall clock and on the thread's
// CPU clock (the second says more on a machine shared with other work), and the slowest answer of
// a turn: from the player's answer to the next turn drawn with its top, what a window waits for.
//   build/bin/duplicate_bench --benchmark_counters_tabular=true
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "Timing.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/WordLists.h"
#include "solver/DuplicateGame.h"
#include "solver/MoveSearch.h"

namespace {

using namespace motrane;

constexpr int kGames = 20;  // game numbers 1..kGames

using bench::median;
using bench::threadCpuMs;

void BM_DuplicateGameOfTops(benchmark::State& state, const char* list)
{
    WordLists lists;
    if (loadDictionary(MOTRANE_SOURCE_DIR, list, lists) != LoadStatus::Complete) {
        state.SkipWithError("word list missing");
        return;
    }
    lists.setIndexFolder({});  // no index image in the source tree
    MoveSearch search(lists);
    search.prepare();
    const Language language = listLanguage(list);
    std::vector<double> wall, cpu;
    double slowestAnswer = 0;
    int turns = 0, rejections = 0, games = 0, tops = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        seed = seed % kGames + 1;
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        DuplicateGame game(search, lists, language, seed);
        for (;;) {
            const auto asked = std::chrono::steady_clock::now();
            if (!game.propose(DuplicateProposal::pass()))
                break;
            slowestAnswer = std::max(slowestAnswer, std::chrono::duration<double, std::milli>(
                                                        std::chrono::steady_clock::now() - asked).count());
        }
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(threadCpuMs() - cpuStart);
        for (const DuplicateTurn& turn : game.turns())
            rejections += static_cast<int>(turn.rejected.size());
        turns += game.summary().turns;
        tops += game.summary().topTotal;
        ++games;
    }
    state.counters["game_median_ms"] = median(wall);
    state.counters["game_max_ms"] = *std::max_element(wall.begin(), wall.end());
    state.counters["cpu_median_ms"] = median(cpu);
    state.counters["cpu_max_ms"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["answer_max_ms"] = slowestAnswer;
    state.counters["turns_per_game"] = static_cast<double>(turns) / games;
    state.counters["rejects_per_game"] = static_cast<double>(rejections) / games;
    state.counters["tops_per_game"] = static_cast<double>(tops) / games;
}
BENCHMARK_CAPTURE(BM_DuplicateGameOfTops, ODS, "ODS")->Unit(benchmark::kMillisecond)->Iterations(2 * kGames);
BENCHMARK_CAPTURE(BM_DuplicateGameOfTops, SOW, "SOW")->Unit(benchmark::kMillisecond)->Iterations(2 * kGames);

}  // namespace

BENCHMARK_MAIN();
