#include "platform/keldra/KeldraConnection.h"

#include "platform/keldra/Keldra.h"
#include "platform/keldra/KeldraCommitter.h"
#include "platform/keldra/KeldraLocation.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// "KLDR": marks a database as a registry; user_version is the schema version.
constexpr int applicationId = 0x4B4C4452;
constexpr int schemaVersion = 1;

const char* const schema =
    "CREATE TABLE keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL,"
    " fold BLOB NOT NULL, name BLOB NOT NULL);"
    "CREATE UNIQUE INDEX keys_by_name ON keys(parent, fold);"
    "CREATE TABLE key_values(key INTEGER NOT NULL, seq INTEGER NOT NULL, fold BLOB NOT NULL,"
    " name BLOB NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(key, seq)) WITHOUT ROWID;"
    "CREATE UNIQUE INDEX values_by_name ON key_values(key, fold);"
    "CREATE TABLE journals(name BLOB PRIMARY KEY, generation INTEGER NOT NULL);"
    "INSERT INTO keys(id, parent, fold, name) VALUES"
    " (1, 0, CAST('hkey_local_machine' AS BLOB), CAST('HKEY_LOCAL_MACHINE' AS BLOB)),"
    " (2, 0, CAST('hkey_users' AS BLOB), CAST('HKEY_USERS' AS BLOB));"
    "PRAGMA application_id = 1263289426;"
    "PRAGMA user_version = 1;";

#define KELDRA_TREE                                                                                                    \
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id) "

const char* const statementTexts[KeldraConnection::StatementCount] = {
    "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2",
    "INSERT INTO keys(parent, fold, name) VALUES(?1, ?2, ?3)",
    "SELECT 1 FROM keys WHERE id = ?1",
    "INSERT INTO key_values(key, seq, fold, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
    "UPDATE key_values SET type = ?3, data = ?4 WHERE key = ?1 AND fold = ?2",
    "SELECT coalesce(max(seq), 0) FROM key_values WHERE key = ?1",
    "SELECT type, data FROM key_values WHERE key = ?1 AND fold = ?2",
    "SELECT type, length(data) FROM key_values WHERE key = ?1 AND fold = ?2",
    "DELETE FROM key_values WHERE key = ?1 AND fold = ?2",
    KELDRA_TREE "DELETE FROM key_values WHERE key IN tree",
    KELDRA_TREE "DELETE FROM keys WHERE id IN tree",
    KELDRA_TREE "SELECT max(id) FROM tree",
    // A deleted key's id is never given to a new key, or a stale handle would find it:
    // one row out of every tree keeps the highest id ever used.
    "DELETE FROM keys WHERE parent = -1 AND ?1 > (SELECT max(id) FROM keys)",
    "INSERT INTO keys(id, parent, fold, name) SELECT ?1, -1, X'', X'' WHERE ?1 > (SELECT coalesce(max(id), 0) FROM keys)",
    "SELECT count(*), coalesce(max(length(name)), 0) FROM keys WHERE parent = ?1",
    "SELECT count(*), coalesce(max(length(name)), 0), coalesce(max(length(data)), 0) FROM key_values WHERE key = ?1",
    "SELECT fold, name, id FROM keys WHERE parent = ?1 AND fold > ?2 ORDER BY fold LIMIT ?3",
    "SELECT fold, name, id FROM keys WHERE parent = ?1 ORDER BY fold LIMIT ?3 OFFSET ?2",
    "SELECT seq, name, type, length(data), CASE WHEN length(data) <= 4096 THEN data END"
    " FROM key_values WHERE key = ?1 AND seq > ?2 ORDER BY seq LIMIT ?3",
    "SELECT seq, name, type, length(data), CASE WHEN length(data) <= 4096 THEN data END"
    " FROM key_values WHERE key = ?1 ORDER BY seq LIMIT ?3 OFFSET ?2",
    "SELECT data FROM key_values WHERE key = ?1 AND seq = ?2",
    "PRAGMA data_version",
    "INSERT OR REPLACE INTO journals(name, generation) VALUES(?1, ?2)",
    "SELECT generation FROM journals WHERE name = ?1",
    "DELETE FROM journals WHERE name = ?1",
};

std::atomic<std::uint64_t> nextConnectionId{1};

