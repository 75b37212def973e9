#include <gtest/gtest.h>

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

class AtomicFileKeepsModeTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(AtomicFileKeepsModeTest, replacingAFileKeepsItsPermissions)
{
    // Past bug: a 0600 configuration came back 0644 after a save.
    ScratchFolder folder;
    const fs::path file = folder.write("Motrane_Conf.ini", "old");
    ::chmod(file.c_str(), GetParam());
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "new", error)) << error;
    EXPECT_EQ(folder.read("Motrane_Conf.ini"), "new");
    EXPECT_EQ(modeOf(file), GetParam());
    EXPECT_EQ(folder.names(), std::vector<std::string>{"Motrane_Conf.ini"});
}

INSTANTIATE_TEST_SUITE_P(Modes, AtomicFileKeepsModeTest, ::testing::Values(0600, 0640, 0644, 0444, 0755));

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

}  // namespace
}  // namespace motrane
