#pragma once

#include <array>
#include <vector>

#include "finder/FinderResult.h"

namespace motrane {

// Sorts rows by score, highest first (or lowest first); rows of equal score keep their order.
void sortByScore(std::vector<FoundWord>& rows, bool lowestFirst = false);

// The sort state that every result list of the window shares: a click on a column header sorts
// on that column (1: the word, as text; 2: the score, as a number) in the direction the column's
// flag gives, then flips the flag. Rows that compare equal keep their order.
class ResultSortState {
public:
    enum class Mode { Text, Number };

    // ListViewColumnClick: sorts `rows` on `column` (0, 1 or 2) and flips that column's flag.
    void sortOnColumn(std::vector<FoundWord>& rows, int column);
    // What the search does at the end of each length: the score column, highest first.
    void sortByScoreAfterSearch(std::vector<FoundWord>& rows);

    Mode mode() const { return mode_; }
    bool reversed(int column) const { return column >= 0 && column < 3 && reverse_[column]; }

private:
    Mode mode_ = Mode::Text;
    std::array<bool, 3> reverse_{};
};

}  // namespace motrane
