#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "ScratchFolder.h"
#include "TinyDisk.h"
#include "lexicon/AtomicFile.h"

namespace motrane {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

mode_t modeOf(const fs::path& file)
{
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(AtomicFileTest, aNewFileGetsTheBytesAndTheUsualPermissions)
{
    // A file that did not exist is created as an ordinary write would create it, under the umask.
    ScratchFolder folder;
    const mode_t mask = ::umask(022);
    std::string error;
    const bool written = writeFileAtomically(folder.file("game.mtp"), "AB\r\n", error);
    ::umask(mask);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(folder.read("game.mtp"), "AB\r\n");
    EXPECT_EQ(modeOf(folder.file("game.mtp")), 0644u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.mtp"});
    EXPECT_EQ(error, "");
}

// The permissions of a file before a rewrite, and after it.
struct ModeRow {
    mode_t before;
    mode_t after;
};

void PrintTo(const ModeRow& row, std::ostream* out) { *out << std::oct << row.before << " -> " << row.after; }

class AtomicFileKeepsModeTest : public ::testing::TestWithParam<ModeRow> {};

TEST_P(AtomicFileKeepsModeTest, replacingAFileKeepsItsPermissionsButNeverSetIds)
{
    // Past bugs: a 0600 configuration came back 0644 after a save; a setuid or setgid file kept
    // that bit once rewritten with our bytes.
    ScratchFolder folder;
    const fs::path file = folder.write("Motrane_Conf.ini", "old");
    ASSERT_EQ(::chmod(file.c_str(), GetParam().before), 0);
    ASSERT_EQ(modeOf(file), GetParam().before);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "new", error)) << error;
    EXPECT_EQ(folder.read("Motrane_Conf.ini"), "new");
    EXPECT_EQ(modeOf(file), GetParam().after);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Motrane_Conf.ini"});
}

INSTANTIATE_TEST_SUITE_P(Modes, AtomicFileKeepsModeTest,
                         ::testing::Values(ModeRow{0600, 0600}, ModeRow{0640, 0640}, ModeRow{0644, 0644},
                                           ModeRow{0444, 0444}, ModeRow{0755, 0755}, ModeRow{04755, 0755},
                                           ModeRow{02750, 0750}, ModeRow{06711, 0711}, ModeRow{01644, 01644}));

// A chain of links and where the bytes must land.
struct LinkRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
    std::string target;                                      // the file that must hold the bytes
    bool targetExists;
};

class AtomicFileLinkTest : public ::testing::TestWithParam<LinkRow> {};

