#include "platform/keldra/KeldraConnection.h"

#include "platform/keldra/Keldra.h"
#include "platform/keldra/KeldraCommitter.h"
#include "platform/keldra/KeldraHandleTable.h"
#include "platform/keldra/KeldraLocation.h"

#include <cstdio>
#include <ctime>
#include <set>
#include <sys/stat.h>
#include <thread>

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
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT call",
    "RELEASE call",
    "ROLLBACK TO call",
};

std::atomic<std::uint64_t> nextConnectionId{1};

// The write-ahead log is copied into the database by KeldraCommitter's checkpoint
// thread each time it has grown by this much, and by the writer itself when it
// reaches backgroundCheckpointsBeforeOwn times this size.
constexpr std::int64_t backgroundCheckpointBytes = 16 << 20;
constexpr int backgroundCheckpointsBeforeOwn = 8;

// How long a connection waits for the write lock before its call fails, and how long
// it sleeps between two tries.
constexpr auto busyLimit = std::chrono::seconds(10);
constexpr auto busyNap = std::chrono::microseconds(100);

// The reason of the latest write that did not reach the database. Never destroyed,
// like everything a thread may touch as the process exits.
std::mutex& failureMutex = *new std::mutex;
std::string& lastFailure = *new std::string;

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
        // Large pages make reading a whole branch (an export) cheaper; with writes grouped
        // into transactions, writing costs about the same as with small ones.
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
    // 8 MiB of cache per connection keeps the process small. Checkpoints are left to
    // walWritten: the automatic one would copy and fsync on the thread that wrote.
    if (kind != Kind::Ours ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -8192;"
                     "PRAGMA temp_store = MEMORY",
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
    std::string configured = KeldraLocation::databasePath();
    // Resolving links costs system calls: done again only when the setting changed.
    if (connection && connection->configured_ == configured)
        return connection;
    std::string path = KeldraLocation::realPath(configured);
    if (connection && connection->path_ == path) {
        connection->configured_ = std::move(configured);
        return connection;
    }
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
    std::shared_ptr<KeldraConnection> made(new KeldraConnection(db, std::move(path), std::move(configured)));
    std::int64_t pageSize = 0;
    int code = SQLITE_OK;
    if (!made->prepareStatements() || !queryInteger(made->db_, "PRAGMA page_size", pageSize, code) || pageSize <= 0)
        return nullptr;
    made->backgroundCheckpointFrames_ = static_cast<int>(backgroundCheckpointBytes / pageSize);
    sqlite3_busy_handler(made->db_, &KeldraConnection::busy, made.get());
    sqlite3_wal_hook(made->db_, &KeldraConnection::walWritten, made.get());
    connection = std::move(made);
    KeldraCommitter::watch(connection);
    return connection;
}

KeldraConnection::KeldraConnection(sqlite3* db, std::string path, std::string configured)
    : db_(db), path_(std::move(path)), configured_(std::move(configured)), id_(nextConnectionId.fetch_add(1))
{
}

KeldraConnection::~KeldraConnection()
{
    commit();
    for (sqlite3_stmt* statement : statements_)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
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

bool KeldraConnection::run(Statement which)
{
    // Prepared once like the others: parsing them anew cost a tenth of a small write.
    sqlite3_stmt* statement = statements_[which];
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

bool KeldraConnection::begin(bool write, Clock::duration maxAge)
{
    if (state_ != None) {
        if ((write && state_ == Reading) || coarseNow() - started_ > maxAge) {
            const bool heldTheLock = state_ == Writing;
            if (!commit())
                return false;
            // Another process waiting for the lock polls for it: without a pause after a
            // whole grouping period, this connection would take it straight back. The
            // pause spans a few of the waiter's naps.
            if (heldTheLock)
                std::this_thread::sleep_for(4 * busyNap);
        } else {
            return true;
        }
    }
    // A connection that wrote in its last transaction probably writes again: taking the
    // write lock at once spares ending a read transaction to start a write one.
    const bool writer = write || lastWrote_;
    const bool begun = run(writer ? BeginImmediate : Begin);
    waiting_ = false;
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
    const bool committed = run(Commit);
    if (!committed) {
        const std::string reason = sqlite3_errmsg(db_);
        run(Rollback);
        ++dataEpoch_;
        ++keyEpoch_;
        loseWrites(reason);
    }
    writers_.clear();
    lastWrote_ = committed && wrote_;
    state_ = None;
    return committed;
}

void KeldraConnection::commitIfWriting()
{
    if (state_ == Writing)
        commit();
}

void KeldraConnection::loseWrites(const std::string& reason)
{
    if (writers_.empty())
        return;
    for (const std::shared_ptr<KeldraHandle>& handle : writers_) {
        handle->lost = true;
        handle->lostBy = id_;
    }
    writers_.clear();
    std::lock_guard lock(failureMutex);
    lastFailure = reason;
}

void KeldraConnection::writeFailed(KeldraHandle& handle)
{
    handle.lost = true;
    std::lock_guard lock(failureMutex);
    lastFailure = sqlite3_errmsg(db_);
}

std::string KeldraConnection::writeFailure()
{
    std::lock_guard lock(failureMutex);
    return lastFailure;
}

void KeldraConnection::commitIfOld(Clock::time_point now)
{
    if (state_ != None && now - started_ > maxTransactionAge)
        commit();
}

bool KeldraConnection::savepoint()
{
    return run(Savepoint);
}

void KeldraConnection::release(bool keep)
{
    if (!keep && !run(RollbackTo))
        failed();
    if (state_ != None && !run(Release))
        failed();
}

void KeldraConnection::changed(bool removedKeys, const std::shared_ptr<KeldraHandle>& handle)
{
    if (handle->writer.lock().get() != this || handle->writerTransaction != transaction_) {
        handle->writer = weak_from_this();
        handle->writerTransaction = transaction_;
        writers_.push_back(handle);
    }
    wrote_ = true;
    ++dataEpoch_;
    if (removedKeys)
        ++keyEpoch_;
}

void KeldraConnection::failed()
{
    if (state_ != None && sqlite3_get_autocommit(db_)) {
        loseWrites(sqlite3_errmsg(db_));
        state_ = None;
        lastWrote_ = false;
        ++dataEpoch_;
        ++keyEpoch_;
    }
}

int KeldraConnection::walWritten(void* connection, sqlite3* db, const char*, int frames)
{
    KeldraConnection& self = *static_cast<KeldraConnection*>(connection);
    if (frames < self.checkpointAsked_)
        self.checkpointAsked_ = 0;
    if (frames >= backgroundCheckpointsBeforeOwn * self.backgroundCheckpointFrames_) {
        // A log that keeps growing while it is written cannot start again from its
        // beginning until one checkpoint has copied all of it: this one, on the writer's
        // thread, has only what came since the last background one left to copy.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (frames >= self.checkpointAsked_ + self.backgroundCheckpointFrames_) {
        self.checkpointAsked_ = frames;
        KeldraCommitter::checkpointSoon(self.path_);
    }
    return SQLITE_OK;
}

int KeldraConnection::busy(void* connection, int attempts)
{
    KeldraConnection& self = *static_cast<KeldraConnection*>(connection);
    const Clock::time_point now = Clock::now();
    if (attempts == 0 || !self.waiting_) {
        self.waitStarted_ = now;
        self.waiting_ = true;
    }
    if (now - self.waitStarted_ > busyLimit)
        return 0;
    // A writer of this process holds the lock at most for one call more.
    KeldraCommitter::askToCommit(self);
    // Short naps: the lock is free only for the pause between another writer's transactions.
    std::this_thread::sleep_for(busyNap);
    return 1;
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
