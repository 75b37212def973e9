#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace motrane {

// Why a file could not be read.
enum class ReadFailure { None, Missing, NotRegularFile, TooLarge, Unreadable };

// What readFileCarefully found: the bytes, or why there are none.
struct FileContents {
    ReadFailure failure = ReadFailure::None;
    // The file's bytes. After a read error part-way (Unreadable), the bytes read before it.
    std::string bytes;
    // Empty on success; otherwise an English sentence that names the file.
    std::string message;

    bool ok() const { return failure == ReadFailure::None; }
};

// Sane bounds for each kind of file the program reads.
inline constexpr std::uintmax_t kSavedGameByteLimit = 64 * 1024;
inline constexpr std::uintmax_t kDictionaryFileByteLimit = 64 * 1024 * 1024;
inline constexpr std::uintmax_t kConfigurationByteLimit = 1024 * 1024;
inline constexpr std::uintmax_t kSkinByteLimit = 1024 * 1024;
// A GCG game file: a long annotated game is a few tens of kilobytes.
inline constexpr std::uintmax_t kGcgByteLimit = 1024 * 1024;

// Reads a whole regular file (a symbolic link is followed) of at most `byteLimit` bytes.
// Refuses folders, FIFOs, sockets and devices without ever blocking on them; never throws.
FileContents readFileCarefully(const std::filesystem::path& file, std::uintmax_t byteLimit) noexcept;

// Gives where the `size` bytes of a file go, having seen its first bytes `head`; nullptr refuses it.
using FilePlacement = std::function<char*(std::size_t size, std::string_view head)>;

// The same careful read into memory that the caller provides (large data kept in memory of its
// own kind): the first `headBytes` bytes (fewer in a shorter file) are read, then `place` is
// called once with the file's size and those bytes, and gives where the whole file goes (the
// head included), or nullptr to refuse it unread. The result's bytes stay empty. A file whose
// size changes while it is read fails as Unreadable.
FileContents readFileCarefullyInto(const std::filesystem::path& file, std::uintmax_t byteLimit,
                                   const FilePlacement& place, std::size_t headBytes = 0) noexcept;

}  // namespace motrane