// The shared time a writer last waited for the database at path; null when the file
// beside it cannot be mapped (writers then do not step aside).
std::atomic<std::int64_t>* mapWanted(const std::string& path)
{
    const std::string file = path + "-writers";
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    void* map = MAP_FAILED;
    if (fstat(fd, &info) == 0 && (info.st_size >= 4096 || ftruncate(fd, 4096) == 0))
        map = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return map == MAP_FAILED ? nullptr : static_cast<std::atomic<std::int64_t>*>(map);
}

// Reports an unusable file once per file and process.
void report(const std::string& path, const std::string& reason)
{
    // Never destroyed, like everything a thread may touch as the process exits.
    static std::mutex& mutex = *new std::mutex;
    static std::set<std::string>& reported = *new std::set<std::string>;
    std::lock_guard lock(mutex);
    if (reported.insert(path).second)
        std::fprintf(stderr, "keldra: %s: %s; registry calls fail\n", path.c_str(), reason.c_str());
}

// Runs a query that gives one integer; false on error.
bool queryInteger(sqlite3* db, const char* sql, std::int64_t& value, int& code)
{
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return code == SQLITE_OK;
}

enum class Kind { Ours, Empty, Foreign, Failed };

Kind inspect(sqlite3* db, std::string& reason)
{
    std::int64_t id = 0, version = 0, objects = 0;
    int code = SQLITE_OK;
    // One snapshot: another process may be making the registry meanwhile.
    const bool own = sqlite3_get_autocommit(db) && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    const bool read = queryInteger(db, "PRAGMA application_id", id, code) &&
                      queryInteger(db, "PRAGMA user_version", version, code) &&
                      queryInteger(db, "SELECT count(*) FROM sqlite_schema", objects, code);
    if (own)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!read) {
        reason =
            code == SQLITE_NOTADB ? "not an SQLite database" : std::string("cannot be read: ") + sqlite3_errmsg(db);
        return Kind::Failed;
    }
    if (id == applicationId) {
        if (version == schemaVersion)
            return Kind::Ours;
        reason = "registry of unknown schema version " + std::to_string(version);
        return Kind::Failed;
    }
    if (id == 0 && version == 0 && objects == 0)
        return Kind::Empty;
    reason = "an SQLite database of another program";
    return Kind::Foreign;
}

// The connection of this thread; committed and closed when the thread ends.
struct Holder {
    std::shared_ptr<KeldraConnection> connection;
    ~Holder()
    {
        if (connection) {
            std::lock_guard lock(connection->mutex);
            connection->commit();
        }
    }
};
thread_local Holder holder;

}

