// The dictionary loader on any bytes, split into the fourteen files at every "\xFF\xFE": a file
// the input does not reach is missing. Each list holds exactly its file's lines (LF or CR LF
// ends, lone CRs dropped, empty lines skipped), the loading stops at the first missing file,
// and the longer lists stay empty.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "lexicon/DictionaryLoader.h"

namespace {

constexpr std::string_view kSeparator = "\xFF\xFE";

std::vector<std::string> expectedWords(std::string_view file)
{
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= file.size(); ++i) {
        if (i == file.size() || file[i] == '\n') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else if (file[i] != '\r') {
            word.push_back(file[i]);
        }
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> files;
    while (files.size() < 14 && !input.empty()) {
        const std::size_t end = input.find(kSeparator);
        files.push_back(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + kSeparator.size());
    }
    const int present = static_cast<int>(files.size());

    int yields = 0;
    std::vector<int> started;
    int failedLength = 0;
    motrane::LoadCallbacks callbacks;
    callbacks.lengthStarted = [&](int n) { started.push_back(n); };
    callbacks.yield = [&] { ++yields; };
    callbacks.fileFailed = [&](int n, const std::string&) { failedLength = n; };
    const motrane::DictionarySource source = [&](int length) {
        motrane::FileContents contents;
        const int index = length - motrane::kMinWordLength;
        if (index < present) {
            contents.bytes = std::string(files[index]);
        } else {
            contents.failure = motrane::ReadFailure::Missing;
            contents.message = "dico" + std::to_string(length) + ".txt is missing";
        }
        return contents;
    };
    motrane::WordLists lists;
    lists.append(2, "ZZ");  // whatever was there before is emptied first
    const motrane::LoadStatus status = motrane::loadDictionary(source, lists, callbacks);

    FUZZ_CHECK((status == motrane::LoadStatus::Complete) == (present == 14));
    FUZZ_CHECK(failedLength == (present == 14 ? 0 : present + motrane::kMinWordLength));
    FUZZ_CHECK(static_cast<int>(started.size()) == std::min(present + 1, 14));
    std::size_t total = 0;
    for (int n = motrane::kMinWordLength; n <= motrane::kMaxWordLength; ++n) {
        const int index = n - motrane::kMinWordLength;
        const std::vector<std::string> expected =
            index < present ? expectedWords(files[index]) : std::vector<std::string>{};
        FUZZ_CHECK(std::ranges::equal(lists.words(n), expected));
        total += expected.size();
        for (const std::string& word : expected)
            if (static_cast<int>(word.size()) == n)
                FUZZ_CHECK(lists.contains(word));
    }
    FUZZ_CHECK(lists.totalWords() == total);
    return 0;
}
