// The engine against the literal search, row for row, on generated queries of every kind.
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FinderFixtures.h"
#include "LiteralFinder.h"
#include "finder/WordFinder.h"

namespace motrane::test {

namespace {

std::string describe(const FinderQuery& q)
{
    auto imposed = [](const Imposed& i) {
        static const char* const kPlaces[] = {"any", "start", "end"};
        return "'" + i.letters + "' " + kPlaces[static_cast<int>(i.placement)] + ":" + std::to_string(i.position);
    };
    static const char* const kModes[] = {"all", "longest", "exactly"};
    std::ostringstream out;
    out << "rack '" << q.rack << "' jokers " << q.jokers << " letter1 " << imposed(q.letter1) << " letter2 "
        << imposed(q.letter2) << " seq " << imposed(q.sequence) << " length "
        << kModes[static_cast<int>(q.lengthMode)] << " " << q.length;
    return out.str();
}

struct Coverage {
    int queries = 0;
    int productive = 0;  // queries that found at least one word
    int withJokers[3] = {};
    int byLetterPlacement[3] = {};
    int bySequencePlacement[3] = {};
    int byLengthMode[3] = {};
    int rows = 0;
};

// Compares the two searches on `count` queries drawn with `seed`; returns what the queries covered
// among those that found words.
Coverage compareOn(const WordLists& lists, Language language, unsigned seed, int count)
{
    Coverage coverage;
    std::mt19937 random(seed);
    WordFinder finder(lists);
    for (int i = 0; i < count; ++i) {
        const FinderQuery query = randomQuery(random, lists, language);
        const FinderResult expected = literalSearch(lists, query);
        const FinderResult actual = finder.search(query);
        EXPECT_EQ(actual, expected) << "query " << i << ": " << describe(query);
        if (actual != expected)
            return coverage;  // one fault tells enough
        ++coverage.queries;
        if (expected.compteurtot == 0)
            continue;
        ++coverage.productive;
        coverage.rows += expected.compteurtot;
        ++coverage.withJokers[query.jokers];
        for (const Imposed* letter : {&query.letter1, &query.letter2})
            if (!letter->letters.empty())
                ++coverage.byLetterPlacement[static_cast<int>(letter->placement)];
        if (!query.sequence.letters.empty())
            ++coverage.bySequencePlacement[static_cast<int>(query.sequence.placement)];
        ++coverage.byLengthMode[static_cast<int>(query.lengthMode)];
    }
    return coverage;
}

// The generated queries must reach every kind of constraint with words found, or the comparison proves little.
void expectBroadCoverage(const Coverage& c, int minimumEach)
{
    EXPECT_GE(c.productive * 4, c.queries) << "too few queries found anything";
    for (int j = 0; j < 3; ++j)
        EXPECT_GE(c.withJokers[j], minimumEach) << "jokers " << j;
    for (int p = 0; p < 3; ++p) {
        EXPECT_GE(c.byLetterPlacement[p], minimumEach) << "letter placement " << p;
        EXPECT_GE(c.bySequencePlacement[p], minimumEach) << "sequence placement " << p;
        EXPECT_GE(c.byLengthMode[p], minimumEach) << "length mode " << p;
    }
}

struct ListCase {
    const char* name;
    const char* dicoref;  // a sample of a real list, or nullptr for the awkward list
    Language language;
    unsigned seed;
    int queries;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class FinderEquivalence : public ::testing::TestWithParam<ListCase> {};

TEST_P(FinderEquivalence, EngineMatchesTheLiteralSearchRowForRow)
{
    // Guards every rule of the search against the literal walk: on the awkward list (repeated and
    // faulty lines) and on samples of the English and French lists with their letter values.
    const ListCase& c = GetParam();
    WordLists lists;
    if (c.dicoref)
        loadSampleLists(lists, c.dicoref);
    else
        fillAwkwardLists(lists);
    const Coverage coverage = compareOn(lists, c.language, c.seed, c.queries);
    EXPECT_EQ(coverage.queries, c.queries);
    expectBroadCoverage(coverage, 20);
}

INSTANTIATE_TEST_SUITE_P(Lists, FinderEquivalence,
                         ::testing::Values(ListCase{"AwkwardList", nullptr, Language::English, 20240601u, 3000},
                                           ListCase{"EnglishSample", "SOW", Language::English, 7u, 1500},
                                           ListCase{"FrenchSample", "ODS", Language::French, 99u, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace motrane::test
