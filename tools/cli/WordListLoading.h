#pragma once

#include <filesystem>
#include <string>

#include "lexicon/Places.h"
#include "lexicon/WordLists.h"

namespace motrane::cli {

// Loads the word list; on failure says on stderr which file could not be read and why, and returns
// false. Lists that loaded but hold no word get a hint on stderr.
bool loadWordListsOrReport(const Places& places, const std::string& dicoref, WordLists& lists);

}  // namespace motrane::cli
