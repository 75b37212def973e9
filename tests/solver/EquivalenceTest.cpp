// The engine against the literal searches on many generated positions: random games played to
// various depths, tiles scattered at random, racks with 0, 1 and 2 blanks and full stops, every
// length choice.
#include <random>

#include <gtest/gtest.h>

#include "CompareResults.h"
#include "LiteralSolver.h"
#include "RandomPositions.h"
#include "TestLists.h"
#include "solver/MoveSearch.h"

namespace motrane::test {

namespace {

struct Sweep {
    const char* name;
    const char* dicoref;
    Language language;
    bool realLists;
    int games;         // positions from random games
    int scattered;     // positions of scattered tiles
    int racksPerPosition;
};

void PrintTo(const Sweep& sweep, std::ostream* out) { *out << sweep.name; }

class EngineMatchesLiteral : public ::testing::TestWithParam<Sweep> {};

TEST_P(EngineMatchesLiteral, SameRowsOrderAndBestOnGeneratedPositions)
{
    // Guards: the candidate list (rows, order, scoremax, best_mot) of the fast engine is the
    // one the literal searches produce.
    const Sweep& sweep = GetParam();
    std::string dir = sweep.realLists ? realListsDir() : smallListsDir();
    if (dir.empty())
        GTEST_SKIP() << "the real word lists are not in Dicos/";
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, dir, sweep.dicoref));
    MoveSearch engine(lists);
    LiteralSolver literal(lists);
    std::mt19937_64 rng(20240611u + static_cast<unsigned>(sweep.language) * 7 + (sweep.realLists ? 1000 : 0));

    int compared = 0;
    int rowsSeen = 0;
    for (int p = 0; p < sweep.games + sweep.scattered; ++p) {
        const Position position = p < sweep.games
                                      ? randomGame(engine, sweep.language, rng, static_cast<int>(rng() % 14))
                                      : scatteredTiles(rng, 3 + static_cast<int>(rng() % 30));
        for (int r = 0; r < sweep.racksPerPosition; ++r) {
            const int blanks = r % 3;
            const int stops = rng() % 5 == 0 ? 1 : 0;
            const int size = rng() % 4 == 0 ? 1 + static_cast<int>(rng() % 7) : 7;
            SearchRequest request;
            request.rack = randomRack(rng, position.unseen, std::max(size, blanks + stops), blanks, stops);
            request.lengths = r == 0 ? LengthChoice::all() : randomLengthChoice(rng);
            request.language = sweep.language;
            const SearchResult fast = engine.search(position.board, request);
            const SearchResult slow = literal.search(position.board, request);
            ASSERT_TRUE(sameResults(fast, slow, position.board, request));
            ++compared;
            rowsSeen += static_cast<int>(slow.rows.size());
        }
    }
    RecordProperty("positions", compared);
    RecordProperty("rows", rowsSeen);
    EXPECT_GT(rowsSeen, compared) << "the sweep found almost nothing to compare";
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, EngineMatchesLiteral,
    ::testing::Values(Sweep{"SmallFrench", "ODS", Language::French, false, 100, 30, 6},
                      Sweep{"SmallEnglish", "SOW", Language::English, false, 100, 30, 6},
                      Sweep{"RealSow", "SOW", Language::English, true, 8, 3, 3},
                      Sweep{"RealOds", "ODS", Language::French, true, 6, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace motrane::test
