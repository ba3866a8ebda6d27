/*
 * Turns a path into a shared ProfileFile, reusing a live one when the path or its folder's
 * identity is already known. A lookup first reduces the path to a canonical form plus the folder's
 * device and inode, then tries the path index, then the folder index, and creates an object only
 * when both fail. Both indexes hold weak references, so they keep nothing alive; the short list of
 * recently closed files holds strong ones.
 */
#include "platform/profile/ProfileFileCache.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder is empty when it could not be resolved; the file is then indexed by path alone.
struct Location {
    std::string canonical;
    std::optional<std::tuple<dev_t, ino_t>> folder;
};

// The path must not be empty, which find() checks first. An empty result means the current folder
// is unknown, and find() turns it into null.
std::string absolute(const std::string& path)
{
    if (path.front() == '/')
        return path;
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr)
        return "";
    return std::string(cwd) + '/' + path;
}

std::optional<std::tuple<dev_t, ino_t>> folderIdentity(const std::string& folder)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return std::tuple<dev_t, ino_t>(st.st_dev, st.st_ino);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

Location locate(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Such a name is a folder, never a profile; it is kept as given.
    if (name.empty() || name == "." || name == "..")
        return {absolute(path), std::nullopt};
    char resolved[PATH_MAX];
    if (::realpath(folderOf(path).c_str(), resolved) == nullptr)
        return {absolute(path), std::nullopt};
    const std::string folder = resolved;
    // The root folder is dropped before joining, so "/p.ini" does not become "//p.ini".
    return {(folder == "/" ? "" : folder) + '/' + name, folderIdentity(folder)};
}

} // namespace

std::shared_ptr<ProfileFile> ProfileFileCache::find(const std::string& path)
{
    try {
        if (path.empty())
            return nullptr;
        const Location location = locate(path);
        if (location.canonical.empty())
            return nullptr;
        const std::string name = location.canonical.substr(location.canonical.rfind('/') + 1);

        std::shared_ptr<ProfileFile> candidate;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            // An entry whose object is gone counts as missing and is overwritten below.
            if (auto found = byPath_.find(location.canonical); found != byPath_.end())
                if (auto file = found->second.lock())
                    return file;
            if (location.folder) {
                const auto [device, inode] = *location.folder;
                if (auto found = byFolder_.find({device, inode, name}); found != byFolder_.end())
                    candidate = found->second.lock();
            }
        }
        // A folder's inode may have been handed to another folder since: both paths
        // must name one folder now.
        if (candidate && folderIdentity(folderOf(candidate->path())) != location.folder)
            candidate.reset();

        std::lock_guard<std::mutex> guard(mutex_);
        if (!candidate)
            candidate = std::make_shared<ProfileFile>(location.canonical);
        // An object found through its folder is also stored under this spelling, so the next
        // lookup of the same path stops at the first index.
        byPath_[location.canonical] = candidate;
        if (location.folder) {
            const auto [device, inode] = *location.folder;
            byFolder_[{device, inode, name}] = candidate;
        }
        if (byPath_.size() + byFolder_.size() >= pruneAt_)
            prune();
        return candidate;
    } catch (...) {
        return nullptr;
    }
}

void ProfileFileCache::closed(std::shared_ptr<ProfileFile> file)
{
    // Released after the lock: the last reference may free a large document.
    std::shared_ptr<ProfileFile> dropped;
    try {
        std::lock_guard<std::mutex> guard(mutex_);
        for (auto it = recent_.begin(); it != recent_.end(); ++it) {
            if (*it == file) {
                // The parameter still holds a reference, so this erase cannot free the document
                // under the lock.
                recent_.erase(it);
                break;
            }
        }
        recent_.push_front(std::move(file));
        // Closing a fifth different file drops the one closed longest ago; closing a listed file
        // again only moves it to the front.
        if (recent_.size() > KeptClosed) {
            dropped = std::move(recent_.back());
            recent_.pop_back();
        }
    } catch (...) {
    }
}

// The caller holds mutex_, which must not be locked again here.
void ProfileFileCache::prune()
{
    std::erase_if(byPath_, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(byFolder_, [](const auto& entry) { return entry.second.expired(); });
    // Doubling the surviving count spaces the sweeps out: 100 entries left put the next one at
    // 200, while 10 left give the floor of 64.
    pruneAt_ = std::max<std::size_t>(64, 2 * (byPath_.size() + byFolder_.size()));
}
