#pragma once
// A connection's record of the writes it has made since its last commit, kept in a
// shared file mapping beside the database.
//
// A commit of SQLite costs more than a whole import section, so a connection commits
// only every few tens of milliseconds. What makes each write survive a killed process
// in between is this journal: the write is appended to the mapping (it lives in the
// kernel's page cache, not in the process) before the call returns. A commit records
// the journal's generation in the database in the same transaction, then starts the
// next, empty generation. A journal whose process is gone (its lock is free) and whose
// generation is newer than the one recorded holds writes that never reached the
// database; they are replayed, in their order, by the next connection that opens it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class KeldraJournal {
public:
    enum Operation : std::uint8_t { SetValue = 1, CreateKey, DeleteKey, DeleteValue };

    // One write: the key by its root (1 HKEY_LOCAL_MACHINE, 2 HKEY_USERS) and path.
    struct Record {
        Operation operation;
        std::uint8_t root;
        std::uint32_t type;
        std::string_view path;
        std::string_view name;
        std::string_view data;
    };

    // A new journal for one connection to the database at databasePath; null when the
    // file cannot be made (the connection then commits every write at once).
    static std::unique_ptr<KeldraJournal> create(const std::string& databasePath);

    // Removes the file: the caller has committed what it held.
    ~KeldraJournal();
    KeldraJournal(const KeldraJournal&) = delete;
    KeldraJournal& operator=(const KeldraJournal&) = delete;

    const std::string& name() const { return name_; }
    std::uint64_t generation() const;
    bool empty() const { return used_ == 0; }

    // Appends record and makes it durable; false when it does not fit (the caller
    // commits instead, which makes it durable as well).
    bool append(const Record& record);

    // After a commit that recorded generation(): the next generation, empty.
    void reset();

    // Whether a journal beside databasePath was left by a process that is gone.
    static bool orphaned(const std::string& databasePath);

    // The journals beside databasePath left by processes that are gone. For each:
    // recorded(name) gives the generation the database holds for it (0 for none),
    // replay(record) is called for each write of a newer generation, forget(name)
    // after the journal is done with; then its file is removed.
    static void recover(const std::string& databasePath,
                        const std::function<std::uint64_t(const std::string&)>& recorded,
                        const std::function<void(const Record&)>& replay,
                        const std::function<void(const std::string&)>& forget);

private:
    KeldraJournal(std::string file, std::string name, int fd, char* map);

    std::string file_;
    std::string name_;
    int fd_;
    char* map_;
    std::size_t used_ = 0;
};
