#include "WordListLoading.h"

#include <iostream>

#include "lexicon/DictionaryLoader.h"

namespace motrane::cli {

bool loadWordListsOrReport(const std::filesystem::path& dir, const std::string& dicoref, WordLists& lists)
{
    int current = 0;
    LoadCallbacks callbacks;
    callbacks.lengthStarted = [&current](int n) { current = n; };
    if (loadDictionary(dir, dicoref, lists, callbacks) == LoadStatus::Complete)
        return true;
    std::cerr << "motrane-cli: cannot read the word list: " << dictionaryFile(dir, dicoref, current).string()
              << '\n';
    return false;
}

}  // namespace motrane::cli
