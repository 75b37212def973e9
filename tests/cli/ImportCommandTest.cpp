// motrane-cli import, restore and index, portable and installed, and the word-list script that uses them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "CliRunner.h"
#include "ReadOnlyFolder.h"
#include "ScratchFolder.h"

namespace motrane::test {
namespace {

namespace fs = std::filesystem;

// A program folder of its own holding the small test lists.
void copyMiniLists(const ScratchFolder& program)
{
    // The copy gives each test its own Dicos tree, so imports and restores change the scratch copy
    // and never the shared mini data.
    fs::copy(fs::path(miniDir()) / "Dicos", program.file("Dicos"), fs::copy_options::recursive);
}

// The string ends in a space so the next option can follow directly.
std::string dirOption(const ScratchFolder& program) { return "--dir " + shellQuote(program.path().string()) + " "; }

// The environment of a user whose home is `home`, the XDG variables unset.
std::string homeOf(const ScratchFolder& home)
{
    // This is the environment passed to runCli. -u unsets each XDG variable as env does, so the
    // program falls back on folders under HOME.
    return "-u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME=" + shellQuote(home.path().string());
}

// The names are sorted so two listings of the same tree compare equal whatever order
// recursive_directory_iterator gives. Folders are listed as well as files.
std::vector<std::string> filesUnder(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ImportCommandTest, portableTheImportReplacesTheListBesideTheProgramAndRestoreBringsItBack)
{
    ScratchFolder program;
    copyMiniLists(program);
    const std::string bundled5 = program.read("Dicos/TWL/dico5.txt");
    // Traced with CRLF lines: zebu becomes ZEBU, quixotic is kept, ZEBU again is the duplicate, 3d
    // is not letters, and the empty line is counted apart. That gives the 2 words and three skips
    // in the message below.
    const fs::path mine = program.write("mine.txt", "zebu\r\nquixotic\r\nZEBU\r\n3d\r\n\r\n");
    // Status 1 is check's answer for a refused word: ZEBU is not in the mini TWL before the
    // import.
    ASSERT_EQ(runCli("check " + dirOption(program) + "--list TWL ZEBU").status, 1);

    const CliRun imported = runCli("import " + dirOption(program) + "--list TWL " + shellQuote(mine.string()));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "TWL: 2 words written to " + program.file("Dicos/TWL").string() +
                                "\nskipped 1 line(s) that are not 2-15 letters A-Z, 1 empty line(s), 1 duplicate(s)\n");
    // The four-letter file holds ZEBU alone with a CRLF ending, and the bundled files are kept
    // under bundled/ with dico5 unchanged.
    EXPECT_EQ(program.read("Dicos/TWL/dico4.txt"), "ZEBU\r\n");
    EXPECT_EQ(program.read("Dicos/TWL/bundled/dico5.txt"), bundled5);
    EXPECT_EQ(runCli("check " + dirOption(program) + "--list TWL ZEBU").out, "accepted\n");
    // COLOR, a word of the bundled list, is refused now, because the import replaces the list
    // rather than adding to it.
    EXPECT_EQ(runCli("check " + dirOption(program) + "--list TWL COLOR").out, "refused\n");

