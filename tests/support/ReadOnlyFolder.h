#pragma once

#include <filesystem>
#include <string>

namespace motrane::test {

// Makes a folder read-only for one test, for real: as root (for whom permission bits stop no
// write) a read-only bind mount of the folder over itself, in a mount namespace of the test
// process's own when it can have one; for anyone else the folder's permission bits. readOnly()
// is true only once a write in the folder has been seen to fail; otherwise `reason()` says why,
// for GTEST_SKIP.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool readOnly() const { return readOnly_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    bool chmodded_ = false;
    bool readOnly_ = false;
    std::string reason_;
};

}  // namespace motrane::test
