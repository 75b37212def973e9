#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace motrane {

// One word found, with its points. The word is a view into the word lists searched, valid until
// they are next emptied: whoever keeps rows longer copies the words.
struct FoundWord {
    std::string_view word;
    int score = 0;

    bool operator==(const FoundWord&) const = default;
};

// The words of one length, in the order the result list shows them.
struct ResultTab {
    int length = 0;
    std::vector<FoundWord> rows;

    bool operator==(const ResultTab&) const = default;
};

// What a search leaves behind. While the search runs, rows are only ever appended to the last tab.
struct FinderResult {
    std::vector<ResultTab> tabs;  // in the order they were opened: the longest length first
    int compteurtot = 0;          // words found
    std::string bestWord;         // the first word found with the best score
    int bestScore = 0;
    int lastLength = 0;  // the length of the last word found (0: none yet)
    bool stopped = false;

    bool operator==(const FinderResult&) const = default;
};

}  // namespace motrane