sqlite3* KeldraConnection::open(const std::string& path, std::string& reason)
{
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        reason = "is a folder";
        return nullptr;
    }
    if (!KeldraLocation::makeParentFolders(path)) {
        reason = "its folder cannot be created";
        return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        reason = std::string("cannot be opened: ") + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "cannot be written: no permission";
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Until the connection has its own busy handler (two processes may make the file at once).
    sqlite3_busy_timeout(db, 10000);
    // Nothing is written before the file has shown that it is ours or empty.
    Kind kind = inspect(db, reason);
    if (kind == Kind::Empty) {
        // Large pages keep the trees shallow: measured fastest for import and export.
        sqlite3_exec(db, "PRAGMA page_size = 16384; PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            reason = std::string("cannot be written: ") + sqlite3_errmsg(db);
            kind = Kind::Failed;
        } else {
            // Another process may have made it in the meantime.
            kind = inspect(db, reason);
            if (kind == Kind::Empty && sqlite3_exec(db, schema, nullptr, nullptr, nullptr) == SQLITE_OK &&
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
                kind = Kind::Ours;
            else if (kind == Kind::Empty)
                reason = std::string("cannot be written: ") + sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    // 8 MiB of cache per connection keeps the process small; a checkpoint (and its
    // fsync) every 64 MiB of WAL keeps them rare.
    if (kind != Kind::Ours ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -8192;"
                     "PRAGMA temp_store = MEMORY; PRAGMA wal_autocheckpoint = 4000",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (kind == Kind::Ours)
            reason = std::string("cannot be set up: ") + sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

std::shared_ptr<KeldraConnection> KeldraConnection::current(bool followEnvironment)
{
    std::shared_ptr<KeldraConnection>& connection = holder.connection;
    if (connection && !followEnvironment)
        return connection;
    std::string path = KeldraLocation::databasePath();
    if (connection && connection->path_ == path)
        return connection;
    if (connection) {
        std::lock_guard lock(connection->mutex);
        connection->commit();
    }
    connection.reset();
    std::string reason;
    sqlite3* db = open(path, reason);
    if (!db) {
        report(path, reason);
        return nullptr;
    }
    std::shared_ptr<KeldraConnection> made(new KeldraConnection(db, std::move(path)));
    if (!made->prepareStatements())
        return nullptr;
    made->journal_ = KeldraJournal::create(made->path_);
    made->wanted_ = mapWanted(made->path_);
    sqlite3_busy_handler(made->db_, &KeldraConnection::busy, made.get());
    connection = std::move(made);
    KeldraCommitter::watch(connection);
    connection->recoverJournals();
    return connection;
}

KeldraConnection::KeldraConnection(sqlite3* db, std::string path)
    : db_(db), path_(std::move(path)), id_(nextConnectionId.fetch_add(1))
{
}

KeldraConnection::~KeldraConnection()
{
    if (journal_ && commit() && begin(true)) {
        // Committed: the journal is no longer needed, nor its row.
        sqlite3_stmt* forget = statements_[ForgetJournal];
        sqlite3_bind_blob(forget, 1, journal_->name().data(), static_cast<int>(journal_->name().size()), SQLITE_STATIC);
        sqlite3_step(forget);
        sqlite3_reset(forget);
        journal_->reset();
        if (commit())
            journal_.reset();
    }
    for (sqlite3_stmt* statement : statements_)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
    if (wanted_)
        munmap(wanted_, 4096);
}

bool KeldraConnection::prepareStatements()
{
    for (int i = 0; i < StatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, statementTexts[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) !=
            SQLITE_OK) {
            report(path_, std::string("cannot be used: ") + sqlite3_errmsg(db_));
            return false;
        }
    }
    return true;
}

bool KeldraConnection::run(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool KeldraConnection::begin(bool write)
{
    if (state_ != None) {
        if ((write && state_ == Reading) || coarseNow() - started_ > maxTransactionAge) {
            if (!commit())
                return false;
        } else {
            return true;
        }
    }
    // A connection that wrote in its last transaction probably writes again: taking the
    // write lock at once spares ending a read transaction to start a write one.
    const bool writer = write || lastWrote_;
    if (writer && lastWrote_ && wanted_ && millisecondsNow() - wanted_->load(std::memory_order_relaxed) < 50) {
        // Another writer waits: without a pause this one would take the lock straight back.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const bool begun = run(writer ? "BEGIN IMMEDIATE" : "BEGIN");
    doneWaiting();
    if (!begun)
        return false;
    state_ = writer ? Writing : Reading;
    wrote_ = false;
    started_ = coarseNow();
    ++transaction_;
    noteDataVersion();
    return true;
}

void KeldraConnection::noteDataVersion()
{
    sqlite3_stmt* statement = statements_[DataVersion];
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const std::int64_t version = sqlite3_column_int64(statement, 0);
        if (version != dataVersion_) {
            dataVersion_ = version;
            ++dataEpoch_;
            ++keyEpoch_;
        }
    }
    sqlite3_reset(statement);
}

bool KeldraConnection::commit()
{
    if (state_ == None)
        return true;
    if (journal_ && !journal_->empty()) {
        // The same transaction notes that the journal's writes are in the database.
        sqlite3_stmt* note = statements_[RecordJournal];
        sqlite3_bind_blob(note, 1, journal_->name().data(), static_cast<int>(journal_->name().size()), SQLITE_STATIC);
        sqlite3_bind_int64(note, 2, static_cast<std::int64_t>(journal_->generation()));
        sqlite3_step(note);
        sqlite3_reset(note);
    }
    const bool committed = run("COMMIT");
    if (committed && journal_)
        journal_->reset();
    if (!committed) {
        run("ROLLBACK");
        ++dataEpoch_;
        ++keyEpoch_;
    }
    lastWrote_ = committed && wrote_;
    state_ = None;
    return committed;
}

void KeldraConnection::commitIfOld(Clock::time_point now)
{
    if (state_ != None && now - started_ > maxTransactionAge)
        commit();
}

bool KeldraConnection::savepoint()
{
    return run("SAVEPOINT call");
}

void KeldraConnection::release(bool keep)
{
    if (!keep && !run("ROLLBACK TO call"))
        failed();
    if (state_ != None && !run("RELEASE call"))
        failed();
}

void KeldraConnection::changed(bool removedKeys)
{
    wrote_ = true;
    ++dataEpoch_;
    if (removedKeys)
        ++keyEpoch_;
}

void KeldraConnection::failed()
{
    if (state_ != None && sqlite3_get_autocommit(db_)) {
        state_ = None;
        lastWrote_ = false;
        ++dataEpoch_;
        ++keyEpoch_;
    }
}

bool KeldraConnection::record(const KeldraJournal::Record& record)
{
    if (journal_ && journal_->append(record))
        return true;
    return commit();
}

void KeldraConnection::recoverJournals()
{
    auto generationOf = [this](const std::string& name) -> std::uint64_t {
        std::lock_guard lock(mutex);
        std::uint64_t generation = 0;
        if (begin(false)) {
            sqlite3_stmt* query = statements_[JournalGeneration];
            sqlite3_bind_blob(query, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW)
                generation = static_cast<std::uint64_t>(sqlite3_column_int64(query, 0));
            sqlite3_reset(query);
        }
        return generation;
    };
    auto replay = [](const KeldraJournal::Record& record) {
        const KeldraKey root = record.root == 1 ? KeldraLocalMachine : KeldraUsers;
        const std::string path(record.path);
        const std::string name(record.name);
        KeldraKey key = 0;
        switch (record.operation) {
        case KeldraJournal::SetValue:
            if (KeldraCreateKey(root, path.c_str(), &key) == KeldraSuccess) {
                KeldraSetValue(key, name.c_str(), 0, record.type,
                               reinterpret_cast<const std::uint8_t*>(record.data.data()),
                               static_cast<std::uint32_t>(record.data.size()));
                KeldraCloseKey(key);
            }
            break;
        case KeldraJournal::CreateKey:
            if (KeldraCreateKey(root, path.c_str(), &key) == KeldraSuccess)
                KeldraCloseKey(key);
            break;
        case KeldraJournal::DeleteKey: KeldraDeleteKey(root, path.c_str()); break;
        case KeldraJournal::DeleteValue:
            if (KeldraOpenKey(root, path.c_str(), 0, 0, &key) == KeldraSuccess) {
                KeldraDeleteValue(key, name.c_str());
                KeldraCloseKey(key);
            }
            break;
        }
    };
    auto forget = [this](const std::string& name) {
        std::lock_guard lock(mutex);
        if (begin(true)) {
            sqlite3_stmt* statement = statements_[ForgetJournal];
            sqlite3_bind_blob(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
    };
    KeldraJournal::recover(path_, generationOf, replay, forget);
}

int KeldraConnection::busy(void* connection, int attempts)
{
    KeldraConnection& self = *static_cast<KeldraConnection*>(connection);
    const Clock::time_point now = Clock::now();
    if (attempts == 0 || !self.waiting_) {
        self.waitStarted_ = now;
        self.waiting_ = true;
    }
    if (self.wanted_)
        self.wanted_->store(millisecondsNow(), std::memory_order_relaxed);
    if (now - self.waitStarted_ > std::chrono::seconds(10))
        return 0;
    // Short naps: the lock is free only for the pause between another writer's transactions.
    std::this_thread::sleep_for(std::chrono::microseconds(attempts < 20 ? 100 : 500));
    return 1;
}

void KeldraConnection::doneWaiting()
{
    waiting_ = false;
}

std::int64_t KeldraConnection::millisecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::int64_t KeldraConnection::knownChild(std::int64_t parent, std::string_view fold)
{
    if (childrenEpoch_ != keyEpoch_) {
        children_.clear();
        childrenEpoch_ = keyEpoch_;
        return 0;
    }
    childKey_.assign(reinterpret_cast<const char*>(&parent), sizeof parent);
    childKey_.append(fold);
    const auto found = children_.find(childKey_);
    if (found == children_.end())
        return 0;
    if (found->second >= 0)
        return found->second;
    // A missing key is noted with its transaction, as a negative number.
    return state_ == Writing && -found->second == static_cast<std::int64_t>(transaction_) ? -1 : 0;
}

void KeldraConnection::knowMissing(std::int64_t parent, std::string_view fold)
{
    if (state_ == Writing)
        knowChild(parent, fold, -static_cast<std::int64_t>(transaction_));
}

void KeldraConnection::knowChild(std::int64_t parent, std::string_view fold, std::int64_t child)
{
    if (childrenEpoch_ != keyEpoch_ || children_.size() >= 8192) {
        children_.clear();
        childrenEpoch_ = keyEpoch_;
    }
    childKey_.assign(reinterpret_cast<const char*>(&parent), sizeof parent);
    childKey_.append(fold);
    children_[childKey_] = child;
}

KeldraConnection::Clock::time_point KeldraConnection::coarseNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return Clock::time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}
