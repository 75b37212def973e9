/*
 * As root, mounts a tmpfs of the given byte size over a folder so a test can use up its space with
 * fill. The destructor detaches the mount lazily.
 */
#include "TinyDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace motrane::test {

TinyDisk::TinyDisk(const std::filesystem::path& where, std::size_t bytes) : where_(where)
{
    if (::geteuid() != 0) {
        reason_ = "mounting a tiny tmpfs to fill needs root";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_)
        reason_ = std::string("this system refuses to mount a tmpfs: ") + std::strerror(errno);
}

TinyDisk::~TinyDisk()
{
    if (mounted_)
        ::umount2(where_.c_str(), MNT_DETACH);
}

void TinyDisk::fill(const std::string& name) const
{
    const int fd = ::open((where_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::string block(4096, 'F');
    // Writes 4096-byte blocks until a write fails or returns 0, then single bytes to take space
    // too small for a whole block. If the open fails, the disk is left as it was.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last page may take a few bytes more.
    while (::write(fd, "F", 1) > 0) {
    }
    ::close(fd);
}

}  // namespace motrane::test
