#include "platform/keldra/KeldraJournal.h"

#include <atomic>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t capacity = 8u << 20;
constexpr char magic[8] = {'K', 'L', 'D', 'R', 'J', 'N', 'L', '1'};

struct Header {
    char magic[8];
    std::uint64_t generation;
    std::uint64_t durable; // bytes of whole records after the header
};

struct RecordHead {
    std::uint32_t length; // of the whole record, this head included
    std::uint8_t operation;
    std::uint8_t root;
    std::uint16_t unused;
    std::uint32_t type;
    std::uint32_t pathLength;
    std::uint32_t nameLength;
    std::uint32_t dataLength;
};

Header& header(char* map)
{
    return *reinterpret_cast<Header*>(map);
}

// The names of this process's own journals: a lock held by this process does not
// keep another thread of it from taking the file, so they are skipped by name.
// Never destroyed: a thread that ends while the process exits still closes its journal.
std::mutex& ownMutex = *new std::mutex;
std::set<std::string>& own = *new std::set<std::string>;

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string prefixOf(const std::string& databasePath)
{
    const std::size_t slash = databasePath.rfind('/');
    return (slash == std::string::npos ? databasePath : databasePath.substr(slash + 1)) + "-journal-";
}

bool lockFile(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_SETLK, &lock) == 0;
}

}

std::unique_ptr<KeldraJournal> KeldraJournal::create(const std::string& databasePath)
{
    static std::atomic<std::uint64_t> counter{0};
    const std::string name = prefixOf(databasePath) + std::to_string(getpid()) + "-" +
                             std::to_string(static_cast<unsigned long long>(time(nullptr))) + "-" +
                             std::to_string(++counter);
    const std::string file = folderOf(databasePath) + "/" + name;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    // Space is reserved up front: a write to a mapping the disk cannot hold would be fatal.
    if (!lockFile(fd) || posix_fallocate(fd, 0, capacity) != 0) {
        close(fd);
        unlink(file.c_str());
        return nullptr;
    }
    void* map = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED) {
        close(fd);
        unlink(file.c_str());
        return nullptr;
    }
    char* bytes = static_cast<char*>(map);
    Header& head = header(bytes);
    std::memcpy(head.magic, magic, sizeof magic);
    head.generation = 1;
    head.durable = 0;
    {
        std::lock_guard lock(ownMutex);
        own.insert(name);
    }
    return std::unique_ptr<KeldraJournal>(new KeldraJournal(file, name, fd, bytes));
}

KeldraJournal::KeldraJournal(std::string file, std::string name, int fd, char* map)
    : file_(std::move(file)), name_(std::move(name)), fd_(fd), map_(map)
{
}

KeldraJournal::~KeldraJournal()
{
    munmap(map_, capacity);
    unlink(file_.c_str());
    close(fd_);
    std::lock_guard lock(ownMutex);
    own.erase(name_);
}

std::uint64_t KeldraJournal::generation() const
{
    return header(map_).generation;
}

bool KeldraJournal::append(const Record& record)
{
    const std::size_t length = sizeof(RecordHead) + record.path.size() + record.name.size() + record.data.size();
    if (sizeof(Header) + used_ + length > capacity)
        return false;
    char* at = map_ + sizeof(Header) + used_;
    const RecordHead head{static_cast<std::uint32_t>(length),
                          record.operation,
                          record.root,
                          0,
                          record.type,
                          static_cast<std::uint32_t>(record.path.size()),
                          static_cast<std::uint32_t>(record.name.size()),
                          static_cast<std::uint32_t>(record.data.size())};
    std::memcpy(at, &head, sizeof head);
    at += sizeof head;
    for (const std::string_view part : {record.path, record.name, record.data}) {
        if (!part.empty())
            std::memcpy(at, part.data(), part.size());
        at += part.size();
    }
    used_ += length;
    // The record counts once the length covering it is stored.
    __atomic_store_n(&header(map_).durable, used_, __ATOMIC_RELEASE);
    return true;
}

void KeldraJournal::reset()
{
    Header& head = header(map_);
    __atomic_store_n(&head.durable, 0, __ATOMIC_RELEASE);
    __atomic_store_n(&head.generation, head.generation + 1, __ATOMIC_RELEASE);
    if (used_ > (1u << 20))
        madvise(map_ + 4096, used_, MADV_DONTNEED);
    used_ = 0;
}

namespace {

// The journal files beside databasePath that are not this process's own.
std::set<std::string> othersBeside(const std::string& databasePath)
{
    const std::string prefix = prefixOf(databasePath);
    std::set<std::string> names;
    if (DIR* dir = opendir(folderOf(databasePath).c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
                names.insert(entry->d_name);
        }
        closedir(dir);
    }
    std::lock_guard lock(ownMutex);
    for (const std::string& name : own)
        names.erase(name);
    return names;
}

}

bool KeldraJournal::orphaned(const std::string& databasePath)
{
    for (const std::string& name : othersBeside(databasePath)) {
        const int fd = open((folderOf(databasePath) + "/" + name).c_str(), O_RDWR | O_CLOEXEC);
        const bool free = fd >= 0 && lockFile(fd);
        if (fd >= 0)
            close(fd);
        if (free)
            return true;
    }
    return false;
}

void KeldraJournal::recover(const std::string& databasePath,
                            const std::function<std::uint64_t(const std::string&)>& recorded,
                            const std::function<void(const Record&)>& replay,
                            const std::function<void(const std::string&)>& forget)
{
    const std::string folder = folderOf(databasePath);
    for (const std::string& name : othersBeside(databasePath)) {
        const std::string file = folder + "/" + name;
        const int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // A journal still locked belongs to a live process.
        if (!lockFile(fd) || fstat(fd, &info) != 0 || static_cast<std::size_t>(info.st_size) < sizeof(Header)) {
            close(fd);
            continue;
        }
        void* map = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const char* bytes = static_cast<const char*>(map);
            Header head;
            std::memcpy(&head, bytes, sizeof head);
            const std::size_t size = static_cast<std::size_t>(info.st_size);
            if (std::memcmp(head.magic, magic, sizeof magic) == 0 && head.durable <= size - sizeof(Header) &&
                head.generation > recorded(name)) {
                std::size_t at = sizeof(Header);
                const std::size_t end = sizeof(Header) + head.durable;
                while (at + sizeof(RecordHead) <= end) {
                    RecordHead record;
                    std::memcpy(&record, bytes + at, sizeof record);
                    const std::size_t parts = std::size_t{record.pathLength} + record.nameLength + record.dataLength;
                    if (record.length != sizeof record + parts || at + record.length > end)
                        break;
                    const char* part = bytes + at + sizeof record;
                    replay(Record{static_cast<Operation>(record.operation), record.root, record.type,
                                  std::string_view(part, record.pathLength),
                                  std::string_view(part + record.pathLength, record.nameLength),
                                  std::string_view(part + record.pathLength + record.nameLength, record.dataLength)});
                    at += record.length;
                }
            }
            munmap(map, size);
        }
        forget(name);
        unlink(file.c_str());
        close(fd);
    }
}
