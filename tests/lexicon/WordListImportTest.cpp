/*
 * Tests turning a user's word list into the program's per-length files. parseWordListText reads
 * text into an ImportedList: a file body for each length plus counts of kept, skipped, repeated
 * and empty lines, or a problem when nothing usable is found. importWordListInto checks the source
 * file, parses it and writes all fourteen files into a folder, replacing either every file or
 * none. importWordList and useBundledList take the folder from Places: the user's data folder when
 * installed, or the list's own folder with a bundled/ copy kept when portable. writeKnownList and
 * expectKnownList plant and check marker contents, to show that a refused import leaves the
 * existing files as they were.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "ScratchFolder.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/Places.h"
#include "lexicon/WordListImport.h"

namespace motrane {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// One parsing case: the input text, the expected non-empty files keyed by word length, and the
// expected counts.
struct ParseRow {
    const char* name;
    std::string text;
    std::map<int, std::string> files;  // the files that are not empty
    // Given in the order kept, skipped, duplicates, empty lines, as the rows below are written.
    ImportCounts counts;
};

class ParseWordListTest : public ::testing::TestWithParam<ParseRow> {};

TEST_P(ParseWordListTest, linesBecomeSortedWordsOfTheirLengthAndTheRestIsCounted)
{
    // One word a line in any case, LF, CR LF or CR; other lines skipped and counted, repeats counted once.
    ImportedList list;
    // ASSERT stops the row at once when parsing reports a problem, before the files are checked.
    ASSERT_EQ(parseWordListText(GetParam().text, list), ImportProblem::None);
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        const auto it = GetParam().files.find(n);
        // files is indexed by word length itself, so it holds at least kMaxWordLength + 1 entries;
        // any length not listed in the row must be empty.
        EXPECT_EQ(list.files[static_cast<std::size_t>(n)], it == GetParam().files.end() ? "" : it->second) << "dico" << n;
    }
    EXPECT_EQ(list.counts.kept, GetParam().counts.kept);
    EXPECT_EQ(list.counts.skipped, GetParam().counts.skipped);
    EXPECT_EQ(list.counts.duplicates, GetParam().counts.duplicates);
    EXPECT_EQ(list.counts.emptyLines, GetParam().counts.emptyLines);
}

// "empty lines" counts 4: two bare line ends, one of spaces only and one CR LF. "lengths 1 and 16
// skipped" shows the kept lengths run from 2 to 15. "repeats in any case" keeps CAT once and
// counts the other two.
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseWordListTest,
    ::testing::Values(
        ParseRow{"lf", "zebu\nax\ncat\n", {{2, "AX\r\n"}, {3, "CAT\r\n"}, {4, "ZEBU\r\n"}}, {3, 0, 0, 0}},
        ParseRow{"crlf", "zebu\r\nax\r\ncat\r\n", {{2, "AX\r\n"}, {3, "CAT\r\n"}, {4, "ZEBU\r\n"}}, {3, 0, 0, 0}},
        ParseRow{"lone cr ends a line", "ZEBU\rAX\rCAT", {{2, "AX\r\n"}, {3, "CAT\r\n"}, {4, "ZEBU\r\n"}}, {3, 0, 0, 0}},
        ParseRow{"last line without end", "dog\ncat", {{3, "CAT\r\nDOG\r\n"}}, {2, 0, 0, 0}},
        ParseRow{"any case, sorted", "Zoo\nbee\nANT\naPe\n", {{3, "ANT\r\nAPE\r\nBEE\r\nZOO\r\n"}}, {4, 0, 0, 0}},
        ParseRow{"repeats in any case", "cat\nCAT\nCat\ndog\n", {{3, "CAT\r\nDOG\r\n"}}, {2, 0, 2, 0}},
        ParseRow{"blanks around a word", "  cat\t\n\tdog  \r\n", {{3, "CAT\r\nDOG\r\n"}}, {2, 0, 0, 0}},
        ParseRow{"empty lines", "\n\ncat\n  \n\r\n", {{3, "CAT\r\n"}}, {1, 0, 0, 4}},
        ParseRow{"lengths 1 and 16 skipped",
                 "a\nab\nabcdefghijklmno\nabcdefghijklmnop\n",
                 {{2, "AB\r\n"}, {15, "ABCDEFGHIJKLMNO\r\n"}},
                 {2, 2, 0, 0}},
        ParseRow{"not letters A to Z skipped",
                 "caf\xC3\xA9\nd\xE9j\xE0\nice-cream\nr2d2\nto be\nok\n",
                 {{2, "OK\r\n"}},
                 {1, 5, 0, 0}},
        ParseRow{"byte order mark", "\xEF\xBB\xBFzebu\n", {{4, "ZEBU\r\n"}}, {1, 0, 0, 0}}),
    [](const auto& info) {
        // Same rule as for the other suites: anything but a letter or digit becomes an underscore.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ParseWordListTest, aFileWithoutUsableWordsIsRefusedForWhatItIs)
{
    struct Row {
        std::string text;
        ImportProblem problem;
    };
    // A NUL byte makes the text Binary even after valid words; lines that are only blanks or hold
    // no valid word give NoWord rather than Empty.
    const Row rows[] = {
        {"", ImportProblem::Empty},
        {std::string("CAT\nDOG\0\n", 9), ImportProblem::Binary},
        {"\x89PNG\r\n\x1a\n" + std::string(4, '\0') + "IHDR", ImportProblem::Binary},
        {"\n\n  \n", ImportProblem::NoWord},
        {"1\n22\nx\n\xE9t\xE9\n", ImportProblem::NoWord},
    };
    for (const Row& row : rows) {
        ImportedList list;
        EXPECT_EQ(parseWordListText(row.text, list), row.problem) << testing::PrintToString(row.text);
    }
}

TEST(ParseWordListTest, aStopAskedForEndsTheWork)
{
    std::stop_source stop;
    // The stop is requested before the call, so parsing reports Stopped instead of finishing.
    stop.request_stop();
    ImportedList list;
    ImportControl control;
    control.stop = stop.get_token();
    EXPECT_EQ(parseWordListText("cat\ndog\n", list, control), ImportProblem::Stopped);
}

TEST(ParseWordListTest, aLongListYieldsWhileItIsRead)
{
    // A window repaints during a large import: the yield comes on its time budget.
    std::string text;
    // Each word is WORD followed by the base-26 digits of i, least significant first: 0 gives
    // "WORD" and 27 gives "WORDBB". The last letter is never A, so no two words are equal, and
    // 300000 needs at most four extra letters, so every word fits.
    for (int i = 0; i < 300000; ++i) {
        std::string word = "WORD";
        for (int v = i; v > 0; v /= 26)
            word += static_cast<char>('A' + v % 26);
        text += word + "\n";
    }
    int yields = 0;
    ImportControl control;
    control.yield = [&yields] { ++yields; };
    // A zero interval makes each yield check due, so the count shows yields come while the list is
    // read and not only once at the end.
    control.yieldInterval = std::chrono::milliseconds(0);
    ImportedList list;
    ASSERT_EQ(parseWordListText(text, list, control), ImportProblem::None);
    EXPECT_EQ(list.counts.kept, 300000u);
    EXPECT_GT(yields, 14);
}

// A list folder holding fourteen known files, to see that a refused import leaves them be.
void writeKnownList(const ScratchFolder& scratch, const std::string& folder)
{
    // dicoN.txt receives "OLD" followed by N and CR LF, for example "OLD7\r\n" in dico7.txt:
    // contents that no import could produce.
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        scratch.write(folder + "/dico" + std::to_string(n) + ".txt", "OLD" + std::to_string(n) + "\r\n");
}

void expectKnownList(const ScratchFolder& scratch, const std::string& folder)
{
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        EXPECT_EQ(scratch.read(folder + "/dico" + std::to_string(n) + ".txt"), "OLD" + std::to_string(n) + "\r\n") << n;
}

TEST(WordListImportTest, theFourteenFilesAreWrittenInTheListsFormat)
{
    ScratchFolder scratch;
    // ZEBU, CAT and AX are kept, the second cat is a duplicate and "1" is skipped.
    const fs::path file = scratch.write("mine.txt", "zebu\r\nCat\r\nax\r\ncat\r\n1\r\n");
    const ImportOutcome outcome = importWordListInto(file, scratch.file("Dicos/TWL"));
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(outcome.where, scratch.file("Dicos/TWL"));
    EXPECT_EQ(outcome.counts.kept, 3u);
    EXPECT_EQ(outcome.counts.skipped, 1u);
    EXPECT_EQ(outcome.counts.duplicates, 1u);
    EXPECT_EQ(scratch.read("Dicos/TWL/dico2.txt"), "AX\r\n");
    EXPECT_EQ(scratch.read("Dicos/TWL/dico3.txt"), "CAT\r\n");
    EXPECT_EQ(scratch.read("Dicos/TWL/dico4.txt"), "ZEBU\r\n");
    // Lengths with no word still get an empty file, so all fourteen exist and the loader sees a
    // complete list.
    for (int n = 5; n <= kMaxWordLength; ++n)
        EXPECT_EQ(scratch.read("Dicos/TWL/dico" + std::to_string(n) + ".txt"), "") << n;
    // The loader reads the result back as the list.
    WordLists lists;
    // loadDictionary is given the scratch root and the list name, and finds the files under
    // Dicos/TWL.
    ASSERT_EQ(loadDictionary(scratch.path(), "TWL", lists), LoadStatus::Complete);
    EXPECT_TRUE(lists.contains("ZEBU"));
    EXPECT_EQ(lists.totalWords(), 3u);
}

TEST(WordListImportTest, aBadFileIsRefusedAndTheListStaysAsItWas)
{
    // A folder, a FIFO, binary, 60 MB, empty, no valid word, missing: a reason, nothing written.
    ScratchFolder scratch;
    writeKnownList(scratch, "Dicos/TWL");
    fs::create_directory(scratch.file("a-folder"));
    ASSERT_EQ(::mkfifo(scratch.file("a-fifo").c_str(), 0600), 0);
    // Eight bytes, a NUL among them.
    scratch.write("binary", std::string("CAT\n\0\x01\x02\n", 8));
    const fs::path big = scratch.write("big.txt", "");
    // A 60 MB file full of zero bytes is reported as TooLarge rather than Binary, so size is
    // judged before the content.
    fs::resize_file(big, 60'000'000);
    scratch.write("empty.txt", "");
    scratch.write("no-word.txt", "1\n2\n\n\xC3\xA9t\xC3\xA9\n");
    const std::pair<const char*, ImportProblem> rows[] = {
        {"a-folder", ImportProblem::NotRegularFile}, {"a-fifo", ImportProblem::NotRegularFile},
        {"binary", ImportProblem::Binary},           {"big.txt", ImportProblem::TooLarge},
        {"empty.txt", ImportProblem::Empty},          {"no-word.txt", ImportProblem::NoWord},
        {"missing.txt", ImportProblem::Missing},
    };
    for (const auto& [name, expected] : rows) {
        const ImportOutcome outcome = importWordListInto(scratch.file(name), scratch.file("Dicos/TWL"));
        EXPECT_EQ(outcome.problem, expected) << name;
        // For a problem with the source, where names the source file and not the list folder.
        EXPECT_EQ(outcome.where, scratch.file(name)) << name;
        EXPECT_NE(outcome.message.find(scratch.file(name).string()), std::string::npos) << outcome.message;
        expectKnownList(scratch, "Dicos/TWL");
    }
    // Dicos and the six files made above are the only entries; missing.txt was never created.
    EXPECT_EQ(scratch.names().size(), 7u);  // nothing left beside the files either
}

TEST(WordListImportTest, whenOneFileCannotBeWrittenNoneIsReplaced)
{
    // dico9.txt is a folder: the atomic writer cannot replace it, so the first eight stay old too.
    ScratchFolder scratch;
    writeKnownList(scratch, "Dicos/SOW");
    fs::remove(scratch.file("Dicos/SOW/dico9.txt"));
    // A folder named dico9.txt cannot be replaced by a file.
    fs::create_directory(scratch.file("Dicos/SOW/dico9.txt"));
    const fs::path file = scratch.write("mine.txt", "cat\ndog\nzebu\n");
    const ImportOutcome outcome = importWordListInto(file, scratch.file("Dicos/SOW"));
    EXPECT_EQ(outcome.problem, ImportProblem::CannotWrite);
    // For a write problem, where names the list folder.
    EXPECT_EQ(outcome.where, scratch.file("Dicos/SOW"));
    EXPECT_NE(outcome.message.find("dico9.txt"), std::string::npos) << outcome.message;
    // The files before dico9.txt are unchanged as well, so none was replaced ahead of the failure.
    for (int n = kMinWordLength; n <= 8; ++n)
        EXPECT_EQ(scratch.read("Dicos/SOW/dico" + std::to_string(n) + ".txt"), "OLD" + std::to_string(n) + "\r\n");
    // No temporary file is left behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch.file("Dicos/SOW")))
        ++entries;
    // Thirteen old files plus the dico9.txt folder: no temporary file is left behind.
    EXPECT_EQ(entries, 14u);
}

// Only HOME is set and only the user's configuration folder passes the probe, so decide settles on
// Installed mode whoever runs the test.
Places installedPlaces(const ScratchFolder& program, const ScratchFolder& home)
{
    const fs::path config = home.path() / ".config/motrane";
    return Places::decide(
        program.path(),
        [&home](const char* name) -> std::optional<std::string> {
            if (std::string_view(name) == "HOME")
                return home.path().string();
            return std::nullopt;
        },
        [config](const fs::path& folder) { return folder == config; });
}

TEST(WordListImportTest, installedTheImportGoesToTheUsersDataAndBackLeavesTheBundledListUntouched)
{
    ScratchFolder program, home;
    writeKnownList(program, "Dicos/TWL");
    const fs::path file = home.write("official.txt", "color\ncolour\nzebu\n");
    const Places places = installedPlaces(program, home);
    const ImportOutcome outcome = importWordList(places, "TWL", file);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const fs::path imported = home.path() / ".local/share/motrane/Dicos/TWL";
    EXPECT_EQ(outcome.where, imported);
    // COLOR goes to dico5.txt; COLOUR has six letters and goes to dico6.txt.
    EXPECT_EQ(home.read(".local/share/motrane/Dicos/TWL/dico5.txt"), "COLOR\r\n");
    expectKnownList(program, "Dicos/TWL");
    // The same Places value, decided before the import, now reports the imported list.
    EXPECT_TRUE(places.hasImportedList("TWL"));
    EXPECT_EQ(places.wordListFolder("TWL"), imported);

    // Back to the bundled list: the imported files and the index image made for them go.
    home.write(".cache/motrane/Dicos/TWL/Motrane_index.bin", "image");
    const ImportOutcome back = useBundledList(places, "TWL");
    ASSERT_TRUE(back.ok()) << back.message;
    EXPECT_FALSE(places.hasImportedList("TWL"));
    EXPECT_FALSE(fs::exists(imported));
    EXPECT_FALSE(fs::exists(home.path() / ".cache/motrane/Dicos/TWL/Motrane_index.bin"));
    expectKnownList(program, "Dicos/TWL");
    // With nothing imported any more, a second call is refused as NothingImported.
    EXPECT_EQ(useBundledList(places, "TWL").problem, ImportProblem::NothingImported);
}

TEST(WordListImportTest, anUnwritableDataFolderIsNamedAndNothingChanges)
{
    ScratchFolder program, home;
    writeKnownList(program, "Dicos/SOW");
    // A file where the .local/share folder would go makes the data folder impossible to create.
    home.write(".local/share", "a file where the folder should be");
    const fs::path file = home.write("official.txt", "cat\n");
    const Places places = installedPlaces(program, home);
    const ImportOutcome outcome = importWordList(places, "SOW", file);
    EXPECT_EQ(outcome.problem, ImportProblem::CannotWrite);
    // where names the data list folder that could not be made.
    EXPECT_EQ(outcome.where, home.path() / ".local/share/motrane/Dicos/SOW");
    EXPECT_FALSE(places.hasImportedList("SOW"));
    expectKnownList(program, "Dicos/SOW");
}

TEST(WordListImportTest, portableTheBundledFilesAreKeptOnceAndPutBack)
{
    ScratchFolder program;
    writeKnownList(program, "Dicos/ODS7");
    // No probe is given; the scratch folder is writable, so the mode is Portable.
    const Places places = Places::decide(program.path());
    ASSERT_TRUE(places.portable());
    const fs::path first = program.write("first.txt", "zebu\n");
    const fs::path second = program.write("second.txt", "zoo\n");

    // The first import moves the bundled files to bundled/ and writes its own in Dicos/ODS7.
    ASSERT_TRUE(importWordList(places, "ODS", first).ok());
    EXPECT_EQ(program.read("Dicos/ODS7/dico4.txt"), "ZEBU\r\n");
    expectKnownList(program, "Dicos/ODS7/bundled");
    EXPECT_TRUE(places.hasImportedList("ODS"));
    // A second import replaces the first; the kept copy stays the bundled list.
    ASSERT_TRUE(importWordList(places, "ODS", second).ok());
    EXPECT_EQ(program.read("Dicos/ODS7/dico3.txt"), "ZOO\r\n");
    // dico4.txt is now empty: the second import replaces all fourteen files, not only the lengths
    // it fills.
    EXPECT_EQ(program.read("Dicos/ODS7/dico4.txt"), "");
    // The kept copy is still the original list, not the first import.
    expectKnownList(program, "Dicos/ODS7/bundled");

    ASSERT_TRUE(useBundledList(places, "ODS").ok());
    expectKnownList(program, "Dicos/ODS7");
    // Once the bundled files are put back, the bundled/ folder is gone.
    EXPECT_FALSE(fs::exists(program.file("Dicos/ODS7/bundled")));
    EXPECT_FALSE(places.hasImportedList("ODS"));
}

TEST(WordListImportTest, portableARefusedImportKeepsNoCopy)
{
    ScratchFolder program;
    writeKnownList(program, "Dicos/SOW");
    const Places places = Places::decide(program.path());
    const fs::path file = program.write("nothing.txt", "12\n");
    EXPECT_EQ(importWordList(places, "SOW", file).problem, ImportProblem::NoWord);
    // A refused import makes no bundled copy.
    EXPECT_FALSE(fs::exists(program.file("Dicos/SOW/bundled")));
    expectKnownList(program, "Dicos/SOW");
    // An unknown list name is refused before any file is read.
    EXPECT_EQ(importWordList(places, "XYZ", file).problem, ImportProblem::UnknownList);
}

}  // namespace
}  // namespace motrane