    const CliRun restored = runCli("restore " + dirOption(program) + "--list TWL");
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(program.read("Dicos/TWL/dico5.txt"), bundled5);
    EXPECT_FALSE(fs::exists(program.file("Dicos/TWL/bundled")));
    EXPECT_EQ(runCli("check " + dirOption(program) + "--list TWL COLOR").out, "accepted\n");
    // With bundled/ gone there is nothing to restore, and a second restore gives status 1.
    EXPECT_EQ(runCli("restore " + dirOption(program) + "--list TWL").status, 1);
}

TEST(ImportCommandTest, installedFromAReadOnlyFolderEverythingGoesToTheUsersFolders)
{
    // A program folder that cannot be written: the import, the index image and nothing else land
    // under the user's XDG folders; the program folder is as it was.
    ScratchFolder program, home;
    copyMiniLists(program);
    const fs::path mine = home.write("mine.txt", "zebu\nquixote\n");
    const std::vector<std::string> before = filesUnder(program.path());
    // The listing is taken before this. If the folder could not be made read-only, readOnly() is
    // false and the test is skipped with reason().
    ReadOnlyFolder readOnly(program.path());
    if (!readOnly.readOnly())
        GTEST_SKIP() << readOnly.reason();

    const CliRun imported = runCli("import " + dirOption(program) + "--list SOW " + shellQuote(mine.string()), homeOf(home));
    ASSERT_EQ(imported.status, 0) << imported.err;
    const fs::path data = home.path() / ".local/share/motrane/Dicos/SOW";
    EXPECT_NE(imported.out.find("SOW: 2 words written to " + data.string()), std::string::npos) << imported.out;
    // A length file with none of the imported words is still written, empty.
    EXPECT_EQ(home.read(".local/share/motrane/Dicos/SOW/dico6.txt"), "")
        << "dico6 holds no word of the import";
    EXPECT_EQ(runCli("check " + dirOption(program) + "--list SOW ZEBU", homeOf(home)).out, "accepted\n");

    const CliRun solved = runCli("solve " + dirOption(program) + "--list SOW --rack QUIXOTE", homeOf(home));
    ASSERT_EQ(solved.status, 0) << solved.err;
    EXPECT_EQ(solved.out.substr(0, 8), "QUIXOTE\t");
    // The solve wrote its index image under the cache folder, since the program folder cannot take
    // it.
    EXPECT_TRUE(fs::is_regular_file(home.path() / ".cache/motrane/Dicos/SOW/Motrane_index.bin"));
    EXPECT_TRUE(fs::is_directory(home.path() / ".config/motrane"));

    ASSERT_EQ(runCli("restore " + dirOption(program) + "--list SOW", homeOf(home)).status, 0);
    EXPECT_FALSE(fs::exists(data));
    EXPECT_EQ(runCli("check " + dirOption(program) + "--list SOW ZEBU", homeOf(home)).out, "refused\n");
    // The program folder ends as it began, file for file.
    EXPECT_EQ(filesUnder(program.path()), before);
}

TEST(ImportCommandTest, theXdgVariablesChooseTheUsersFolders)
{
    ScratchFolder program, home;
    copyMiniLists(program);
    // This marker file makes the writable program folder count as installed, so the import goes to
    // the user's folders, as the checks at the end show.
    program.write("Motrane_installed.txt", "installed\n");
    const fs::path mine = home.write("mine.txt", "zebu\n");
    const std::string environment = "HOME=" + shellQuote(home.path().string()) +
                                    " XDG_DATA_HOME=" + shellQuote(home.file("data").string()) +
                                    " XDG_CACHE_HOME=" + shellQuote(home.file("cache").string()) +
                                    " XDG_CONFIG_HOME=" + shellQuote(home.file("config").string());
    ASSERT_EQ(runCli("import " + dirOption(program) + "--list ODS " + shellQuote(mine.string()), environment).status, 0);
    // The ODS list lives in an ODS7 folder, and XDG_DATA_HOME takes the place of ~/.local/share.
    EXPECT_EQ(home.read("data/motrane/Dicos/ODS7/dico4.txt"), "ZEBU\r\n");
    ASSERT_EQ(runCli("solve " + dirOption(program) + "--list ODS --rack ZEBU", environment).status, 0);
    EXPECT_TRUE(fs::is_regular_file(home.file("cache/motrane/Dicos/ODS7/Motrane_index.bin")));
    // Once the XDG variables are set, nothing lands under ~/.local or beside the program.
    EXPECT_FALSE(fs::exists(home.file(".local")));
    EXPECT_FALSE(fs::exists(program.file("Dicos/ODS7/Motrane_index.bin")));
    EXPECT_FALSE(fs::exists(program.file("Dicos/ODS7/bundled")));
}

TEST(ImportCommandTest, aBadFileIsRefusedWithStatusTwoAndTheListUntouched)
{
    ScratchFolder program;
    copyMiniLists(program);
    const std::string bundled5 = program.read("Dicos/TWL/dico5.txt");
    program.write("empty.txt", "");
    program.write("numbers.txt", "1\n2\n");
    program.write("binary.bin", std::string("AB\0CD", 5));
    // Each row pairs a file that import must refuse with a part of the message; the path itself
    // must also appear in stderr.
    const std::pair<std::string, std::string> rows[] = {
        {program.file("Dicos").string(), "is a folder"},
        {program.file("empty.txt").string(), "is empty"},
        {program.file("numbers.txt").string(), "holds no word of 2 to 15 letters"},
        {program.file("binary.bin").string(), "not a text file"},
        {program.file("absent.txt").string(), "does not exist"},
    };
    for (const auto& [file, message] : rows) {
        const CliRun run = runCli("import " + dirOption(program) + "--list TWL " + shellQuote(file));
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
        // This is checked after every row, so no failed import may leave the list changed or a
        // bundled folder behind.
        EXPECT_EQ(program.read("Dicos/TWL/dico5.txt"), bundled5);
        EXPECT_FALSE(fs::exists(program.file("Dicos/TWL/bundled")));
    }
}

TEST(ImportCommandTest, intoWritesTheListFolderTheScriptAsksFor)
{
    ScratchFolder out;
    const fs::path mine = out.write("mine.txt", "zebu\nax\n");
    // --into takes the folder of lists directly, without --dir.
    const CliRun run = runCli("import --into " + shellQuote(out.file("dicos").string()) + " --list ODS " +
                              shellQuote(mine.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(out.read("dicos/ODS7/dico2.txt"), "AX\r\n");
    // Every length file is written, and those with no word are empty, as dico15 is here.
    EXPECT_EQ(out.read("dicos/ODS7/dico15.txt"), "");
}

TEST(ImportCommandTest, theWordListScriptImportsThroughTheCommandLine)
{
    // One importer: tools/make_wordlists.sh import runs motrane-cli import.
    ScratchFolder out;
    const fs::path mine = out.write("mine.txt", "Zebu\r\nColor\r\n");
    // The script finds the program and the target folder through MOTRANE_CLI and
    // MOTRANE_DICOS_DIR. Its output is dropped, so only the exit status and the files written are
    // checked.
    const std::string command = "MOTRANE_CLI=" + shellQuote(MOTRANE_CLI) + " MOTRANE_DICOS_DIR=" +
                                shellQuote(out.file("dicos").string()) + " " + shellQuote(MOTRANE_WORDLIST_SCRIPT) +
                                " import TWL " + shellQuote(mine.string()) + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Mixed-case lines come out in capitals with CRLF endings, each in the file of its length.
    EXPECT_EQ(out.read("dicos/TWL/dico5.txt"), "COLOR\r\n");
    EXPECT_EQ(out.read("dicos/TWL/dico4.txt"), "ZEBU\r\n");
}

TEST(ImportCommandTest, indexMakesTheImageOnceAndFindsItThereAfter)
{
    ScratchFolder out;
    // The same arguments run twice: the first run makes img/Motrane_index.bin, and the second
    // finds it and says already there.
    const std::string args = "index --dir " + shellQuote(miniDir()) + " --list TWL --into " + shellQuote(out.file("img").string());
    const CliRun made = runCli(args);
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_NE(made.out.find("made now"), std::string::npos) << made.out;
    EXPECT_TRUE(fs::is_regular_file(out.file("img/Motrane_index.bin")));
    EXPECT_NE(runCli(args).out.find("already there"), std::string::npos);
}

}  // namespace
}  // namespace motrane::test
