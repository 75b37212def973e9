#pragma once

#include <filesystem>
#include <string>

namespace motrane::test {

// A tiny tmpfs mounted over a folder for one test, unmounted at the end. Mounting needs root:
// mounted() is false elsewhere and `reason()` says why, for GTEST_SKIP.
class TinyDisk {
public:
    TinyDisk(const std::filesystem::path& where, std::size_t bytes);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    // Takes every byte still free with a file of the given name.
    void fill(const std::string& name) const;

private:
    std::filesystem::path where_;
    bool mounted_ = false;
    std::string reason_;
};

}  // namespace motrane::test
