#include "lexicon/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motrane {

namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kNameAttempts = 100;
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kSuffixLength = 8;

// The path that `file` finally names once every symbolic link on it is followed; the last one
// may lead to a file that does not exist yet. False, with `error` set, on a loop or an odd link.
bool followLinks(std::filesystem::path file, std::filesystem::path& destination, int& error)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            destination = file;
            return true;
        }
        std::error_code ec;
        const std::filesystem::path link = std::filesystem::read_symlink(file, ec);
        if (ec) {
            error = ec.value();
            return false;
        }
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    error = ELOOP;
    return false;
}

// A name no other writer picks at the same moment: the process, a counter and the clock.
std::string temporarySuffix()
{
    static std::atomic<unsigned> counter{0};
    std::uint64_t seed = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ULL ^
                         static_cast<std::uint64_t>(counter.fetch_add(1)) * 0xBF58476D1CE4E5B9ULL ^
                         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (std::size_t i = 0; i < kSuffixLength; ++i) {
        suffix += digits[seed % 36];
        seed /= 36;
    }
    return suffix;
}

int closeKeepingErrno(int fd)
{
    const int saved = errno;
    const int result = ::close(fd);
    errno = saved;
    return result;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target, Links links) : target_(std::move(target)), links_(links) {}

AtomicFile::~AtomicFile() { abort(); }

bool AtomicFile::fail(const std::string& what, int error)
{
    return failBecause(what, std::strerror(error));
}

bool AtomicFile::failBecause(const std::string& what, const std::string& reason)
{
    error_ = "Cannot " + what + " \"" + target_.string() + "\": " + reason + ".";
    failed_ = true;
    abort();
    return false;
}

bool AtomicFile::open()
{
    if (failed_)
        return false;
    if (fd_ >= 0)
        return failBecause("write", "the file is already open");
    error_.clear();
    if (target_.empty())
        return fail("write", ENOENT);
    int error = 0;
    if (links_ == Links::Replace)
        destination_ = target_;
    else if (!followLinks(target_, destination_, error))
        return fail("follow the link", error);
    struct stat existing {};
    bool exists = ::lstat(destination_.c_str(), &existing) == 0;
    // A link of ours to replace is no file whose permissions we keep.
    if (exists && S_ISLNK(existing.st_mode) && links_ == Links::Replace)
        exists = false;
    if (exists && !S_ISREG(existing.st_mode))
        return failBecause("replace", "it is not a regular file");

    const std::filesystem::path folder = destination_.has_parent_path() ? destination_.parent_path() : ".";
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        std::string name(1, '.');
        name += destination_.filename().string();
        name += kTemporaryMark;
        name += temporarySuffix();
        temporary_ = folder / name;
        // 0666 under the umask: a new file gets the permissions an ordinary write would give it.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            const int openError = errno;
            temporary_.clear();
            return fail("write", openError);
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        return fail("write", EEXIST);
    }
    if (exists) {
        // The replacement keeps the owner (when we may set it) and the permissions of the old
        // file, but never makes a program that runs as its owner or group: what we write is data.
        if (::geteuid() == 0 && ::fchown(fd_, existing.st_uid, existing.st_gid) != 0)
            return fail("keep the owner of", errno);
        if (::fchmod(fd_, existing.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID)) != 0)
            return fail("keep the permissions of", errno);
    }
    return true;
}

bool AtomicFile::write(std::string_view bytes)
{
    if (failed_)
        return false;
    if (fd_ < 0)
        return failBecause("write", "the file was not opened");
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail("write", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool AtomicFile::commit()
{
    if (failed_)
        return false;
    if (fd_ < 0)
        return failBecause("write", "the file was not opened");
    if (::fsync(fd_) != 0)
        return fail("write", errno);
    // Some file systems report a failed write only when the file is closed.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return fail("write", errno);
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0)
        return fail("replace", errno);
    temporary_.clear();
    // The rename lives in the folder: sync it so that the new name survives a power cut. The
    // file is in place by now; a folder that cannot be synced (some file systems refuse) is no failure.
    const std::filesystem::path folder = destination_.has_parent_path() ? destination_.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFile::abort()
{
    if (fd_ >= 0) {
        closeKeepingErrno(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        const int saved = errno;
        ::unlink(temporary_.c_str());
        errno = saved;
        temporary_.clear();
    }
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         AtomicFile::Links links) noexcept
{
    try {
        AtomicFile out(file, links);
        if (out.open() && out.write(bytes) && out.commit())
            return true;
        error = out.error();
    } catch (...) {
        try {
            error = "Cannot write \"" + file.string() + "\": out of memory.";
        } catch (...) {
        }
    }
    return false;
}

bool isAtomicFileTemporary(std::string_view name)
{
    if (name.size() < 1 + 1 + kTemporaryMark.size() + kSuffixLength || name.front() != '.')
        return false;
    const std::string_view suffix = name.substr(name.size() - kSuffixLength);
    const bool suffixOk = std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    return suffixOk && name.substr(name.size() - kSuffixLength - kTemporaryMark.size(), kTemporaryMark.size()) == kTemporaryMark;
}

std::size_t removeStaleTemporaries(const std::vector<std::filesystem::path>& folders,
                                   std::chrono::seconds minimumAge) noexcept
{
    std::size_t removed = 0;
    const auto now = std::chrono::system_clock::now();
    for (const std::filesystem::path& folder : folders) {
        DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
        if (!dir)
            continue;
        const int dirFd = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            if (!isAtomicFileTemporary(entry->d_name))
                continue;
            struct stat st {};
            if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
                continue;
            const auto changed = std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
            if (now - changed < minimumAge)
                continue;
            if (::unlinkat(dirFd, entry->d_name, 0) == 0)
                ++removed;
        }
        ::closedir(dir);
    }
    return removed;
}

}  // namespace motrane
