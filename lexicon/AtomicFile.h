#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace motrane {

// How old a temporary file of the atomic writer must be before a later run takes it for a
// leftover: far longer than any write of ours lasts.
inline constexpr std::chrono::seconds kStaleTemporaryAge{10 * 60};

// Replaces a file as a whole or not at all: the bytes go to a temporary file in the target's
// folder, which takes the target's place only once it is complete and on disk. The replacement
// is a new file: it keeps the old file's owner and permissions (less the set-user-ID and
// set-group-ID bits), and a hard link to the old file keeps the old bytes.
class AtomicFile {
public:
    // What a symbolic link standing at the target's name means.
    enum class Links {
        Follow,   // the player's file: the link stays and the file it leads to is replaced
        Replace,  // a file of ours: the link itself is replaced, nothing outside its folder is written
    };

    explicit AtomicFile(std::filesystem::path target, Links links = Links::Follow);
    // Removes the temporary file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file beside the target (beside the file a symbolic link leads to).
    bool open();
    // Appends bytes to the temporary file.
    bool write(std::string_view bytes);
    // Flushes and syncs the temporary file, gives it the target's permissions, renames it over
    // the target and syncs the folder. On failure the target is untouched and no temporary is left.
    bool commit();
    // Drops the temporary file; the target is untouched.
    void abort();
    // Why the last step failed: an English sentence naming the file; empty while all went well.
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& what, int error);
    bool failBecause(const std::string& what, const std::string& reason);

    std::filesystem::path target_;
    std::filesystem::path destination_;  // the target with its symbolic links followed
    std::filesystem::path temporary_;
    Links links_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// Writes `bytes` as the whole content of `file` through an AtomicFile; on failure `error` says why.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         AtomicFile::Links links = AtomicFile::Links::Follow) noexcept;

// True when `name` is the name of a temporary file an AtomicFile makes (".NAME.tmp-" and eight
// letters or digits).
bool isAtomicFileTemporary(std::string_view name);

// Removes from each of `folders` the temporary files that an AtomicFile left there when its
// process was killed: regular files named as isAtomicFileTemporary() says, last changed at least
// `minimumAge` ago (a younger one may belong to a write under way). Nothing else is touched, no
// link is followed and no sub-folder entered. Gives the number of files removed; never throws.
std::size_t removeStaleTemporaries(const std::vector<std::filesystem::path>& folders,
                                   std::chrono::seconds minimumAge = kStaleTemporaryAge) noexcept;

}  // namespace motrane
