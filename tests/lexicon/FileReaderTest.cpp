#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ScratchFolder.h"
#include "lexicon/FileReader.h"

namespace motrane {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// One file that the reader is given: how to make it, the bound, and what the reader must say.
struct BadFileRow {
    const char* name;
    std::function<fs::path(const ScratchFolder&)> make;
    std::uintmax_t limit;
    ReadFailure failure;
};

fs::path makeFifo(const ScratchFolder& folder)
{
    const fs::path file = folder.file("pipe.txt");
    if (::mkfifo(file.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed");
    return file;
}

fs::path makeSocket(const ScratchFolder& folder)
{
    const fs::path file = folder.file("socket.txt");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", file.c_str());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    if (!bound)
        throw std::runtime_error("bind failed");
    return file;
}

fs::path makeLink(const ScratchFolder& folder, const fs::path& to)
{
    const fs::path link = folder.file("link.txt");
    fs::create_symlink(to, link);
    return link;
}

class FileReaderRefusesTest : public ::testing::TestWithParam<BadFileRow> {};

TEST_P(FileReaderRefusesTest, refusesWhatIsNotASmallRegularFileWithoutBlockingAndNamesIt)
{
    // Past bug: folders threw from stream iterators, FIFOs blocked for ever, /dev/zero ran out of memory.
    const BadFileRow& row = GetParam();
    ScratchFolder folder;
    const fs::path file = row.make(folder);
    const FileContents contents = readFileCarefully(file, row.limit);
    EXPECT_FALSE(contents.ok());
    EXPECT_EQ(contents.failure, row.failure);
    EXPECT_EQ(contents.bytes, "");
    EXPECT_NE(contents.message.find(file.string()), std::string::npos) << contents.message;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, FileReaderRefusesTest,
    ::testing::Values(
        BadFileRow{"missing", [](const ScratchFolder& f) { return f.file("none.txt"); }, 100, ReadFailure::Missing},
        BadFileRow{"missingFolder", [](const ScratchFolder& f) { return f.file("no/such/file.txt"); }, 100,
                   ReadFailure::Missing},
        BadFileRow{"underAFile",
                   [](const ScratchFolder& f) { return f.write("plain.txt", "x") / "inside.txt"; }, 100,
                   ReadFailure::Missing},
        BadFileRow{"folder", [](const ScratchFolder& f) { return f.path(); }, 100, ReadFailure::NotRegularFile},
        BadFileRow{"fifo", makeFifo, 100, ReadFailure::NotRegularFile},
        BadFileRow{"socket", makeSocket, 100, ReadFailure::NotRegularFile},
        BadFileRow{"devZero", [](const ScratchFolder&) { return fs::path("/dev/zero"); }, kSavedGameByteLimit,
                   ReadFailure::NotRegularFile},
        BadFileRow{"devNull", [](const ScratchFolder&) { return fs::path("/dev/null"); }, kSavedGameByteLimit,
                   ReadFailure::NotRegularFile},
        BadFileRow{"linkToDevice", [](const ScratchFolder& f) { return makeLink(f, "/dev/zero"); }, 100,
                   ReadFailure::NotRegularFile},
        BadFileRow{"linkToFifo", [](const ScratchFolder& f) { return makeLink(f, makeFifo(f)); }, 100,
                   ReadFailure::NotRegularFile},
        BadFileRow{"danglingLink", [](const ScratchFolder& f) { return makeLink(f, f.file("gone.txt")); }, 100,
                   ReadFailure::Missing},
        BadFileRow{"oneByteOverTheLimit", [](const ScratchFolder& f) { return f.write("big.txt", std::string(101, 'A')); },
                   100, ReadFailure::TooLarge},
        // Files under /proc tell a size of 0 and hold more: the bound is kept while reading too.
        BadFileRow{"growsPastTheLimitWhileRead", [](const ScratchFolder&) { return fs::path("/proc/self/status"); },
                   16, ReadFailure::TooLarge},
        BadFileRow{"emptyName", [](const ScratchFolder&) { return fs::path(); }, 100, ReadFailure::Missing}),
    [](const auto& info) { return std::string(info.param.name); });

// Memory that readFileCarefullyInto fills, and what the reader asked of it.
struct Destination {
    std::string memory;
    std::vector<std::size_t> asked;
    std::vector<std::string> heads;  // the first bytes shown with each request
    bool refuse = false;

    FilePlacement place()
    {
        return [this](std::size_t size, std::string_view head) -> char* {
            asked.push_back(size);
            heads.emplace_back(head);
            if (refuse)
                return nullptr;
            memory.assign(size, '\xEE');
            return memory.data();
        };
    }
};

// One readable file and the bytes the reader must give back unchanged.
struct GoodFileRow {
    const char* name;
    std::string bytes;
    bool throughLink;
};

class FileReaderReadsTest : public ::testing::TestWithParam<GoodFileRow> {};

TEST_P(FileReaderReadsTest, givesARegularFileBackByteForByte)
{
    // The reader interprets nothing: NUL bytes, lone CRs and a file right at the bound come back as they are.
    const GoodFileRow& row = GetParam();
    ScratchFolder folder;
    fs::path file = folder.write("data.txt", row.bytes);
    if (row.throughLink)
        file = makeLink(folder, "data.txt");
    const FileContents contents = readFileCarefully(file, 100);
    EXPECT_TRUE(contents.ok()) << contents.message;
    EXPECT_EQ(contents.failure, ReadFailure::None);
    EXPECT_EQ(contents.bytes, row.bytes);
    EXPECT_EQ(contents.message, "");
    // Read into given memory: the same bytes, placed where asked after one request for the size.
    Destination destination;
    const FileContents placed = readFileCarefullyInto(file, 100, destination.place());
    EXPECT_TRUE(placed.ok()) << placed.message;
    EXPECT_EQ(placed.bytes, "");
    EXPECT_EQ(destination.asked, std::vector<std::size_t>{row.bytes.size()});
    EXPECT_EQ(destination.heads, std::vector<std::string>{""});
    EXPECT_EQ(destination.memory, row.bytes);
    // With a head asked for: its bytes are shown first, and the file still lands whole.
    for (const std::size_t headBytes : {std::size_t{1}, std::size_t{4}, std::size_t{200}}) {
        Destination headFirst;
        const FileContents read = readFileCarefullyInto(file, 100, headFirst.place(), headBytes);
        EXPECT_TRUE(read.ok()) << read.message;
        EXPECT_EQ(headFirst.heads, std::vector<std::string>{row.bytes.substr(0, headBytes)}) << headBytes;
        EXPECT_EQ(headFirst.memory, row.bytes) << headBytes;
    }
}

INSTANTIATE_TEST_SUITE_P(
    GoodFiles, FileReaderReadsTest,
    ::testing::Values(GoodFileRow{"empty", "", false}, GoodFileRow{"crOnly", "AB\rCD\rEF\r", false},
                      GoodFileRow{"nulBytes", std::string("Left=\0x\r\n", 9), false},
                      GoodFileRow{"exactlyAtTheLimit", std::string(100, 'Z'), false},
                      GoodFileRow{"throughASymbolicLink", "AA\r\nBB\r\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileReaderTest, aFileWithoutReadPermissionIsUnreadable)
{
    // Permission is checked by the system: the reader reports it instead of an empty file.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file whatever its permissions";
    ScratchFolder folder;
    const fs::path file = folder.write("locked.txt", "AA\n");
    fs::permissions(file, fs::perms::none);
    const FileContents contents = readFileCarefully(file, 100);
    EXPECT_EQ(contents.failure, ReadFailure::Unreadable);
    EXPECT_NE(contents.message.find(file.string()), std::string::npos) << contents.message;
}

TEST(FileReaderTest, aFileWhoseSizeIsUnknownIsReadWithinTheBound)
{
    // /proc files tell a size of 0; their bytes are still read when they fit.
    const FileContents contents = readFileCarefully("/proc/self/status", kConfigurationByteLimit);
    ASSERT_TRUE(contents.ok()) << contents.message;
    EXPECT_NE(contents.bytes.find("Pid:"), std::string::npos);
}

struct BadIntoRow {
    const char* name;
    std::function<fs::path(const ScratchFolder&)> make;
    bool refuse;
    ReadFailure failure;
    bool asksForRoom;
};

class FileReaderIntoRefusesTest : public ::testing::TestWithParam<BadIntoRow> {};

TEST_P(FileReaderIntoRefusesTest, readingIntoGivenMemoryFailsLikeThePlainReadAndNamesTheFile)
{
    // Guards the read into caller memory: the same refusals, a refused placement, and a file
    // whose size changes while it is read are failures, never a partly filled success.
    const BadIntoRow& row = GetParam();
    ScratchFolder folder;
    const fs::path file = row.make(folder);
    Destination destination;
    destination.refuse = row.refuse;
    const FileContents contents = readFileCarefullyInto(file, 100, destination.place());
    EXPECT_EQ(contents.failure, row.failure);
    EXPECT_NE(contents.message.find(file.string()), std::string::npos) << contents.message;
    EXPECT_EQ(destination.asked.empty(), !row.asksForRoom);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, FileReaderIntoRefusesTest,
    ::testing::Values(
        BadIntoRow{"missing", [](const ScratchFolder& f) { return f.file("none.txt"); }, false, ReadFailure::Missing,
                   false},
        BadIntoRow{"folder", [](const ScratchFolder& f) { return f.path(); }, false, ReadFailure::NotRegularFile, false},
        BadIntoRow{"fifo", makeFifo, false, ReadFailure::NotRegularFile, false},
        BadIntoRow{"oneByteOverTheLimit",
                   [](const ScratchFolder& f) { return f.write("big.txt", std::string(101, 'A')); }, false,
                   ReadFailure::TooLarge, false},
        BadIntoRow{"noRoomGiven", [](const ScratchFolder& f) { return f.write("data.txt", "AA\n"); }, true,
                   ReadFailure::Unreadable, true},
        // /proc files tell a size of 0 and hold more.
        BadIntoRow{"growsWhileRead", [](const ScratchFolder&) { return fs::path("/proc/self/status"); }, false,
                   ReadFailure::Unreadable, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace motrane
