#pragma once
// A small file system of its own (a tmpfs of a few hundred KiB) mounted on a folder for
// the length of one test, so that a test can fill a disk without touching a real one.
// Mounting needs root: available() is false otherwise, and reason() says why, for
// GTEST_SKIP. The folder is unmounted (lazily, should a file still be open) when the
// object goes.

#include <cstddef>
#include <string>

class SmallDisk {
public:
    SmallDisk(const std::string& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return mounted_; }
    const std::string& reason() const { return reason_; }

private:
    std::string folder_;
    bool mounted_ = false;
    std::string reason_;
};
