// Loading a whole word list, and one word check, on the bundled lists.
#include <benchmark/benchmark.h>

#include "lexicon/DictionaryLoader.h"
#include "lexicon/WordCheck.h"

namespace {

const char* kSourceDir = MOTRANE_SOURCE_DIR;

void BM_LoadWholeList(benchmark::State& state, const char* list)
{
    // The lists live outside the timed loop, so after the loop they hold the last load, which
    // gives the "words" counter.
    motrane::WordLists lists;
    for (auto _ : state) {
        // Any status other than Complete stops the run with an error instead of timing a partial
        // or missing list.
        if (motrane::loadDictionary(kSourceDir, list, lists) != motrane::LoadStatus::Complete) {
            state.SkipWithError("word list missing");
            break;
        }
        benchmark::DoNotOptimize(lists.totalWords());
    }
    state.counters["words"] = static_cast<double>(lists.totalWords());
}
BENCHMARK_CAPTURE(BM_LoadWholeList, SOW, "SOW")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_LoadWholeList, ODS, "ODS")->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WordCheck(benchmark::State& state, const char* word)
{
    // Static, so it is loaded once, on the first run of either capture while it is still empty.
    // Both words and every repetition then share it, and the load stays outside the timed loop.
    static motrane::WordLists lists;
    if (lists.totalWords() == 0 && motrane::loadDictionary(kSourceDir, "SOW", lists) != motrane::LoadStatus::Complete) {
        state.SkipWithError("word list missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(motrane::checkWord(lists, word));
}
BENCHMARK_CAPTURE(BM_WordCheck, accepted, "quixotic")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_WordCheck, refused, "qzxotics")->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
