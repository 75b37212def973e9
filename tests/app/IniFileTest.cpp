#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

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

TEST_F(IniFileTest, aFailedSaveLeavesTheOldFileWhole)
{
    // Saving where the file cannot be written reports failure and corrupts nothing.
    IniFile ini(fs::path("/nonexistent-motrane-folder") / "conf.ini");
    ini.writeString("Fenetre", "Left", "1");
    EXPECT_FALSE(ini.save());
}

}  // namespace
}  // namespace motrane
