/*
 * Puts result rows in order. sortByScore sorts stably by score, with a counting sort when scores
 * span at most 4096 values and a stable comparison sort otherwise. ResultSortState keeps a mode
 * and one direction flag per column, which each click reads, then flips. Score-column clicks in
 * number mode go to sortByScore.
 */
#include "finder/ResultOrder.h"

#include <algorithm>
#include <string_view>

namespace motrane {

void sortByScore(std::vector<FoundWord>& rows, bool lowestFirst)
{
    if (rows.size() < 2)
        return;
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end(),
                                                 [](const FoundWord& a, const FoundWord& b) { return a.score < b.score; });
    // Example: scores 3 to 17 give 15 buckets. Working in long long keeps the +1 from overflowing
    // when scores span the whole int range.
    const long long range = static_cast<long long>(high->score) - low->score + 1;
    if (range > 4096) {
        std::stable_sort(rows.begin(), rows.end(), [lowestFirst](const FoundWord& a, const FoundWord& b) {
            return lowestFirst ? a.score < b.score : a.score > b.score;
        });
        return;
    }
    // Scores span a small range: a counting sort keeps equal rows in order in linear time.
    const int top = high->score, bottom = low->score;
    auto bucket = [&](const FoundWord& row) {
        // Bucket 0 is the group shown first: the top score when descending, the bottom score when
        // ascending.
        return static_cast<std::size_t>(lowestFirst ? row.score - bottom : top - row.score);
    };
    // Counts are stored one slot ahead, so after the running sum starts[b] is where bucket b
    // begins. Example: scores 5, 3, 5 descending give buckets 0, 2, 0, counts [0,2,0,1], then
    // starts [0,2,2,3]. The two 5s go to 0 and 1, and the 3 goes to 2.
    std::vector<std::size_t> starts(static_cast<std::size_t>(range) + 1, 0);
    for (const FoundWord& row : rows)
        ++starts[bucket(row) + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    std::vector<FoundWord> sorted(rows.size());
    for (const FoundWord& row : rows)
        sorted[starts[bucket(row)]++] = row;
    rows = std::move(sorted);
}

void ResultSortState::sortOnColumn(std::vector<FoundWord>& rows, int column)
{
    if (column < 0 || column > 2)
        return;
    // Column 0 leaves the mode as it was.
    if (column == 1)
        mode_ = Mode::Text;
    else if (column == 2)
        mode_ = Mode::Number;
    // The flag is read before it is flipped: false means highest score first, or text from A up.
    const bool reverse = reverse_[column];
    if (mode_ == Mode::Number && column == 2) {
        sortByScore(rows, reverse);
        reverse_[column] = !reverse_[column];
        return;
    }

    // Column 0 holds no text: every row compares equal to every other, in either mode.
    auto text = [column](const FoundWord& row) { return column == 1 ? std::string_view(row.word) : std::string_view(); };
    auto number = [column](const FoundWord& row) { return column == 2 ? static_cast<long long>(row.score) : 0LL; };
    auto before = [&](const FoundWord& a, const FoundWord& b) {
        if (mode_ == Mode::Text) {
            const int c = text(a).compare(text(b));
            return reverse ? c > 0 : c < 0;
        }
        const long long x = number(a), y = number(b);
        return reverse ? x < y : x > y;
    };
    // This path only runs for column 1 and for column 0. Column 0 compares all rows equal, so it
    // keeps their order and still flips its flag.
    std::stable_sort(rows.begin(), rows.end(), before);
    reverse_[column] = !reverse_[column];
}

void ResultSortState::sortByScoreAfterSearch(std::vector<FoundWord>& rows)
{
    // Clearing the flag first makes the result highest first whatever earlier clicks left. The
    // next click on the score column then gives lowest first.
    reverse_[2] = false;
    sortOnColumn(rows, 2);
}

}  // namespace motrane
