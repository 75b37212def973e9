// The engine's life around a search: the word index following the lists, stop and yield.
#include <stop_token>

#include <gtest/gtest.h>

#include "TestLists.h"
#include "solver/MoveSearch.h"
#include "solver/Placement.h"
#include "solver/SearchProgress.h"

namespace motrane::test {

namespace {

// Runs a search that pauses at every chance it has, keeping what each pause was told in `calls`.
SearchResult searchPausing(MoveSearch& search, const Board& board, const SearchRequest& request,
                           std::vector<SearchProgress>& calls)
{
    SearchControl control;
    control.yieldInterval = std::chrono::milliseconds(0);
    control.yield = [&calls](const SearchProgress& where) { calls.push_back(where); };
    return search.search(board, request, control);
}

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
    // Guards the window's hook: with a zero interval the search calls back after each line of
    // each phase, crossing words first, then whole words, progress rising to 1.
    WordLists lists;
    ASSERT_NO_FATAL_FAILURE(loadLists(lists, smallListsDir(), "SOW"));
    MoveSearch search(lists);
    Board board;
    board.poser(8, 8, 'A', false);
    std::vector<SearchProgress> calls;
    const SearchResult result = searchPausing(search, board, SearchRequest{"EST", LengthChoice::all(), Language::English}, calls);
    ASSERT_EQ(calls.size(), 60u);
    EXPECT_TRUE(std::is_sorted(calls.begin(), calls.end(),
                               [](const SearchProgress& a, const SearchProgress& b) { return a.done < b.done; }));
    EXPECT_DOUBLE_EQ(calls.back().done, 1.0);
    EXPECT_EQ(calls[29].phase, SearchPhase::CrossingWords);
    EXPECT_EQ(calls[30].phase, SearchPhase::WholeWords);
    // The last call has seen every move: its count and best move are the result's.
    EXPECT_EQ(calls.back().found, static_cast<int>(result.rows.size()));
    EXPECT_EQ(calls.back().scoremax, result.scoremax);
    EXPECT_EQ(calls.back().best_mot, result.best_mot);
    EXPECT_GT(result.found, 0);
}

TEST(MoveSearch, ProgressNamesTheLengthOfTheMoveFoundLastInItsPhase)
{
    // Guards the status text's length: the longest length looked for until a move is found,
    // then the length of the move found last; counts and best points never go down.
    WordLists lists;
    fillLists(lists, {"AS", "TA", "EAST", "SEAT", "EATS", "TEAS"});
    MoveSearch search(lists);
    Board board;
    board.poser(8, 8, 'A', false);
    std::vector<SearchProgress> calls;
    const SearchResult result = searchPausing(search, board, SearchRequest{"EST", LengthChoice::all(), Language::English}, calls);
    ASSERT_EQ(calls.size(), 60u);
    EXPECT_EQ(calls.front().length, 15);  // nothing found yet on the first row
    EXPECT_EQ(calls.front().found, 0);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_GE(calls[i].found, calls[i - 1].found);
        EXPECT_GE(calls[i].scoremax, calls[i - 1].scoremax);
        if (calls[i].phase == SearchPhase::CrossingWords)
            EXPECT_TRUE(calls[i].length == 15 || calls[i].length == 2 || calls[i].length == 4) << i << ": " << calls[i].length;
        else
            EXPECT_EQ(calls[i].length, 3) << i;  // the rack's three tiles form no whole word here
    }
    EXPECT_EQ(calls.back().found, static_cast<int>(result.rows.size()));
}

TEST(MoveSearch, OpeningCountsEachWordOnceThoughItIsListedTwice)
{
    // Guards the status count of an opening search: ZEBRE gives 10 words, 20 rows (across and down).
    WordLists lists;
    fillLists(lists, {"ZEBRE", "BEZ", "REZ", "ZEE", "ERE", "BEE", "BE", "RE", "ZE", "EZ", "ZOO"});
    MoveSearch search(lists);
    std::vector<SearchProgress> calls;
    const SearchResult result = searchPausing(search, Board(), SearchRequest{"ZEBRE", LengthChoice::all(), Language::French}, calls);
    EXPECT_EQ(result.rows.size(), 20u);
    EXPECT_EQ(result.found, 10);
    ASSERT_EQ(calls.size(), 1u);  // one pause, before the opening words are looked for
    EXPECT_EQ(calls.front().phase, SearchPhase::WholeWords);
    EXPECT_EQ(calls.front().length, 5);
}

}  // namespace

}  // namespace motrane::test
