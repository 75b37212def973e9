#include "lexicon/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motrane {

namespace {

// Closes a descriptor on every way out, keeping errno as the caller left it.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd)
    {
        if (fd_ >= 0) {
            const int saved = errno;
            ::close(fd_);
            errno = saved;
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

std::string quoted(const std::filesystem::path& file)
{
    std::string text(1, '"');
    text += file.string();
    text += '"';
    return text;
}

FileContents failed(ReadFailure failure, std::string message, std::string bytes = {})
{
    FileContents result;
    result.failure = failure;
    result.message = std::move(message);
    result.bytes = std::move(bytes);
    return result;
}

FileContents openFailure(const std::filesystem::path& file, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return failed(ReadFailure::Missing, "The file " + quoted(file) + " does not exist.");
    return failed(ReadFailure::Unreadable,
                  "The file " + quoted(file) + " cannot be opened: " + std::strerror(error) + ".");
}

FileContents notRegular(const std::filesystem::path& file, mode_t mode)
{
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a pipe"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                         : "not a regular file";
    return failed(ReadFailure::NotRegularFile,
                  std::string("The file ") + quoted(file) + " is " + kind + ", not a regular file.");
}

FileContents tooLarge(const std::filesystem::path& file, std::uintmax_t byteLimit)
{
    return failed(ReadFailure::TooLarge, "The file " + quoted(file) + " is larger than " +
                                             std::to_string(byteLimit) + " bytes, too large for its kind.");
}

// The checks every careful read makes, and the file opened: on success `fd` holds it and `size`
// is the size it has, otherwise the failure to report.
std::optional<FileContents> openCarefully(const std::filesystem::path& file, std::uintmax_t byteLimit,
                                          Descriptor& fd, std::uintmax_t& size)
{
    if (file.empty())
        return failed(ReadFailure::Missing, "No file name was given.");
    // Looking before opening keeps us from opening a device at all (opening some has effects);
    // the descriptor is checked again below because the name may change hands in between.
    struct stat before {};
    if (::stat(file.c_str(), &before) != 0)
        return openFailure(file, errno);
    if (!S_ISREG(before.st_mode))
        return notRegular(file, before.st_mode);

    // O_NONBLOCK: should a FIFO take the file's place after the look above, opening it must
    // not wait for a writer. It has no effect on reading a regular file.
    fd.reset(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return openFailure(file, errno);
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0)
        return openFailure(file, errno);
    if (!S_ISREG(opened.st_mode))
        return notRegular(file, opened.st_mode);
    if (static_cast<std::uintmax_t>(opened.st_size) > byteLimit)
        return tooLarge(file, byteLimit);
    size = static_cast<std::uintmax_t>(opened.st_size);
    return std::nullopt;
}

FileContents unreadable(const std::filesystem::path& file, const std::string& why, std::string bytes = {})
{
    return failed(ReadFailure::Unreadable, "The file " + quoted(file) + " cannot be read: " + why + ".", std::move(bytes));
}

FileContents read(const std::filesystem::path& file, std::uintmax_t byteLimit)
{
    Descriptor fd;
    std::uintmax_t size = 0;
    if (auto failure = openCarefully(file, byteLimit, fd, size))
        return std::move(*failure);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    // The file may grow while it is read: never take in more than the limit allows.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return unreadable(file, std::strerror(errno), std::move(bytes));
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<std::uintmax_t>(n) > byteLimit)
            return tooLarge(file, byteLimit);
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    FileContents result;
    result.bytes = std::move(bytes);
    return result;
}

FileContents readInto(const std::filesystem::path& file, std::uintmax_t byteLimit, const FilePlacement& place,
                      std::size_t headBytes)
{
    Descriptor fd;
    std::uintmax_t size = 0;
    if (auto failure = openCarefully(file, byteLimit, fd, size))
        return std::move(*failure);
    // One byte more than the size is asked for at the end, to see whether the file has grown.
    auto readSome = [&fd](char* into, std::size_t wanted) {
        for (;;) {
            const ssize_t n = ::read(fd.get(), into, wanted);
            if (n >= 0 || errno != EINTR)
                return n;
        }
    };
    std::string head(static_cast<std::size_t>(std::min<std::uintmax_t>(headBytes, size)), '\0');
    for (std::size_t got = 0; got < head.size();) {
        const ssize_t n = readSome(head.data() + got, head.size() - got);
        if (n < 0)
            return unreadable(file, std::strerror(errno));
        if (n == 0)
            return unreadable(file, "it shrank while it was read");
        got += static_cast<std::size_t>(n);
    }
    char* const out = place(static_cast<std::size_t>(size), head);
    if (!out)
        return unreadable(file, "its contents were refused");
    std::copy(head.begin(), head.end(), out);
    std::uintmax_t done = head.size();
    for (;;) {
        char extra = 0;
        char* const into = done < size ? out + done : &extra;
        const std::size_t wanted = done < size ? static_cast<std::size_t>(size - done) : 1;
        const ssize_t n = readSome(into, wanted);
        if (n < 0)
            return unreadable(file, std::strerror(errno));
        if (n == 0)
            break;
        if (done == size)
            return unreadable(file, "it grew while it was read");
        done += static_cast<std::uintmax_t>(n);
    }
    if (done != size)
        return unreadable(file, "it shrank while it was read");
    return FileContents{};
}

// Runs a read so that no exception escapes: only memory can run out, and that is a failure.
template <typename Read>
FileContents guarded(const std::filesystem::path& file, Read&& read) noexcept
{
    try {
        return read();
    } catch (...) {
        FileContents result;
        result.failure = ReadFailure::Unreadable;
        try {
            result.message = "The file " + quoted(file) + " cannot be read: out of memory.";
        } catch (...) {
        }
        return result;
    }
}

}  // namespace

FileContents readFileCarefully(const std::filesystem::path& file, std::uintmax_t byteLimit) noexcept
{
    return guarded(file, [&] { return read(file, byteLimit); });
}

FileContents readFileCarefullyInto(const std::filesystem::path& file, std::uintmax_t byteLimit,
                                   const FilePlacement& place, std::size_t headBytes) noexcept
{
    return guarded(file, [&] { return readInto(file, byteLimit, place, headBytes); });
}

}  // namespace motrane
