/*
 * Fills WordLists from one text file per word length. The two path-based loaders check the list
 * code and build a source that reads each length's file through readFileCarefully under
 * kDictionaryFileByteLimit. They hand that source to the source-based loader and, only on a
 * complete load, record where the index images live. The source-based loader clears the lists,
 * then reads the lengths in increasing order and stops at the first file that fails.
 */
#include "lexicon/DictionaryLoader.h"

#include "lexicon/Places.h"

namespace motrane {

// Any other code gives an empty folder name, which the two path-based loaders take as an unknown
// list and fail on.
std::string dictionaryFolder(std::string_view dicoref)
{
    if (dicoref == "ODS")
        return "ODS7";
    if (dicoref == "SOW" || dicoref == "TWL")
        return std::string(dicoref);
    return {};
}

std::filesystem::path listFile(const std::filesystem::path& listFolder, int length)
{
    // For example, length 7 gives listFolder/dico7.txt.
    return listFolder / ("dico" + std::to_string(length) + ".txt");
}

std::filesystem::path dictionaryFile(const std::filesystem::path& programDir, std::string_view dicoref,
                                     int length)
{
    return listFile(programDir / "Dicos" / dictionaryFolder(dicoref), length);
}

void appendLines(std::string_view text, int length, WordLists& lists, const std::function<void()>& yield)
{
    lists.appendText(length, std::string(text), yield);
}

LoadStatus loadDictionary(const std::filesystem::path& programDir, std::string_view dicoref, WordLists& lists,
                          const LoadCallbacks& callbacks)
{
    // An unknown list still empties the lists before failing, so no words from an earlier load
    // linger.
    if (dictionaryFolder(dicoref).empty()) {
        lists.VidageMemoire();
        return LoadStatus::Failed;
    }
    const DictionarySource files = [&](int length) {
        return readFileCarefully(dictionaryFile(programDir, dicoref, length), kDictionaryFileByteLimit);
    };
    const LoadStatus status = loadDictionary(files, lists, callbacks);
    if (status == LoadStatus::Complete)
        lists.setIndexFolder(dictionaryFile(programDir, dicoref, kMinWordLength).parent_path());
    return status;
}

LoadStatus loadDictionary(const Places& places, std::string_view dicoref, WordLists& lists,
                          const LoadCallbacks& callbacks)
{
    if (dictionaryFolder(dicoref).empty()) {
        lists.VidageMemoire();
        return LoadStatus::Failed;
    }
    const std::filesystem::path folder = places.wordListFolder(dicoref);
    const DictionarySource files = [&](int length) {
        return readFileCarefully(listFile(folder, length), kDictionaryFileByteLimit);
    };
    const LoadStatus status = loadDictionary(files, lists, callbacks);
    if (status == LoadStatus::Complete) {
        lists.setIndexFolder(places.indexFolder(dicoref));
        lists.setShippedIndexFolder(places.shippedIndexFolder(dicoref));
    }
    return status;
}

LoadStatus loadDictionary(const DictionarySource& source, WordLists& lists, const LoadCallbacks& callbacks)
{
    lists.VidageMemoire();
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        if (callbacks.lengthStarted)
            callbacks.lengthStarted(n);
        // A read that fails half-way still gives what it read: those words are kept.
        FileContents contents = source(n);
        lists.appendText(n, std::move(contents.bytes), callbacks.yield);
        // This runs before the failure check, so a partly read list is finished like any other
        // before the load stops.
        lists.finishLength(n);
        if (!contents.ok()) {
            if (callbacks.fileFailed)
                callbacks.fileFailed(n, contents.message);
            return LoadStatus::Failed;
        }
        // One yield per length, on top of any that appendText makes while splitting the text.
        if (callbacks.yield)
            callbacks.yield();
    }
    return LoadStatus::Complete;
}

}  // namespace motrane
