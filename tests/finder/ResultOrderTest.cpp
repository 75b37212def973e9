// The column sort of the result lists: shared reverse flags, text and number modes, stable order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "finder/ResultOrder.h"

namespace motrane::test {

namespace {

std::vector<FoundWord> rows(std::initializer_list<FoundWord> list) { return list; }

std::string words(const std::vector<FoundWord>& list)
{
    std::string out;
    for (const FoundWord& row : list)
        out += std::string(row.word) + ":" + std::to_string(row.score) + " ";
    return out;
}

TEST(ResultOrder, SearchSortPutsHighestScoresFirstAndKeepsDictionaryOrderForTies)
{
    // Guards the end-of-length sort: score descending, rows of equal score in the order found.
    ResultSortState state;
    auto list = rows({{"AB", 4}, {"ZA", 11}, {"BA", 4}, {"AA", 2}, {"ZO", 11}});
    state.sortByScoreAfterSearch(list);
    EXPECT_EQ(words(list), "ZA:11 ZO:11 AB:4 BA:4 AA:2 ");
    EXPECT_TRUE(state.reversed(2));
    EXPECT_EQ(state.mode(), ResultSortState::Mode::Number);
}

TEST(ResultOrder, FirstScoreClickAfterASearchShowsLowestFirstThenHighest)
{
    // Guards the flag left set by the search's own sort.
    ResultSortState state;
    auto list = rows({{"AA", 2}, {"ZA", 11}, {"AB", 4}});
    state.sortByScoreAfterSearch(list);
    state.sortOnColumn(list, 2);
    EXPECT_EQ(words(list), "AA:2 AB:4 ZA:11 ");
    state.sortOnColumn(list, 2);
    EXPECT_EQ(words(list), "ZA:11 AB:4 AA:2 ");
}

TEST(ResultOrder, WordColumnFlagIsSharedByEveryList)
{
    // Guards the shared flags: A to Z on one list, then Z to A on the next list clicked.
    ResultSortState state;
    auto five = rows({{"RATES", 5}, {"ASTER", 5}, {"TARES", 5}});
    auto four = rows({{"RATE", 4}, {"TEAR", 4}, {"ARTS", 4}});
    state.sortOnColumn(five, 1);
    state.sortOnColumn(four, 1);
    EXPECT_EQ(words(five), "ASTER:5 RATES:5 TARES:5 ");
    EXPECT_EQ(words(four), "TEAR:4 RATE:4 ARTS:4 ");
    EXPECT_EQ(state.mode(), ResultSortState::Mode::Text);
}

TEST(ResultOrder, ReversedNumberSortKeepsTiesInTheirOrder)
{
    // Guards stability in both directions.
    ResultSortState state;
    auto list = rows({{"B", 3}, {"A", 1}, {"C", 3}, {"D", 1}});
    state.sortOnColumn(list, 2);
    EXPECT_EQ(words(list), "B:3 C:3 A:1 D:1 ");
    state.sortOnColumn(list, 2);
    EXPECT_EQ(words(list), "A:1 D:1 B:3 C:3 ");
}

TEST(ResultOrder, HiddenColumnMovesNothingAndKeepsTheMode)
{
    // Guards column 0, whose texts are all empty: the order and the sort mode stay.
    ResultSortState state;
    auto list = rows({{"ZA", 11}, {"AA", 2}, {"AB", 4}});
    state.sortOnColumn(list, 2);
    const std::string before = words(list);
    state.sortOnColumn(list, 0);
    EXPECT_EQ(words(list), before);
    EXPECT_EQ(state.mode(), ResultSortState::Mode::Number);
    EXPECT_TRUE(state.reversed(0));
}

}  // namespace

}  // namespace motrane::test
