/*
 * Test helpers that fill WordLists from words given inline or from dictionary files, and find the
 * folders that hold the small lists and the full lists.
 */
#include "TestLists.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "lexicon/DictionaryLoader.h"

namespace motrane::test {

void fillLists(WordLists& lists, std::initializer_list<std::string_view> words)
{
    lists.VidageMemoire();
    for (std::string_view word : words)
        lists.append(static_cast<int>(word.size()), word);
    // Each length from kMinWordLength to kMaxWordLength is finished, including lengths that
    // received no word.
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        lists.finishLength(n);
}

void loadLists(WordLists& lists, const std::string& dir, const std::string& dicoref)
{
    ASSERT_EQ(loadDictionary(dir, dicoref, lists), LoadStatus::Complete) << dir << " " << dicoref;
    // The lists come from the source tree, where no index image is to be written.
    lists.setIndexFolder({});
}

std::string smallListsDir() { return std::string(MOTRANE_TEST_DATA) + "/solver-small"; }

std::string realListsDir()
{
    const std::string dir = MOTRANE_SOURCE_DIR;
    // Both the SOW and the ODS7 lists must be present; otherwise the empty result tells callers
    // the full lists are absent.
    if (std::filesystem::exists(dir + "/Dicos/SOW/dico15.txt") && std::filesystem::exists(dir + "/Dicos/ODS7/dico15.txt"))
        return dir;
    return {};
}

}  // namespace motrane::test
