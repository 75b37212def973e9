#include "WordListLoading.h"

#include <iostream>

#include "lexicon/DictionaryLoader.h"

namespace motrane::cli {

bool loadWordListsOrReport(const Places& places, const std::string& dicoref, WordLists& lists)
{
    std::string failure;
    LoadCallbacks callbacks;
    callbacks.fileFailed = [&failure](int, const std::string& message) { failure = message; };
    if (loadDictionary(places, dicoref, lists, callbacks) != LoadStatus::Complete) {
        std::cerr << "motrane-cli: cannot read the word list: " << failure << '\n';
        return false;
    }
    if (lists.totalWords() == 0) {
        std::cerr << "motrane-cli: the word lists in " << places.wordListFolder(dicoref).string()
                  << " are empty: every word is refused and no move is found\n";
    }
    return true;
}

}  // namespace motrane::cli
