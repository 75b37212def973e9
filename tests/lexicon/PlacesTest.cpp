/*
 * Tests how Places::decide chooses where the configuration, caches, word lists and index images
 * live, from a program folder, an injected environment lookup and an optional write probe.
 * environmentOf turns a fixed map into that lookup, so no test reads the real environment.
 * probeSaying replaces the real write test with a list and can record which folders were asked
 * about, in order. writeWholeList fills a list folder with one file per word length. Two tests
 * need a truly read-only program folder and are skipped when ReadOnlyFolder cannot make one.
 */
#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

#include "ReadOnlyFolder.h"
#include "ScratchFolder.h"
#include "lexicon/DictionaryLoader.h"
#include "lexicon/Places.h"

namespace motrane {
namespace {

namespace fs = std::filesystem;
using test::ReadOnlyFolder;
using test::ScratchFolder;

using Variables = std::map<std::string, std::string>;

// A name missing from the map reads as unset (nullopt), which is not the same as a name present
// with an empty value; the "empty" XDG row depends on that difference.
Places::Environment environmentOf(const Variables& variables)
{
    // The map is captured by value, so the lookup stays valid after the temporary map built at
    // each call site is gone.
    return [variables](const char* name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end())
            return std::nullopt;
        return it->second;
    };
}

// A probe that answers from a list instead of writing: the folders it calls writable.
Places::WriteProbe probeSaying(std::vector<fs::path> writable, std::vector<fs::path>* asked = nullptr)
{
    // When asked is given, each folder probed is appended in call order, so a test can check which
    // folders decide consulted and which it skipped; the vector must outlive the probe.
    return [writable, asked](const fs::path& folder) {
        if (asked)
            asked->push_back(folder);
        // Membership is exact path equality, so a folder spelled differently from the listed one
        // (for example with a trailing separator) counts as not writable.
        return std::find(writable.begin(), writable.end(), folder) != writable.end();
    };
}

// Writes dicoN.txt for N from kMinWordLength to kMaxWordLength, each holding one word of N letters
// A ended by CR LF; for N = 3 that is "AAA\r\n". A folder filled this way is a whole list for
// hasImportedList.
void writeWholeList(const ScratchFolder& scratch, const std::string& folder)
{
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        scratch.write(folder + "/dico" + std::to_string(n) + ".txt", std::string(static_cast<std::size_t>(n), 'A') + "\r\n");
}

TEST(PlacesTest, aWritableProgramFolderKeepsEverythingBesideTheProgram)
{
    // Portable: the configuration, index images, Definitions/ and imports stay beside the program,
    // and the user's folders are never touched (not even made).
    ScratchFolder program, home;
    // With no probe given, decide runs its real write test, and a scratch folder is writable, so
    // the mode is Portable.
    const Places places = Places::decide(program.path(), environmentOf({{"HOME", home.path().string()}}));
    EXPECT_EQ(places.mode(), Places::Mode::Portable);
    EXPECT_EQ(places.configurationFile(), program.path() / "Motrane_Conf.ini");
    EXPECT_EQ(places.definitionsFolder(), program.path() / "Definitions");
    EXPECT_EQ(places.downloadFolder(), program.path());
    EXPECT_EQ(places.wordListFolder("ODS"), program.path() / "Dicos/ODS7");
    EXPECT_EQ(places.indexFolder("SOW"), program.path() / "Dicos/SOW");
    EXPECT_EQ(places.importedListFolder("TWL"), program.path() / "Dicos/TWL");
    EXPECT_EQ(places.bundledCopyFolder("TWL"), program.path() / "Dicos/TWL/bundled");
    // Portable has no separate shipped index folder: an empty path means there is none to look in.
    EXPECT_EQ(places.shippedIndexFolder("SOW"), fs::path());
    // Only the program folder is tried; once it proves writable the user's configuration folder is
    // never probed.
    EXPECT_EQ(places.foldersTried(), std::vector<fs::path>{program.path()});
    EXPECT_EQ(home.names(), std::vector<std::string>{});
    // The write test leaves nothing behind.
    EXPECT_EQ(program.names(), std::vector<std::string>{});
}

TEST(PlacesTest, aReadOnlyProgramFolderSendsTheUsersFilesToTheirFolders)
{
    // The real write test on a folder that cannot be written (a read-only mount as root).
    ScratchFolder program, home;
    // The list is written before the folder is made read-only, since nothing can be added
    // afterwards.
    writeWholeList(program, "Dicos/SOW");
    ReadOnlyFolder readOnly(program.path());
    // Making a folder read-only can fail for the user running the tests; the test then skips with
    // the reason instead of failing.
    if (!readOnly.readOnly())
        GTEST_SKIP() << readOnly.reason();
    const Places places = Places::decide(program.path(), environmentOf({{"HOME", home.path().string()}}));
    EXPECT_EQ(places.mode(), Places::Mode::Installed);
    EXPECT_EQ(places.configurationFile(), home.path() / ".config/motrane/Motrane_Conf.ini");
    EXPECT_EQ(places.definitionsFolder(), home.path() / ".cache/motrane/Definitions");
    EXPECT_EQ(places.wordListFolder("SOW"), program.path() / "Dicos/SOW");
    EXPECT_EQ(places.indexFolder("SOW"), home.path() / ".cache/motrane/Dicos/SOW");
    // Index images are built under the cache, while an image already beside the bundled list can
    // still be read from the program folder.
    EXPECT_EQ(places.shippedIndexFolder("SOW"), program.path() / "Dicos/SOW");
    // The program folder is tried first and the user's configuration folder second.
    EXPECT_EQ(places.foldersTried(), (std::vector<fs::path>{program.path(), home.path() / ".config/motrane"}));
    // The folders handed out for writing are there, the user's only.
    struct stat st {};
    ASSERT_EQ(::stat((home.path() / ".config/motrane").c_str(), &st), 0);
    // Only the permission bits are compared: the configuration folder is created with owner-only
    // access.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::is_directory(home.path() / ".cache/motrane/Definitions"));
    // ODS7's cache folder exists although only SOW was written, so every list's cache folder is
    // created whatever is present.
    EXPECT_TRUE(fs::is_directory(home.path() / ".cache/motrane/Dicos/ODS7"));
}

TEST(PlacesTest, neitherPlaceWritableIsUnwritableAndNamesBothFolders)
{
    // "Droits insuffisants" comes only when the user's configuration folder fails too.
    ScratchFolder program, home;
    // A regular file where XDG_CONFIG_HOME points makes creating the motrane folder beneath it
    // fail.
    home.write("not-a-folder", "");
    ReadOnlyFolder readOnly(program.path());
    if (!readOnly.readOnly())
        GTEST_SKIP() << readOnly.reason();
    const Places places = Places::decide(
        program.path(), environmentOf({{"HOME", home.path().string()},
                                       {"XDG_CONFIG_HOME", (home.path() / "not-a-folder").string()}}));
    EXPECT_EQ(places.mode(), Places::Mode::Unwritable);
    // The second folder tried is XDG_CONFIG_HOME with motrane appended, not the home default.
    EXPECT_EQ(places.foldersTried(),
              (std::vector<fs::path>{program.path(), home.path() / "not-a-folder/motrane"}));
    EXPECT_EQ(places.foldersWrittenTo(), std::vector<fs::path>{});
}

TEST(PlacesTest, theRightsConfigurationIsTheOneBesideTheProgramWhenThereIsOne)
{
    // When nothing can be written the configuration is only read, for the message's language.
    ScratchFolder program, home;
    const auto nothingWritable = probeSaying({});
    const Variables env{{"HOME", home.path().string()}};
    // An empty probe makes every folder unwritable without needing a read-only mount; with no file
    // beside the program, the user's path is still named.
    EXPECT_EQ(Places::decide(program.path(), environmentOf(env), nothingWritable).configurationFile(),
              home.path() / ".config/motrane/Motrane_Conf.ini");
    // Once a configuration file exists beside the program, that one is named instead.
    program.write("Motrane_Conf.ini", "[Fenetre]\r\nLangue=anglais\r\n");
    EXPECT_EQ(Places::decide(program.path(), environmentOf(env), nothingWritable).configurationFile(),
              program.path() / "Motrane_Conf.ini");
}

// One XDG case: the environment to give and the three folders expected, each relative to the home
// folder, with motrane appended by the test.
struct XdgRow {
    const char* name;
    Variables variables;  // "~" stands for the home folder
    const char* config;   // expected, under the home folder
    // Expected cache folder, under the home folder.
    const char* cache;
    // Expected data folder, under the home folder.
    const char* data;
};

class PlacesXdgTest : public ::testing::TestWithParam<XdgRow> {};

TEST_P(PlacesXdgTest, theUsersFoldersFollowTheXdgVariables)
{
    // XDG_* absolute paths are used; unset, empty or relative ones fall back to the home's defaults.
    ScratchFolder program, home;
    Variables variables;
    for (const auto& [key, value] : GetParam().variables) {
        std::string v = value;
        // rfind with position 0 is a starts-with test: "~/c" becomes "<home>/c". Values without
        // the tilde, such as "", "c" or "./k", pass unchanged, so relative ones stay relative.
        if (v.rfind("~", 0) == 0)
            v = home.path().string() + v.substr(1);
        variables[key] = v;
    }
    const fs::path config = home.path() / GetParam().config / "motrane";
    const fs::path cache = home.path() / GetParam().cache / "motrane";
    const fs::path data = home.path() / GetParam().data / "motrane";
    // Only the expected configuration folder is writable, so the program folder fails and the mode
    // must be Installed.
    const Places places = Places::decide(program.path(), environmentOf(variables), probeSaying({config}));
    ASSERT_EQ(places.mode(), Places::Mode::Installed);
    EXPECT_EQ(places.configurationFile(), config / "Motrane_Conf.ini");
    EXPECT_EQ(places.definitionsFolder(), cache / "Definitions");
    EXPECT_EQ(places.downloadFolder(), cache);
    EXPECT_EQ(places.indexFolder("ODS"), cache / "Dicos/ODS7");
    EXPECT_EQ(places.importedListFolder("ODS"), data / "Dicos/ODS7");
    // Installed has no bundled copy folder, since the bundled list is never overwritten there.
    EXPECT_EQ(places.bundledCopyFolder("ODS"), fs::path());
}

// The last row gives no HOME at all: absolute XDG values alone are enough for all three folders.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlacesXdgTest,
    ::testing::Values(
        XdgRow{"unset", {{"HOME", "~"}}, ".config", ".cache", ".local/share"},
        XdgRow{"set", {{"HOME", "~"}, {"XDG_CONFIG_HOME", "~/c"}, {"XDG_CACHE_HOME", "~/k"}, {"XDG_DATA_HOME", "~/d"}},
               "c", "k", "d"},
        XdgRow{"only config set", {{"HOME", "~"}, {"XDG_CONFIG_HOME", "~/c"}}, "c", ".cache", ".local/share"},
        XdgRow{"empty", {{"HOME", "~"}, {"XDG_CONFIG_HOME", ""}, {"XDG_CACHE_HOME", ""}, {"XDG_DATA_HOME", ""}},
               ".config", ".cache", ".local/share"},
        XdgRow{"relative ignored", {{"HOME", "~"}, {"XDG_CONFIG_HOME", "c"}, {"XDG_CACHE_HOME", "./k"}, {"XDG_DATA_HOME", "d"}},
               ".config", ".cache", ".local/share"},
        XdgRow{"no home, all set", {{"XDG_CONFIG_HOME", "~/c"}, {"XDG_CACHE_HOME", "~/k"}, {"XDG_DATA_HOME", "~/d"}},
               "c", "k", "d"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "only config set" becomes
        // "only_config_set".
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(PlacesTest, withoutAnyHomeTheUserFoldersAreUnknownAndOnlyPortableRemains)
{
    ScratchFolder program;
    std::vector<fs::path> asked;
    // A relative HOME is not taken as a home folder, so no user folder is ever probed.
    const Places places = Places::decide(program.path(), environmentOf({{"HOME", "relative/home"}}), probeSaying({}, &asked));
    EXPECT_EQ(places.mode(), Places::Mode::Unwritable);
    EXPECT_EQ(asked, std::vector<fs::path>{program.path()});
    // An empty path means the user's configuration folder is unknown.
    EXPECT_EQ(places.userConfigurationFolder(), fs::path());
}

TEST(PlacesTest, anInstalledCopyNeverWritesBesideItselfEvenWhenItCould)
{
    // The mark that an install leaves: root running the installed program keeps /usr clean.
    ScratchFolder program, home;
    // The mark file alone makes decide skip the program folder, whatever the probe would answer.
    program.write(Places::kInstalledMarkName, "installed\n");
    std::vector<fs::path> asked;
    const fs::path config = home.path() / ".config/motrane";
    const Places places =
        Places::decide(program.path(), environmentOf({{"HOME", home.path().string()}}), probeSaying({program.path(), config}, &asked));
    EXPECT_EQ(places.mode(), Places::Mode::Installed);
    // The program folder was never even asked about.
    EXPECT_EQ(asked, std::vector<fs::path>{config});
    EXPECT_EQ(places.foldersTried(), std::vector<fs::path>{config});
    EXPECT_EQ(places.configurationFile(), config / "Motrane_Conf.ini");
}

TEST(PlacesTest, anImportedListTakesPrecedenceOnlyWhenWhole)
{
    // Installed: the user's list of the same name is read instead of the bundled one once all
    // fourteen files are there; its index image is then never looked for beside the bundled list.
    ScratchFolder program, home;
    const fs::path config = home.path() / ".config/motrane";
    const auto decide = [&] {
        return Places::decide(program.path(), environmentOf({{"HOME", home.path().string()}}), probeSaying({config}));
    };
    const fs::path imported = home.path() / ".local/share/motrane/Dicos/TWL";
    writeWholeList(home, ".local/share/motrane/Dicos/TWL");
    // Removing dico9.txt leaves the imported list incomplete, so it must not be used.
    fs::remove(imported / "dico9.txt");
    EXPECT_FALSE(decide().hasImportedList("TWL"));
    EXPECT_EQ(decide().wordListFolder("TWL"), program.path() / "Dicos/TWL");
    EXPECT_EQ(decide().shippedIndexFolder("TWL"), program.path() / "Dicos/TWL");

    // Putting dico9.txt back makes the imported list whole.
    home.write(".local/share/motrane/Dicos/TWL/dico9.txt", "AAAAAAAAA\r\n");
    const Places places = decide();
    EXPECT_TRUE(places.hasImportedList("TWL"));
    EXPECT_FALSE(places.hasImportedList("SOW"));
    EXPECT_EQ(places.wordListFolder("TWL"), imported);
    EXPECT_EQ(places.wordListFolder("SOW"), program.path() / "Dicos/SOW");
    // With an imported list in use, no shipped index folder is given, so the bundled list's image
    // is never taken for the imported words.
    EXPECT_EQ(places.shippedIndexFolder("TWL"), fs::path());
    EXPECT_EQ(places.indexFolder("TWL"), home.path() / ".cache/motrane/Dicos/TWL");
}

TEST(PlacesTest, aPortableImportIsKnownByTheBundledCopyKeptBesideIt)
{
    ScratchFolder program;
    EXPECT_FALSE(Places::decide(program.path()).hasImportedList("ODS"));
    // In portable mode the import overwrites Dicos/ODS7 in place, so the only sign of it is the
    // bundled/ copy kept beside.
    writeWholeList(program, "Dicos/ODS7/bundled");
    const Places places = Places::decide(program.path());
    EXPECT_TRUE(places.hasImportedList("ODS"));
    // The word list folder stays Dicos/ODS7 because the imported files sit where the bundled ones
    // were.
    EXPECT_EQ(places.wordListFolder("ODS"), program.path() / "Dicos/ODS7");
}

TEST(PlacesTest, everyFolderWrittenToIsListedForEachMode)
{
    // What start-up tidies: the configuration's, the cache's and each list's folders.
    ScratchFolder program, home;
    const Places portable = Places::decide(program.path());
    // Portable order: the program folder, Definitions, then each list's folder followed by its
    // bundled/ folder.
    const std::vector<fs::path> besideProgram{
        program.path(), program.path() / "Definitions",
        program.path() / "Dicos/ODS7", program.path() / "Dicos/ODS7/bundled",
        program.path() / "Dicos/SOW", program.path() / "Dicos/SOW/bundled",
        program.path() / "Dicos/TWL", program.path() / "Dicos/TWL/bundled"};
    EXPECT_EQ(portable.foldersWrittenTo(), besideProgram);

    const fs::path config = home.path() / ".config/motrane", cache = home.path() / ".cache/motrane",
                   data = home.path() / ".local/share/motrane";
    const Places installed =
        Places::decide(program.path(), environmentOf({{"HOME", home.path().string()}}), probeSaying({config}));
    // Installed order: configuration, cache, Definitions, then each list's cache folder before its
    // data folder; nothing under the program folder is listed.
    const std::vector<fs::path> usersFolders{
        config, cache, cache / "Definitions",
        cache / "Dicos/ODS7", data / "Dicos/ODS7",
        cache / "Dicos/SOW", data / "Dicos/SOW",
        cache / "Dicos/TWL", data / "Dicos/TWL"};
    EXPECT_EQ(installed.foldersWrittenTo(), usersFolders);
}

TEST(PlacesTest, theProgramFolderIsAbsoluteWhateverItWasGivenAs)
{
    ScratchFolder program;
    const fs::path here = fs::current_path();
    // The working directory moves to the parent so that the relative name resolves to the scratch
    // folder; it is restored right after decide so later tests are not affected.
    fs::current_path(program.path().parent_path());
    // filename() / "" gives a relative path with a trailing separator, such as "name/".
    const Places places = Places::decide(program.path().filename() / "");
    fs::current_path(here);
    // Equality with program.path() shows the result is absolute and has lost the trailing
    // separator, since fs::path compares element by element.
    EXPECT_EQ(places.programFolder(), program.path());
    EXPECT_EQ(places.configurationFile(), program.path() / "Motrane_Conf.ini");
}

}  // namespace
}  // namespace motrane
