#include "lexicon/DictionaryLoader.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace motrane {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kYieldBudget = std::chrono::milliseconds(8);
constexpr int kClockCheckEvery = 1024;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool readWholeFile(const std::filesystem::path& path, std::string& out)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    char buffer[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        out.append(buffer, n);
        if (n < sizeof buffer)
            break;
    }
    return std::ferror(file.get()) == 0;
}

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
    lists.VidageMemoire();
    if (dictionaryFolder(dicoref).empty())
        return LoadStatus::Failed;
    std::string text;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        if (callbacks.lengthStarted)
            callbacks.lengthStarted(n);
        // A read that fails half-way still leaves what it read in `text`: those words are kept.
        text.clear();
        const bool ok = readWholeFile(dictionaryFile(programDir, dicoref, n), text);
        appendLines(text, n, lists, callbacks.yield);
        lists.finishLength(n);
        if (!ok)
            return LoadStatus::Failed;
        if (callbacks.yield)
            callbacks.yield();
    }
    return LoadStatus::Complete;
}

}  // namespace motrane
