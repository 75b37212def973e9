// The word finder's engine on the bundled SOW list (loaded once, outside the timing):
// a 7-letter rack with a joker, the 15-letter worst case with two jokers, a sequence query and a
// longest-words query. The rows counter is the number of words each query lists. BM_MarkJokers
// tells, for every row of a query's result, which letters take its jokers, as the result lists
// do for the rows they show.
#include <benchmark/benchmark.h>

#include "finder/JokerLetters.h"
#include "finder/WordFinder.h"
#include "lexicon/DictionaryLoader.h"

namespace {

const motrane::WordLists* sowLists()
{
    static motrane::WordLists lists;
    static const bool loaded = motrane::loadDictionary(MOTRANE_SOURCE_DIR, "SOW", lists) == motrane::LoadStatus::Complete;
    return loaded ? &lists : nullptr;
}

motrane::FinderQuery rack(const char* letters, int jokers)
{
    motrane::FinderQuery query;
    query.rack = letters;
    query.jokers = jokers;
    query.language = motrane::Language::English;
    return query;
}

void BM_Find(benchmark::State& state, motrane::FinderQuery query)
{
    const motrane::WordLists* lists = sowLists();
    if (!lists) {
        state.SkipWithError("the SOW word list is missing");
        return;
    }
    motrane::WordFinder finder(*lists);
    int rows = finder.search(query).compteurtot;  // also builds the per-word tables, outside the timing
    for (auto _ : state) {
        motrane::FinderResult result = finder.search(query);
        rows = result.compteurtot;
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = rows;
}

void BM_MarkJokers(benchmark::State& state, motrane::FinderQuery query)
{
    const motrane::WordLists* lists = sowLists();
    if (!lists) {
        state.SkipWithError("the SOW word list is missing");
        return;
    }
    motrane::WordFinder finder(*lists);
    const motrane::FinderResult result = finder.search(query);
    const motrane::JokerLetters jokers(query);
    for (auto _ : state) {
        unsigned marked = 0;
        for (const motrane::ResultTab& tab : result.tabs)
            for (const motrane::FoundWord& row : tab.rows)
                marked += jokers.of(row.word) != 0;
        benchmark::DoNotOptimize(marked);
    }
    state.counters["rows"] = result.compteurtot;
}

motrane::FinderQuery sequenceQuery()
{
    motrane::FinderQuery query = rack("AEIRST", 1);
    query.sequence = {"ING", motrane::Placement::Anywhere, 1};
    return query;
}

motrane::FinderQuery longestQuery()
{
    motrane::FinderQuery query = rack("QUIXOTE", 1);
    query.lengthMode = motrane::LengthMode::Longest;
    return query;
}

BENCHMARK_CAPTURE(BM_Find, rack7_joker1, rack("AEINRST", 1))
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Find, rack15_jokers2_worst, rack("AEIOURSTLNDCGPM", 2))
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Find, sequence_ING, sequenceQuery())
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Find, longest_QUIXOTE_joker1, longestQuery())
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_MarkJokers, rack15_jokers2_worst, rack("AEIOURSTLNDCGPM", 2))
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_MarkJokers, sequence_ING, sequenceQuery())
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
