#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "lexicon/DictionaryLoader.h"

namespace motrane {
namespace {

namespace fs = std::filesystem;

// A temporary program folder with a Dicos/ tree written by the test.
class DictionaryFolder {
public:
    DictionaryFolder()
        : root_(fs::temp_directory_path() / ("motrane-dicos-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter_++)))
    {
        fs::create_directories(root_);
    }
    ~DictionaryFolder() { fs::remove_all(root_); }

    void write(const std::string& list, int length, const std::string& bytes)
    {
        const fs::path file = dictionaryFile(root_, list, length);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void writeAll(const std::string& list)
    {
        for (int n = 2; n <= 15; ++n)
            write(list, n, std::string(n, 'A') + "\r\n" + std::string(n, 'B') + "\r\n");
    }
    void remove(const std::string& list, int length) { fs::remove(dictionaryFile(root_, list, length)); }
    const fs::path& root() const { return root_; }

private:
    static inline int counter_ = 0;
    fs::path root_;
};

TEST(DictionaryLoaderTest, filesLiveInTheFolderOfTheirList)
{
    // ODS is read from ODS7; SOW and TWL from folders of their own name.
    EXPECT_EQ(dictionaryFile("/p", "ODS", 2), fs::path("/p/Dicos/ODS7/dico2.txt"));
    EXPECT_EQ(dictionaryFile("/p", "SOW", 15), fs::path("/p/Dicos/SOW/dico15.txt"));
    EXPECT_EQ(dictionaryFile("/p", "TWL", 10), fs::path("/p/Dicos/TWL/dico10.txt"));
    EXPECT_EQ(dictionaryFolder("XYZ"), "");
}

TEST(DictionaryLoaderTest, lineEndsOfEveryKindGiveTheSameWords)
{
    // LF, CR LF, a lone CR (dropped, not a line end), a last line without end, empty lines.
    struct Row { const char* name; std::string text; WordLists::List expected; };
    const Row rows[] = {
        {"lf", "AIE\nBAS\nETE\n", {"AIE", "BAS", "ETE"}},
        {"crlf", "AIE\r\nBAS\r\nETE\r\n", {"AIE", "BAS", "ETE"}},
        {"no final end", "AIE\r\nBAS\r\nETE", {"AIE", "BAS", "ETE"}},
        {"lone cr dropped", "AI\rE\nBAS\r\r\n", {"AIE", "BAS"}},
        {"cr only file is one line", "AIE\rBAS\rETE\r", {"AIEBASETE"}},
        {"empty lines skipped", "\n\r\nAIE\n\nBAS\n", {"AIE", "BAS"}},
        {"empty file", "", {}},
        {"lines kept unchanged", "aie\nABCD\n", {"aie", "ABCD"}},
    };
    for (const Row& row : rows) {
        WordLists lists;
        appendLines(row.text, 3, lists);
        EXPECT_EQ(lists.words(3), row.expected) << row.name;
    }
}

TEST(DictionaryLoaderTest, loadsAllFourteenFilesInOrderAndReportsEachLength)
{
    // Every length is announced before its file is read, in increasing order.
    DictionaryFolder folder;
    folder.writeAll("TWL");
    WordLists lists;
    std::vector<int> announced;
    LoadCallbacks callbacks;
    callbacks.lengthStarted = [&](int n) { announced.push_back(n); };
    ASSERT_EQ(loadDictionary(folder.root(), "TWL", lists, callbacks), LoadStatus::Complete);
    std::vector<int> expected;
    for (int n = 2; n <= 15; ++n)
        expected.push_back(n);
    EXPECT_EQ(announced, expected);
    EXPECT_EQ(lists.totalWords(), 28u);
    EXPECT_TRUE(lists.contains(std::string(15, 'B')));
}

TEST(DictionaryLoaderTest, aMissingFileStopsTheLoadingAndKeepsTheShorterLists)
{
    // The lists before the missing file keep their words, the rest stay empty.
    DictionaryFolder folder;
    folder.writeAll("TWL");
    folder.remove("TWL", 10);
    WordLists lists;
    EXPECT_EQ(loadDictionary(folder.root(), "TWL", lists), LoadStatus::Failed);
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(lists.words(n).size(), 2u) << n;
    for (int n = 10; n <= 15; ++n)
        EXPECT_TRUE(lists.words(n).empty()) << n;
}

// What stands in place of dico5.txt.
struct BadDictionaryFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

class DictionaryLoaderBadFileTest : public ::testing::TestWithParam<BadDictionaryFile> {};

TEST_P(DictionaryLoaderBadFileTest, stopsAtTheBadFileWithoutHangingAndNamesIt)
{
    // Past bug: a FIFO in Dicos/ hung the loading and /dev/zero ended in bad_alloc.
    DictionaryFolder folder;
    folder.writeAll("SOW");
    const fs::path file = dictionaryFile(folder.root(), "SOW", 5);
    fs::remove(file);
    GetParam().make(file);
    WordLists lists;
    std::vector<std::pair<int, std::string>> failures;
    LoadCallbacks callbacks;
    callbacks.fileFailed = [&](int length, const std::string& message) { failures.emplace_back(length, message); };
    EXPECT_EQ(loadDictionary(folder.root(), "SOW", lists, callbacks), LoadStatus::Failed);
    for (int n = 2; n <= 4; ++n)
        EXPECT_EQ(lists.words(n).size(), 2u) << n;
    for (int n = 5; n <= 15; ++n)
        EXPECT_TRUE(lists.words(n).empty()) << n;
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, 5);
    EXPECT_NE(failures[0].second.find(file.string()), std::string::npos) << failures[0].second;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DictionaryLoaderBadFileTest,
    ::testing::Values(
        BadDictionaryFile{"missing", [](const fs::path&) {}},
        BadDictionaryFile{"folder", [](const fs::path& f) { fs::create_directories(f); }},
        BadDictionaryFile{"fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
        BadDictionaryFile{"linkToDevZero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        // A sparse file: over the bound without taking the room.
        BadDictionaryFile{"oversized", [](const fs::path& f) {
                              std::ofstream(f, std::ios::binary) << "AAAAA\n";
                              fs::resize_file(f, kDictionaryFileByteLimit + 1);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryLoaderTest, aReadThatFailsPartWayKeepsTheWordsReadSoFar)
{
    // The list being read keeps what was read before the error; the longer lists stay empty.
    const DictionarySource source = [](int length) {
        FileContents contents;
        contents.bytes = std::string(length, 'A') + "\n" + std::string(length, 'B') + "\n";
        if (length == 7) {
            contents.failure = ReadFailure::Unreadable;
            contents.bytes = "AAAAAAA\nBBB";
            contents.message = "cannot read dico7.txt";
        }
        return contents;
    };
    WordLists lists;
    int failedLength = 0;
    LoadCallbacks callbacks;
    callbacks.fileFailed = [&](int length, const std::string&) { failedLength = length; };
    EXPECT_EQ(loadDictionary(source, lists, callbacks), LoadStatus::Failed);
    EXPECT_EQ(failedLength, 7);
    EXPECT_EQ(lists.words(6).size(), 2u);
    EXPECT_EQ(lists.words(7), (WordLists::List{"AAAAAAA", "BBB"}));
    EXPECT_TRUE(lists.words(8).empty());
}

TEST(DictionaryLoaderTest, anUnknownListOpensNothingAndFails)
{
    // A list name other than ODS, SOW or TWL fails at once, leaving every list empty.
    DictionaryFolder folder;
    folder.writeAll("SOW");
    WordLists lists;
    lists.append(2, "AA");
    EXPECT_EQ(loadDictionary(folder.root(), "XYZ", lists), LoadStatus::Failed);
    EXPECT_EQ(lists.totalWords(), 0u);
}

TEST(DictionaryLoaderTest, reloadingReplacesThePreviousListWhole)
{
    // Switching lists and back gives exactly the first list again, nothing of the other.
    DictionaryFolder folder;
    folder.write("ODS", 2, "AA\r\nAH\r\n");
    folder.write("TWL", 2, "QI\r\n");
    for (int n = 3; n <= 15; ++n) {
        folder.write("ODS", n, "");
        folder.write("TWL", n, "");
    }
    WordLists lists;
    ASSERT_EQ(loadDictionary(folder.root(), "ODS", lists), LoadStatus::Complete);
    const WordLists::List first = lists.words(2);
    ASSERT_EQ(loadDictionary(folder.root(), "TWL", lists), LoadStatus::Complete);
    EXPECT_TRUE(lists.contains("QI"));
    ASSERT_EQ(loadDictionary(folder.root(), "ODS", lists), LoadStatus::Complete);
    EXPECT_EQ(lists.words(2), first);
    EXPECT_FALSE(lists.contains("QI"));
}

TEST(DictionaryLoaderTest, longFilesYieldWhileTheyAreRead)
{
    // A long file hands control back on a time budget, not once per word.
    std::string text;
    for (int i = 0; i < 300000; ++i)
        text += "ABCDEFGH\n";
    WordLists lists;
    int yields = 0;
    appendLines(text, 8, lists, [&] { ++yields; });
    EXPECT_EQ(lists.words(8).size(), 300000u);
    EXPECT_LT(yields, 300000 / 1000);
}

}  // namespace
}  // namespace motrane
