/*
 * Makes a folder read-only for the life of a ReadOnlyFolder, then checks the result with a real
 * write. As root it uses a read-only bind mount, because permission bits do not stop root; for
 * other users it uses the folder's permission bits. The destructor undoes whichever change was
 * made, as recorded in mounted_ and chmodded_.
 */
#include "ReadOnlyFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace motrane::test {

namespace {

// Mounts made from now on stay in this process: a test that dies leaves none behind.
void keepMountsToThisProcess()
{
    // The static initializer runs once per process. unshare gives the process its own mount
    // namespace, and the recursive private remount of / keeps its mounts from reaching the rest of
    // the system. If this fails, the result is ignored and mounting goes on.
    static const bool once = [] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    (void)once;
}

bool writeFails(const std::filesystem::path& folder)
{
    const std::string probe = (folder / ".read-only-probe").string();
    // Any failure to create the probe counts as read-only; a probe that was created is removed
    // again.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder)
{
    if (::geteuid() == 0) {
        keepMountsToThisProcess();
        mounted_ = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (!mounted_) {
            reason_ = std::string("this system refuses a bind mount: ") + std::strerror(errno);
            return;
        }
        // A bind mount takes MS_RDONLY only on a remount, so a second call is needed. mounted_ is
        // already true here, so the destructor unmounts even if this call fails.
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            reason_ = std::string("this system refuses a read-only remount: ") + std::strerror(errno);
            return;
        }
    } else {
        struct stat st {};
        chmodded_ = ::stat(folder.c_str(), &st) == 0 && ::chmod(folder.c_str(), 0555) == 0;
        if (!chmodded_) {
            reason_ = std::string("cannot change the folder's permissions: ") + std::strerror(errno);
            return;
        }
    }
    readOnly_ = writeFails(folder);
    if (!readOnly_)
        reason_ = "the folder could still be written";
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
    if (chmodded_)
        ::chmod(folder_.c_str(), 0755);
}

}  // namespace motrane::test
