#pragma once

#include <filesystem>
#include <string>

#include "lexicon/Places.h"
#include "lexicon/WordLists.h"

namespace motrane {
class MoveSearch;
}

namespace motrane::cli {

// Loads the word list; on failure says on stderr which file could not be read and why, and returns
// false. Lists that loaded but hold no word get a hint on stderr.
bool loadWordListsOrReport(const Places& places, const std::string& dicoref, WordLists& lists);

// Starts reading the list's index image while the list loads: the one kept, else the one made with
// the package.
void readIndexImageAhead(MoveSearch& search, const Places& places, const std::string& dicoref);

// Removes the temporary files that a killed run left in the list's index folder, where the index
// image is written (see removeStaleTemporaries).
void removeLeftoversOfTheIndex(const Places& places, const std::string& dicoref);

// Says on stderr, when `search` built an index too large to keep as an image beside `lists`,
// that each run builds it again.
void reportIndexKeptInMemory(const MoveSearch& search, const WordLists& lists);

}  // namespace motrane::cli
