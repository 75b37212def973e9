// Stopping and yielding during a word search, and the per-word tables kept across searches.
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FinderFixtures.h"
#include "LiteralFinder.h"
#include "finder/WordFinder.h"

namespace motrane::test {

namespace {

// 676 words of four letters AAxy, every one formable from AA and two jokers, and a few shorter ones.
void fillManyFourLetterWords(WordLists& lists)
{
    std::vector<std::pair<int, std::string>> lines{{2, "AA"}, {3, "AAA"}};
    for (char x = 'A'; x <= 'Z'; ++x)
        for (char y = 'A'; y <= 'Z'; ++y)
            lines.emplace_back(4, std::string("AA") + x + y);
    fillRaw(lists, lines);
}

FinderQuery twoAsAndTwoJokers()
{
    FinderQuery query;
    query.rack = "AA";
    query.jokers = 2;
    return query;
}

TEST(FinderControl, StopDuringALengthPassesOverTheRestAndWalksNoFurtherLength)
{
    // Guards the stop: words after the request are not examined, the current length still gets
    // its sort, and the next stop test ends the search.
    WordLists lists;
    fillManyFourLetterWords(lists);
    WordFinder finder(lists);
    std::stop_source source;
    std::vector<int> walked;
    int yields = 0;
    FinderControl control;
    control.stop = source.get_token();
    control.yieldInterval = std::chrono::milliseconds(0);
    control.yield = [&](const FinderResult& sofar) {
        ++yields;
        EXPECT_GT(sofar.compteurtot, 0);
        source.request_stop();
    };
    control.lengthDone = [&](int length, const FinderResult&) { walked.push_back(length); };
    const FinderResult result = finder.search(twoAsAndTwoJokers(), control);

    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(yields, 1);
    EXPECT_EQ(walked, std::vector<int>{4});
    ASSERT_EQ(result.tabs.size(), 1u);
    EXPECT_GT(result.compteurtot, 0);
    EXPECT_LT(result.compteurtot, 676);
    EXPECT_EQ(static_cast<int>(result.tabs[0].rows.size()), result.compteurtot);
    // The rows found are the first words of the list, sorted by score.
    for (std::size_t i = 1; i < result.tabs[0].rows.size(); ++i)
        EXPECT_GE(result.tabs[0].rows[i - 1].score, result.tabs[0].rows[i].score);
}

TEST(FinderControl, YieldSeesTheRowsGrowAndLengthDoneSeesThemUnsorted)
{
    // Guards what a window reads while the search runs: rows only appended, in list order, until the length ends.
    WordLists lists;
    fillManyFourLetterWords(lists);
    WordFinder finder(lists);
    std::vector<int> counts;
    std::vector<std::string> firstRowsAtLengthEnd;
    FinderControl control;
    control.yieldInterval = std::chrono::milliseconds(0);
    control.yield = [&](const FinderResult& sofar) { counts.push_back(sofar.compteurtot); };
    control.lengthDone = [&](int, const FinderResult& sofar) {
        if (!sofar.tabs.empty())
            firstRowsAtLengthEnd.emplace_back(sofar.tabs.back().rows.front().word);
    };
    const FinderResult result = finder.search(twoAsAndTwoJokers(), control);
    EXPECT_FALSE(result.stopped);
    ASSERT_GE(counts.size(), 2u);
    for (std::size_t i = 1; i < counts.size(); ++i)
        EXPECT_GE(counts[i], counts[i - 1]);
    EXPECT_EQ(result.compteurtot, 676 + 1 + 1);
    ASSERT_FALSE(firstRowsAtLengthEnd.empty());
    EXPECT_EQ(firstRowsAtLengthEnd.front(), "AAAA");                  // list order before the sort
    EXPECT_EQ(result.tabs[0].rows.front().word, "AAKK");  // the first of the highest scores after it
}

TEST(FinderControl, ReloadedListsAreSearchedAfreshEvenAtTheSameSizes)
{
    // Guards the per-word tables: a new loading of the lists, even of the same sizes, is never searched with old tables.
    WordLists lists;
    fillRaw(lists, {{2, "AB"}, {3, "ABC"}});
    WordFinder finder(lists);
    FinderQuery query;
    query.rack = "XYZ";
    EXPECT_EQ(finder.search(query).compteurtot, 0);
    fillRaw(lists, {{2, "XY"}, {3, "XYZ"}});
    FinderResult result = finder.search(query);
    EXPECT_EQ(result, literalSearch(lists, query));
    EXPECT_EQ(result.compteurtot, 2);
}

}  // namespace

}  // namespace motrane::test