TEST_P(AtomicFileLinkTest, writesThroughSymbolicLinksAndKeepsThem)
{
    // Past bug: saving the configuration replaced a symbolic link by a plain file.
    const LinkRow& row = GetParam();
    ScratchFolder folder;
    fs::create_directories(folder.file("real"));
    if (row.targetExists)
        folder.write(row.target, "old");
    for (const auto& [link, to] : row.links)
        fs::create_symlink(to, folder.file(link));
    std::string error;
    ASSERT_TRUE(writeFileAtomically(folder.file(row.links.front().first), "new", error)) << error;
    EXPECT_EQ(folder.read(row.target), "new");
    for (const auto& [link, to] : row.links) {
        EXPECT_TRUE(fs::is_symlink(folder.file(link))) << link;
        EXPECT_EQ(fs::read_symlink(folder.file(link)), fs::path(to)) << link;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Links, AtomicFileLinkTest,
    ::testing::Values(LinkRow{"relative", {{"conf.ini", "real/conf.ini"}}, "real/conf.ini", true},
                      LinkRow{"chainOfTwo", {{"a.ini", "b.ini"}, {"b.ini", "real/conf.ini"}}, "real/conf.ini", true},
                      LinkRow{"dangling", {{"conf.ini", "real/new.ini"}}, "real/new.ini", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, anAbsoluteLinkIsFollowedToo)
{
    // The link may name its file by an absolute path, in another folder.
    ScratchFolder links;
    ScratchFolder files;
    const fs::path real = files.write("game.mtp", "old");
    fs::create_symlink(real, links.file("game.mtp"));
    std::string error;
    ASSERT_TRUE(writeFileAtomically(links.file("game.mtp"), "new", error)) << error;
    EXPECT_EQ(files.read("game.mtp"), "new");
    EXPECT_TRUE(fs::is_symlink(links.file("game.mtp")));
    EXPECT_EQ(files.names(), std::vector<std::string>{"game.mtp"});
    EXPECT_EQ(links.names(), std::vector<std::string>{"game.mtp"});
}

// A link at the name of a file of ours, and where it leads.
struct OwnFileLinkRow {
    const char* name;
    std::string leadsTo;  // relative to the folder outside ours
    bool fileThere;       // a file of theirs is where the link leads
};

void PrintTo(const OwnFileLinkRow& row, std::ostream* out) { *out << row.name; }

class AtomicFileReplacesLinkTest : public ::testing::TestWithParam<OwnFileLinkRow> {};

TEST_P(AtomicFileReplacesLinkTest, aLinkAtTheNameOfOurFileIsReplacedNotFollowed)
{
    // Past bug: a dangling link named as the index image made the writer create the file it led
    // to, outside the list's folder.
    const OwnFileLinkRow& row = GetParam();
    ScratchFolder ours;
    ScratchFolder outside;
    if (row.fileThere)
        outside.write(row.leadsTo, "theirs");
    fs::create_symlink(outside.file(row.leadsTo), ours.file("Motrane_index.bin"));
    const std::vector<std::string> outsideBefore = outside.names();
    std::string error;
    ASSERT_TRUE(writeFileAtomically(ours.file("Motrane_index.bin"), "index", error, AtomicFile::Links::Replace))
        << error;
    EXPECT_FALSE(fs::is_symlink(ours.file("Motrane_index.bin")));
    EXPECT_EQ(ours.read("Motrane_index.bin"), "index");
    EXPECT_EQ(ours.names(), std::vector<std::string>{"Motrane_index.bin"});
    EXPECT_EQ(outside.names(), outsideBefore);
    if (row.fileThere)
        EXPECT_EQ(outside.read(row.leadsTo), "theirs");
}

INSTANTIATE_TEST_SUITE_P(Links, AtomicFileReplacesLinkTest,
                         ::testing::Values(OwnFileLinkRow{"dangling", "elsewhere.bin", false},
                                           OwnFileLinkRow{"toAFile", "elsewhere.bin", true},
                                           OwnFileLinkRow{"toAFolder", ".", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A target that cannot be replaced, and what must stay of it.
struct RefusedRow {
    const char* name;
    std::function<fs::path(const ScratchFolder&)> make;
};

class AtomicFileRefusesTest : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(AtomicFileRefusesTest, aTargetThatCannotBeReplacedIsLeftAsItIsWithNoTemporary)
{
    // On any failure nothing changes in the folder and the message names the file.
    const RefusedRow& row = GetParam();
    ScratchFolder folder;
    folder.write("keep.txt", "kept");
    const fs::path target = row.make(folder);
    const std::vector<std::string> before = folder.names();
    std::string error;
    EXPECT_FALSE(writeFileAtomically(target, "new", error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(folder.names(), before);
    EXPECT_EQ(folder.read("keep.txt"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Refused, AtomicFileRefusesTest,
    ::testing::Values(
        RefusedRow{"folder",
                   [](const ScratchFolder& f) {
                       fs::create_directories(f.file("sub"));
                       return f.file("sub");
                   }},
        RefusedRow{"fifo",
                   [](const ScratchFolder& f) {
                       ::mkfifo(f.file("pipe").c_str(), 0600);
                       return f.file("pipe");
                   }},
        RefusedRow{"missingFolder", [](const ScratchFolder& f) { return f.file("no/such/game.mtp"); }},
        RefusedRow{"underAFile", [](const ScratchFolder& f) { return f.file("keep.txt") / "game.mtp"; }},
        RefusedRow{"linkLoop",
                   [](const ScratchFolder& f) {
                       fs::create_symlink("loop2", f.file("loop1"));
                       fs::create_symlink("loop1", f.file("loop2"));
                       return f.file("loop1");
                   }},
        RefusedRow{"emptyName", [](const ScratchFolder&) { return fs::path(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicFileTest, withoutCommitTheTargetIsUntouchedAndTheTemporaryGone)
{
    // Abort, and a writer dropped half-way, leave the old file and no stray temporary.
    ScratchFolder folder;
    const fs::path file = folder.write("game.mtp", "old");
    {
        AtomicFile out(file);
        ASSERT_TRUE(out.open()) << out.error();
        ASSERT_TRUE(out.write("half"));
        EXPECT_EQ(folder.names().size(), 2u);
    }
    AtomicFile out(file);
    ASSERT_TRUE(out.open());
    ASSERT_TRUE(out.write("half"));
    out.abort();
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(folder.read("game.mtp"), "old");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.mtp"});
}

TEST(AtomicFileTest, piecesWrittenInTurnFormTheFile)
{
    // write() appends; the target changes only at commit().
    ScratchFolder folder;
    const fs::path file = folder.write("game.mtp", "old");
    AtomicFile out(file);
    ASSERT_TRUE(out.open());
    ASSERT_TRUE(out.write("AB"));
    ASSERT_TRUE(out.write(""));
    ASSERT_TRUE(out.write("CD"));
    EXPECT_EQ(folder.read("game.mtp"), "old");
    ASSERT_TRUE(out.commit()) << out.error();
    EXPECT_EQ(folder.read("game.mtp"), "ABCD");
    EXPECT_EQ(out.error(), "");
}

TEST(AtomicFileTest, writingBeforeOpeningFails)
{
    // A writer used out of order says so instead of writing somewhere.
    ScratchFolder folder;
    AtomicFile out(folder.file("game.mtp"));
    EXPECT_FALSE(out.write("AB"));
    EXPECT_NE(out.error().find("game.mtp"), std::string::npos);
    EXPECT_TRUE(folder.names().empty());
}

TEST(AtomicFileTest, aFullDiskKeepsTheOldFileByteForByte)
{
    // Past bug: a save that failed part-way truncated the earlier game and left it half-written.
    ScratchFolder folder;
    test::TinyDisk disk(folder.path(), 64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason();
    std::string old;
    for (int i = 0; i < 2000; ++i)
        old += "line " + std::to_string(i) + "\r\n";
    const fs::path file = folder.write("game.mtp", old);
    ASSERT_EQ(folder.read("game.mtp"), old);

    std::string error;
    EXPECT_FALSE(writeFileAtomically(file, std::string(256 * 1024, 'X'), error));
    EXPECT_NE(error.find("game.mtp"), std::string::npos) << error;
    EXPECT_EQ(folder.read("game.mtp"), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"game.mtp"});

    // The space the failed write took is given back: a write that fits goes through.
    EXPECT_TRUE(writeFileAtomically(file, "small", error)) << error;
    EXPECT_EQ(folder.read("game.mtp"), "small");
}

TEST(AtomicFileTest, itsTemporaryFilesAreKnownByTheirName)
{
    // The leftovers a killed process leaves are what the writer names its temporaries: no more.
    ScratchFolder folder;
    AtomicFile out(folder.file("Motrane_Conf.ini"));
    ASSERT_TRUE(out.open()) << out.error();
    const std::vector<std::string> names = folder.names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(isAtomicFileTemporary(names[0])) << names[0];
    out.abort();
    for (const char* name : {"Motrane_Conf.ini", "Motrane_Conf.ini.tmp-abcd1234", ".Motrane_Conf.ini.tmp-abcd123",
                             ".Motrane_Conf.ini.tmp-abcd12345x", ".Motrane_Conf.ini.tmp-ABCD1234", ".tmp-abcd1234",
                             ".game.mtp.tmp-abcd-234", ".game.mtp~tmp-abcd1234"})
        EXPECT_FALSE(isAtomicFileTemporary(name)) << name;
}

// One entry of a folder, how old it is, and whether the clean-up takes it away.
struct LeftoverRow {
    const char* name;
    enum Kind { File, Link, Folder } kind;
    int ageSeconds;
    bool removed;
};

void PrintTo(const LeftoverRow& row, std::ostream* out) { *out << row.name; }

void setAge(const fs::path& entry, int seconds)
{
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry;
}

TEST(AtomicFileTest, staleTemporariesAreRemovedAndNothingElse)
{
    // Past bug: every process killed while writing left its temporary file behind for good (80
    // after 150 kills during saves, 13 MB images in the lists' folders).
    const LeftoverRow rows[] = {
        {".Motrane_index.bin.tmp-k3b9x0qa", LeftoverRow::File, 3600, true},
        {".Motrane_Conf.ini.tmp-aaaaaaaa", LeftoverRow::File, 601, true},
        {".Motrane_Conf.ini.tmp-bbbbbbbb", LeftoverRow::File, 30, false},  // a write under way
        {".game.mtp.tmp-cccccccc", LeftoverRow::Link, 3600, false},        // not a file we made
        {".dir.tmp-dddddddd", LeftoverRow::Folder, 3600, false},
        {"Motrane_index.bin", LeftoverRow::File, 3600, false},
        {"dico2.txt", LeftoverRow::File, 3600, false},
        {".hidden.tmp-eeee", LeftoverRow::File, 3600, false},
        {"notes.tmp-ffffffff", LeftoverRow::File, 3600, false},
    };
    ScratchFolder folder;
    ScratchFolder other;
    const fs::path kept = other.write("kept.bin", "theirs");
    for (const LeftoverRow& row : rows) {
        const fs::path entry = folder.file(row.name);
        if (row.kind == LeftoverRow::File)
            folder.write(row.name, "bytes");
        else if (row.kind == LeftoverRow::Link)
            fs::create_symlink(kept, entry);
        else
            fs::create_directories(entry / ".inner.tmp-gggggggg");
        setAge(entry, row.ageSeconds);
    }
    setAge(folder.file(".dir.tmp-dddddddd/.inner.tmp-gggggggg"), 3600);

    const std::size_t removed =
        removeStaleTemporaries({folder.path(), folder.file("no-such-folder"), fs::path()}, std::chrono::minutes(10));
    std::size_t expectedRemoved = 0;
    for (const LeftoverRow& row : rows) {
        EXPECT_EQ(!fs::exists(fs::symlink_status(folder.file(row.name))), row.removed) << row.name;
        expectedRemoved += row.removed;
    }
    EXPECT_EQ(removed, expectedRemoved);
    EXPECT_TRUE(fs::exists(folder.file(".dir.tmp-dddddddd/.inner.tmp-gggggggg")));
    EXPECT_EQ(other.read("kept.bin"), "theirs");
}

}  // namespace
}  // namespace motrane
