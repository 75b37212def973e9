// The engine's life around a search: the word index following the lists, stop and yield.
#include <stop_token>

#include <gtest/gtest.h>

#include "TestLists.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"

namespace motrane::test {

namespace {

TEST(MoveSearch, IndexFollowsTheListsWhenTheyAreReloaded)
{
    // Guards the index's staleness check: after the lists are emptied and filled again, searches use the new words.
    WordLists lists;
    fillLists(lists, {"HA"});
    MoveSearch search(lists);
    const SearchRequest request{"HAS", LengthChoice::all(), Language::French};
    ASSERT_EQ(search.search(Board(), request).rows.size(), 2u);
    fillLists(lists, {"AS", "SA", "HAS"});
    const SearchResult result = search.search(Board(), request);
    ASSERT_EQ(result.rows.size(), 6u);
    EXPECT_EQ(result.rows.front().word, "HAS");
}

TEST(MoveSearch, StopAskedBeforehandEndsTheSearchWithWhatWasFound)
{
    // Guards stopping: a stop request ends the search early, flagged, with the rows found until then.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    Board board;
    place_lettres(board, "QUOTA", Candidate{"QUOTA", 6, 8, 'H', 5, 0});
    std::stop_source source;
    source.request_stop();
    SearchControl control;
    control.stop = source.get_token();
    const SearchResult stopped = search.search(board, SearchRequest{"AEIRST ", LengthChoice::all(), Language::English}, control);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.rows.empty());
    const SearchResult full = search.search(board, SearchRequest{"AEIRST ", LengthChoice::all(), Language::English});
    EXPECT_FALSE(full.stopped);
    EXPECT_FALSE(full.rows.empty());
}

TEST(MoveSearch, YieldIsCalledWithProgressWhileSearching)
{
    // Guards the window's hook: with a zero interval the search calls back after each line, progress rising to 1.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    Board board;
    board.poser(8, 8, 'A', false);
    std::vector<double> calls;
    SearchControl control;
    control.yieldInterval = std::chrono::milliseconds(0);
    control.yield = [&calls](double done) { calls.push_back(done); };
    search.search(board, SearchRequest{"EST", LengthChoice::all(), Language::English}, control);
    ASSERT_EQ(calls.size(), 30u);
    EXPECT_TRUE(std::is_sorted(calls.begin(), calls.end()));
    EXPECT_DOUBLE_EQ(calls.back(), 1.0);
}

}  // namespace

}  // namespace motrane::test
