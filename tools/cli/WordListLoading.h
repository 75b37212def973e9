#pragma once

#include <filesystem>
#include <string>

#include "lexicon/WordLists.h"

namespace motrane::cli {

// Loads the word list; on failure names the missing file on stderr and returns false.
bool loadWordListsOrReport(const std::filesystem::path& dir, const std::string& dicoref, WordLists& lists);

}  // namespace motrane::cli
