/*
 * Wraps word list loading and index image handling for the command-line commands, turning failures
 * and odd states into lines on stderr. loadWordListsOrReport catches the loader's file failure
 * through a callback and prints it; the index helpers choose the folder a MoveSearch reads ahead,
 * clear temporary files from the kept index folder, and report an index that stays in memory.
 */
#include "WordListLoading.h"

#include <iostream>

#include "lexicon/AtomicFile.h"
#include "lexicon/DictionaryLoader.h"
#include "solver/MoveSearch.h"

namespace motrane::cli {

bool loadWordListsOrReport(const Places& places, const std::string& dicoref, WordLists& lists)
{
    std::string failure;
    LoadCallbacks callbacks;
    // Each call overwrites the message, so only the last failing file is printed.
    callbacks.fileFailed = [&failure](int, const std::string& message) { failure = message; };
    if (loadDictionary(places, dicoref, lists, callbacks) != LoadStatus::Complete) {
        std::cerr << "motrane-cli: cannot read the word list: " << failure << '\n';
        return false;
    }
    // An empty list still returns true: the run goes on, and the hint only warns.
    if (lists.totalWords() == 0) {
        std::cerr << "motrane-cli: the word lists in " << places.wordListFolder(dicoref).string()
                  << " are empty: every word is refused and no move is found\n";
    }
    return true;
}

void readIndexImageAhead(MoveSearch& search, const Places& places, const std::string& dicoref)
{
    const std::filesystem::path kept = places.indexFolder(dicoref);
    const std::filesystem::path shipped = places.shippedIndexFolder(dicoref);
    std::error_code missing;
    // The kept image wins when there is no shipped folder (empty path) or the kept image exists;
    // if exists() fails, the error code makes it read as absent, so the shipped folder is used.
    search.readImageAhead(shipped.empty() || std::filesystem::exists(kept / MoveSearch::kIndexImageName, missing)
                              ? kept
                              : shipped);
}

void removeLeftoversOfTheIndex(const Places& places, const std::string& dicoref)
{
    removeStaleTemporaries({places.indexFolder(dicoref)});
}

void reportIndexKeptInMemory(const MoveSearch& search, const WordLists& lists)
{
    if (!search.indexKeptInMemoryOnly())
        return;
    std::cerr << "motrane-cli: the index of the word list is larger than " << search.imageByteLimit()
              << " bytes, too large to keep in " << lists.indexFolder().string() << ": each run builds it again\n";
}

}  // namespace motrane::cli
