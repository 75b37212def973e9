/*
 * Owns a uniquely named temporary folder made by mkdtemp and deletes it, with everything in it,
 * when destroyed. write, read and names all take paths relative to that folder.
 */
#include "ScratchFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace motrane::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "motrane-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards the buffer holds the created folder's
    // path.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Errors are ignored because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::write(const std::string& relative, const std::string& bytes) const
{
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    // The unnamed stream is flushed and closed at the end of this statement, before the path is
    // returned.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
}

std::string ScratchFolder::read(const std::string& relative) const
{
    std::ifstream in(path_ / relative, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ScratchFolder::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace motrane::test
