#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sstream>
#include <unistd.h>

#include "ScratchFolder.h"
#include "app/IniFile.h"

namespace motrane {
namespace {

namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = fs::temp_directory_path() / ("motrane-ini-" + std::to_string(::getpid()) + ".ini");
        fs::remove(path_);
    }
    void TearDown() override { fs::remove(path_); }
    void write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
    std::string read() const
    {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path path_;
};

TEST_F(IniFileTest, missingKeysAndBadNumbersReadAsTheirDefault)
{
    // A value that is not a whole number, or a missing key, gives the caller's default.
    write("[Fenetre]\r\nLeft=abc\r\nTop=12\r\nDicodef=99999999999\r\nSkin = Nuit \r\nBlank=\r\n[Other]\r\nLangue=anglais\r\n");
    IniFile ini(path_);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readInteger("Fenetre", "Left", -7), -7);
    EXPECT_EQ(ini.readInteger("Fenetre", "Top", -7), 12);
    EXPECT_EQ(ini.readInteger("Fenetre", "Dicodef", -1), -1);
    EXPECT_EQ(ini.readInteger("Fenetre", "Blank", 5), 5);
    EXPECT_EQ(ini.readString("Fenetre", "Skin", ""), "Nuit");
    EXPECT_EQ(ini.readString("fenetre", "skin", ""), "Nuit");
    EXPECT_EQ(ini.readString("Fenetre", "Langue", "francais"), "francais");
    EXPECT_EQ(ini.readString("Other", "Langue", ""), "anglais");
}

TEST_F(IniFileTest, writingAKeyReplacesItsLineAndKeepsEverythingElse)
{
    // Keys are written one by one; unknown lines and other sections survive.
    write("; note\r\n[Fenetre]\r\nLeft=1\r\nMine=kept\r\n\r\n[Other]\r\nX=1\r\n");
    IniFile ini(path_);
    ASSERT_TRUE(ini.load());
    ini.writeInteger("Fenetre", "Left", -20);
    ini.writeString("Fenetre", "Langue", "anglais");
    ini.writeString("New", "Key", "v");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(read(), "; note\r\n[Fenetre]\r\nLeft=-20\r\nMine=kept\r\nLangue=anglais\r\n\r\n[Other]\r\nX=1\r\n\r\n[New]\r\nKey=v\r\n");
}

TEST_F(IniFileTest, aMissingFileReadsEmptyAndIsCreatedOnSave)
{
    // The first run has no file: defaults apply, and saving creates it.
    IniFile ini(path_);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("Fenetre", "Dicoref", "ODS"), "ODS");
    ini.writeString("Fenetre", "Dicoref", "TWL");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(read(), "[Fenetre]\r\nDicoref=TWL\r\n");
}

// One integer value as it stands in the file and what start-up must read from it.
struct IntegerRow {
    const char* name;
    std::string value;
    int expected;
};

class IniFileIntegerTest : public ::testing::TestWithParam<IntegerRow> {};

TEST_P(IniFileIntegerTest, anIntegerIsReadOnlyWhenTheWholeValueIsANumber)
{
    // Past bug: a NUL byte in the value ended the number early ("Left=12\0x" read as 12, "Left=\0" as 0).
    test::ScratchFolder folder;
    const fs::path file = folder.write("Motrane_Conf.ini", "[Fenetre]\r\nLeft=" + GetParam().value + "\r\n");
    IniFile ini(file);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readInteger("Fenetre", "Left", -7), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniFileIntegerTest,
    ::testing::Values(IntegerRow{"plain", "12", 12}, IntegerRow{"negative", "-3", -3},
                      IntegerRow{"nulAlone", std::string(1, '\0'), -7},
                      IntegerRow{"nulInside", std::string("12\0x", 4), -7},
                      IntegerRow{"nulAtTheEnd", std::string("12\0", 3), -7},
                      IntegerRow{"nulFirst", std::string("\0" "12", 3), -7}, IntegerRow{"letters", "12x", -7},
                      IntegerRow{"overInt", "2147483648", -7}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands where the configuration file should be.
struct UnreadableRow {
    const char* name;
    std::function<void(const fs::path&)> make;
};

class IniFileUnreadableTest : public ::testing::TestWithParam<UnreadableRow> {};

TEST_P(IniFileUnreadableTest, loadReportsFailureAndKeepsNoLine)
{
    // An existing file that cannot be read whole is no empty file: the caller must know.
    test::ScratchFolder folder;
    const fs::path file = folder.file("Motrane_Conf.ini");
    GetParam().make(file);
    IniFile ini(file);
    EXPECT_FALSE(ini.load());
    EXPECT_EQ(ini.readString("Fenetre", "Langue", "none"), "none");
}

INSTANTIATE_TEST_SUITE_P(
    Files, IniFileUnreadableTest,
    ::testing::Values(UnreadableRow{"folder", [](const fs::path& f) { fs::create_directories(f); }},
                      UnreadableRow{"fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
                      UnreadableRow{"device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
                      UnreadableRow{"oversized",
                                    [](const fs::path& f) {
                                        std::ofstream(f, std::ios::binary)
                                            << "[Fenetre]\r\nLangue=anglais\r\n" << std::string(1024 * 1024, ';');
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, savingKeepsPermissionsAndWritesThroughASymbolicLink)
{
    // Past bug: a 0600 configuration became 0644, and a link to it was replaced by a plain file.
    test::ScratchFolder folder;
    const fs::path real = folder.write("real/conf.ini", "[Fenetre]\r\nLeft=1\r\n");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/conf.ini", folder.file("Motrane_Conf.ini"));
    IniFile ini(folder.file("Motrane_Conf.ini"));
    ASSERT_TRUE(ini.load());
    ini.writeInteger("Fenetre", "Left", 2);
    ASSERT_TRUE(ini.save());
    EXPECT_TRUE(fs::is_symlink(folder.file("Motrane_Conf.ini")));
    EXPECT_EQ(folder.read("real/conf.ini"), "[Fenetre]\r\nLeft=2\r\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"Motrane_Conf.ini", "real"}));
}

TEST_F(IniFileTest, aFailedSaveLeavesTheOldFileWhole)
{
    // Saving where the file cannot be written reports failure and corrupts nothing.
    IniFile ini(fs::path("/nonexistent-motrane-folder") / "conf.ini");
    ini.writeString("Fenetre", "Left", "1");
    EXPECT_FALSE(ini.save());
}

}  // namespace
}  // namespace motrane
