#include "lexicon/DictionaryLoader.h"

#include <chrono>

namespace motrane {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kYieldBudget = std::chrono::milliseconds(8);
constexpr int kClockCheckEvery = 1024;

}  // namespace

std::string dictionaryFolder(std::string_view dicoref)
{
    if (dicoref == "ODS")
        return "ODS7";
    if (dicoref == "SOW" || dicoref == "TWL")
        return std::string(dicoref);
    return {};
}

std::filesystem::path dictionaryFile(const std::filesystem::path& programDir, std::string_view dicoref,
                                     int length)
{
    return programDir / "Dicos" / dictionaryFolder(dicoref) / ("dico" + std::to_string(length) + ".txt");
}

void appendLines(std::string_view text, int length, WordLists& lists, const std::function<void()>& yield)
{
    std::string line;
    auto lastYield = Clock::now();
    int sinceCheck = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (raw.find('\r') == std::string_view::npos) {
            lists.append(length, raw);
        } else {
            line.clear();
            for (char c : raw)
                if (c != '\r')
                    line.push_back(c);
            lists.append(length, line);
        }
        if (yield && ++sinceCheck == kClockCheckEvery) {
            sinceCheck = 0;
            if (Clock::now() - lastYield >= kYieldBudget) {
                yield();
                lastYield = Clock::now();
            }
        }
    }
}

LoadStatus loadDictionary(const std::filesystem::path& programDir, std::string_view dicoref, WordLists& lists,
                          const LoadCallbacks& callbacks)
{
    if (dictionaryFolder(dicoref).empty()) {
        lists.VidageMemoire();
        return LoadStatus::Failed;
    }
    const DictionarySource files = [&](int length) {
        return readFileCarefully(dictionaryFile(programDir, dicoref, length), kDictionaryFileByteLimit);
    };
    return loadDictionary(files, lists, callbacks);
}

LoadStatus loadDictionary(const DictionarySource& source, WordLists& lists, const LoadCallbacks& callbacks)
{
    lists.VidageMemoire();
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        if (callbacks.lengthStarted)
            callbacks.lengthStarted(n);
        // A read that fails half-way still gives what it read: those words are kept.
        const FileContents contents = source(n);
        appendLines(contents.bytes, n, lists, callbacks.yield);
        lists.finishLength(n);
        if (!contents.ok()) {
            if (callbacks.fileFailed)
                callbacks.fileFailed(n, contents.message);
            return LoadStatus::Failed;
        }
        if (callbacks.yield)
            callbacks.yield();
    }
    return LoadStatus::Complete;
}

}  // namespace motrane
