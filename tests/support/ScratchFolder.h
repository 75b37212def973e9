#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace motrane::test {

// A fresh folder of its own under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& relative) const { return path_ / relative; }
    // Writes `bytes` to the file (creating its folders), replacing what it held.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const;
    // The file's bytes, or "<missing>" when it cannot be opened.
    std::string read(const std::string& relative) const;
    // The names in the folder, sorted, hidden ones included.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

}  // namespace motrane::test
