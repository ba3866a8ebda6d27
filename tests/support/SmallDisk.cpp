/*
 * Mounts in the constructor and sets mounted_ as the last step, so that each early return leaves a
 * reason and the destructor unmounts only what was mounted.
 */
#include "tests/support/SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/mount.h>
#include <unistd.h>

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder)
{
    if (geteuid() != 0) {
        reason_ = "mounting a small file system needs root";
        return;
    }
    std::error_code ignored;
    // The error can be ignored here: if the folder is missing, the mount fails and supplies the
    // reason.
    std::filesystem::create_directories(folder_, ignored);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        reason_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        umount2(folder_.c_str(), MNT_DETACH);
}
