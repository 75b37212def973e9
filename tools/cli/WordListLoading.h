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

}  // namespace motrane::cli
