#pragma once
// The ProfileFile objects of this process, one per file, so that every handle on a
// file shares its document and opening a file again costs a stat and a lookup
// instead of a read and a parse.
//
// A file is known by its canonical path: the folder with symbolic links resolved and
// the name as given (a link in the last place is followed at each call, as before),
// taken against the current folder at open. While its folder exists it is known by
// the folder's device and inode and the name too, so that other spellings of the
// folder (bind mounts, say) find the same object. The file's own inode is no key:
// every write replaces it.
//
// A file stays cached while a handle holds it and, after that, while it is among the
// KeptClosed most recently closed. Whether the cached document still matches the
// disk is ProfileFile's business (its stamp).
//
// Safe from any thread; nothing throws out of it.

#include "platform/profile/ProfileFile.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <tuple>

class ProfileFileCache {
public:
    static constexpr std::size_t KeptClosed = 4;

    // The object of the file at path; null when there is no such path to make (an
    // empty path, or no current folder for a relative one) or memory runs out.
    std::shared_ptr<ProfileFile> find(const std::string& path);

    // Notes that a handle on file was closed, so that it stays for a while.
    void closed(std::shared_ptr<ProfileFile> file);

private:
    using FolderKey = std::tuple<dev_t, ino_t, std::string>;

    void prune();

    std::mutex mutex_;
    std::map<std::string, std::weak_ptr<ProfileFile>> byPath_;
    std::map<FolderKey, std::weak_ptr<ProfileFile>> byFolder_;
    std::deque<std::shared_ptr<ProfileFile>> recent_;
    std::size_t pruneAt_ = 64;
};
