#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace motrane {

// Replaces a file as a whole or not at all: the bytes go to a temporary file in the target's
// folder, which takes the target's place only once it is complete and on disk.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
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
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// Writes `bytes` as the whole content of `file` through an AtomicFile; on failure `error` says why.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) noexcept;

}  // namespace motrane
