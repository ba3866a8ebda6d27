#include "platform/profile/ProfileFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string parentFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool makeFolders(const std::string& folder)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    if (errno != ENOENT)
        return false;
    const std::string parent = parentFolder(folder);
    if (parent != folder && !makeFolders(parent))
        return false;
    return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

const char temporaryMark[] = ".tmp.";

std::string baseName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process that made a temporary of target, named "<target>.tmp.<pid>.<n>"; 0 when
// name is no such temporary.
pid_t temporaryWriter(const std::string& name, const std::string& targetName)
{
    const std::string prefix = targetName + temporaryMark;
    if (name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::size_t dot = name.find('.', prefix.size());
    if (dot == std::string::npos || dot == prefix.size() || dot + 1 == name.size() || dot - prefix.size() > 9)
        return 0;
    const auto digitsOnly = [&name](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (name[i] < '0' || name[i] > '9')
                return false;
        return true;
    };
    if (!digitsOnly(prefix.size(), dot) || !digitsOnly(dot + 1, name.size()))
        return 0;
    return static_cast<pid_t>(std::stol(name.substr(prefix.size(), dot - prefix.size())));
}

// A writer killed during its rewrite leaves its temporary behind. Called under the
// file's lock, when no writer of target is between making its temporary and renaming
// it; a writer that is still running is left alone all the same.
void removeStaleTemporaries(const std::string& target)
{
    const std::string folder = parentFolder(target);
    const std::string targetName = baseName(target);
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t writer = temporaryWriter(entry->d_name, targetName);
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// Root may write any file, so the mode bits decide whether the owner meant the file
// to be written; anyone else asks the kernel, which also knows access lists.
bool ownerAllowsWriting(const std::string& target, const struct stat& st)
{
    if (::geteuid() == 0)
        return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

// The new file takes the old one's owner before its mode, since a change of owner
// clears the set-id bits.
bool takeOwnerAndMode(int fd, const struct stat& old)
{
    struct stat now;
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The whole text goes to a new file beside the target, reaches the disk, and only
// then replaces the target, so a crash leaves either the old or the new profile.
// old is the target's status, null when there is no target yet.
bool replaceFile(const std::string& target, const std::string& text, const struct stat* old)
{
    static std::atomic<unsigned> counter{0};
    removeStaleTemporaries(target);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target + temporaryMark + std::to_string(::getpid()) + '.' + std::to_string(counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = (old == nullptr || takeOwnerAndMode(fd, *old)) && writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new text is in place; a folder that cannot be flushed does not undo that.
    syncFolder(parentFolder(target));
    return true;
}

// The file that a write replaces: the target of a symbolic link, not the link, even
// when that target does not exist yet. Its folder is resolved too, so that every
// spelling of one file takes the same lock.
std::string writeTarget(const std::string& path)
{
    std::string current = path;
    char resolved[PATH_MAX];
    for (int hop = 0; hop < 40; ++hop) {
        if (::realpath(current.c_str(), resolved) != nullptr)
            return resolved;
        const ssize_t length = ::readlink(current.c_str(), resolved, sizeof resolved);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof resolved))
            break;
        const std::string link(resolved, static_cast<std::size_t>(length));
        current = link[0] == '/' ? link : parentFolder(current) + '/' + link;
    }
    if (::realpath(parentFolder(current).c_str(), resolved) == nullptr)
        return current;
    const std::string folder = resolved;
    return (folder == "/" ? folder : folder + '/') + baseName(current);
}

class LockFile {
public:
    explicit LockFile(const std::string& target)
        : fd_(::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (fd_ < 0)
            return;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~LockFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

// Counts the writes of this process, so that a handle sees another handle's write
// without waiting for the clock.
std::atomic<std::uint64_t> writeGeneration{0};

// Numbers for the documents that files hold, never handed out twice in a process.
std::atomic<std::uint64_t> lastVersion{0};

std::int64_t nanoseconds(const timespec& t)
{
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

timespec coarseNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return now;
}

} // namespace

timespec ProfileFile::CheckInterval()
{
    timespec resolution{};
    ::clock_getres(CLOCK_MONOTONIC_COARSE, &resolution);
    return resolution;
}

bool ProfileFile::Stamp::operator==(const Stamp& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {}

bool ProfileFile::refresh(bool always)
{
    const timespec tick = coarseNow();
    const std::uint64_t generation = writeGeneration.load();
    if (!always && !stale_ && generation == checkedGeneration_ && tick.tv_sec == checkedAt_.tv_sec &&
        tick.tv_nsec == checkedAt_.tv_nsec)
        return document_.has_value();
    checkedAt_ = tick;
    checkedGeneration_ = generation;

    struct stat st;
    Stamp now;
    if (::stat(path_.c_str(), &st) == 0) {
        now.exists = true;
        now.device = st.st_dev;
        now.inode = st.st_ino;
        now.size = st.st_size;
        now.modified = st.st_mtim;
        now.changed = st.st_ctim;
    } else if (errno != ENOENT) {
        document_.reset();
        version_ = ++lastVersion;
        stale_ = true;
        return false;
    }
    if (!stale_ && settled_ && now == stamp_)
        return document_.has_value();

    stale_ = false;
    stamp_ = now;
    // A text read again unchanged keeps its number: only a change makes lists stale.
    const std::optional<std::string> before = document_ ? std::optional(document_->text()) : std::nullopt;
    if (!now.exists) {
        document_.emplace();
        settled_ = true;
    } else if (!load()) {
        document_.reset();
    }
    const std::optional<std::string> after = document_ ? std::optional(document_->text()) : std::nullopt;
    if (before != after)
        version_ = ++lastVersion;
    return document_.has_value();
}

bool ProfileFile::load()
{
    // Taken before the read: a change after it has a later time than this.
    timespec readAt{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &readAt);
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    std::string text;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<std::size_t>(st.st_size) <= ProfileDocument::MaxSize;
    if (ok) {
        stamp_ = Stamp{true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
        settled_ = nanoseconds(st.st_ctim) < nanoseconds(readAt);
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        // Read one byte past the expected end, to see a file that grew meanwhile.
        char extra;
        while (ok) {
            const bool inText = done < text.size();
            const ssize_t n = inText ? ::read(fd, text.data() + done, text.size() - done) : ::read(fd, &extra, 1);
            if (n < 0) {
                ok = errno == EINTR;
                continue;
            }
            if (n == 0)
                break;
            if (!inText)
                ok = false;
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    if (!ok)
        return false;
    document_ = ProfileDocument::parse(text);
    return document_.has_value();
}

bool ProfileFile::validate()
{
    try {
        std::lock_guard<std::mutex> guard(mutex_);
        return refresh(true);
    } catch (...) {
        return false;
    }
}

bool ProfileFile::version(std::uint64_t& out)
{
    try {
        std::lock_guard<std::mutex> guard(mutex_);
        const bool valid = refresh(false);
        out = version_;
        return valid;
    } catch (...) {
        return false;
    }
}

bool ProfileFile::read(const std::function<bool(const ProfileDocument&)>& query)
{
    try {
        std::lock_guard<std::mutex> guard(mutex_);
        return refresh(false) && query(*document_);
    } catch (...) {
        return false;
    }
}

bool ProfileFile::write(const std::function<bool(ProfileDocument&)>& edit)
{
    try {
        std::lock_guard<std::mutex> guard(mutex_);
        return writeLocked(edit);
    } catch (...) {
        return false;
    }
}

bool ProfileFile::writeLocked(const std::function<bool(ProfileDocument&)>& edit)
{
    try {
        const std::string target = writeTarget(path_);
        if (!makeFolders(parentFolder(target)))
            return false;
        LockFile lock(target);
        if (!lock.held() || !refresh(true))
            return false;
        struct stat old;
        const bool hadOld = ::stat(target.c_str(), &old) == 0;
        if (!hadOld && errno != ENOENT)
            return false;
        // A file its owner made read-only stays as it is, and so does one with other
        // names: the rename would leave them holding the old text.
        if (hadOld && (!ownerAllowsWriting(target, old) || old.st_nlink > 1))
            return false;
        if (!edit(*document_))
            return false;
        // From here the document differs from the file until the rename succeeds;
        // when it does not, the next call reads the untouched file again.
        stale_ = true;
        const std::string& text = document_->text();
        if (text.size() > ProfileDocument::MaxSize || !replaceFile(target, text, hadOld ? &old : nullptr))
            return false;
        struct stat st;
        if (::stat(path_.c_str(), &st) != 0)
            return false;
        stamp_ = Stamp{true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
        stale_ = false;
        settled_ = true;
        version_ = ++lastVersion;
        ++writeGeneration;
        return true;
    } catch (...) {
        stale_ = true;
        return false;
    }
}
