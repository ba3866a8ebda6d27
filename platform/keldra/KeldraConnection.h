#pragma once
// One thread's connection to the registry database.
//
// Each thread gets its own connection, opened on first use and committed and closed
// when the thread ends. A connection keeps one transaction open across calls and
// commits it when it grows older than maxTransactionAge (checked by the next call and
// by KeldraCommitter), already at keyChangeAge when a call opens or creates a key, when
// a handle that wrote in it is closed, when another connection of this process waits
// for the write lock, or before a reader turns writer. Grouping calls this way is what makes a million small writes
// affordable; every call is still atomic, and the data live in the database alone.
//
// Checkpoints, which copy the write-ahead log into the database and fsync it, run on
// KeldraCommitter's checkpoint thread while the log grows, so that a writer seldom
// waits for one.
//
// A commit that fails loses the writes of its transaction: every handle that made
// them is marked (KeldraHandle::lost), so that its next call and its close fail, and
// the reason is kept for KeldraWriteFailure.
//
// Everything here is guarded by mutex: the owning thread holds it for a whole call,
// the committer, a thread closing a handle and a waiting connection take it to commit.

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct KeldraHandle;

class KeldraConnection : public std::enable_shared_from_this<KeldraConnection> {
public:
    enum Statement {
        FindChild,
        InsertKey,
        KeyExists,
        InsertValue,
        UpdateValue,
        LastSeq,
        QueryValue,
        QueryValueSize,
        DeleteValue,
        DeleteTreeValues,
        DeleteTreeKeys,
        HighestInTree,
        ForgetHighest,
        KeepHighest,
        CountSubKeys,
        CountValues,
        SubKeysAfter,
        SubKeysFrom,
        ValuesAfter,
        ValuesFrom,
        ValueDataAt,
        DataVersion,
        Begin,
        BeginImmediate,
        Commit,
        Rollback,
        Savepoint,
        Release,
        RollbackTo,
        StatementCount
    };

    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration maxTransactionAge = std::chrono::milliseconds(20);
    // A caller that goes on to another key has usually finished with the one before:
    // a group ended there keeps what it wrote through one handle together.
    static constexpr Clock::duration keyChangeAge = std::chrono::milliseconds(15);

    // The time to a few milliseconds, cheaper to read than Clock::now() on every call.
    static Clock::time_point coarseNow();

    // This thread's connection, null when the database cannot be used (the reason has
    // then been written to standard error, once per file). Connections are told apart by
    // the database's real path, so two paths to one file give one registry.
    // A call starting from a predefined root passes followEnvironment, so that a changed
    // $KELDRA_REGISTRY takes effect there (handles opened before stay with the old file).
    static std::shared_ptr<KeldraConnection> current(bool followEnvironment);

    ~KeldraConnection();
    KeldraConnection(const KeldraConnection&) = delete;
    KeldraConnection& operator=(const KeldraConnection&) = delete;

    std::mutex mutex;

    // Set by another connection of this process that waits for the write lock: the call
    // under way commits when it ends. Read without the mutex.
    std::atomic<bool> commitWanted{false};

    // Opens a transaction unless one is open: a write transaction (BEGIN IMMEDIATE,
    // waiting for other writers up to the busy limit) when write is set. An open one
    // older than maxAge is committed first. False on failure.
    bool begin(bool write, Clock::duration maxAge = maxTransactionAge);

    // Commits the open transaction, if any. False when the commit failed; its writes
    // are then lost and their handles marked.
    bool commit();

    // Commits when the open transaction is older than maxTransactionAge.
    void commitIfOld(Clock::time_point now);

    // Commits when a write transaction is open.
    void commitIfWriting();

    // SAVEPOINT / RELEASE / ROLLBACK TO around a call of several statements.
    bool savepoint();
    void release(bool keep);

    // Notes a change made in the open transaction through handle; removedKeys when keys
    // may be gone. The caller holds the handle's mutex.
    void changed(bool removedKeys, const std::shared_ptr<KeldraHandle>& handle);

    // Marks handle's writes lost after a write call through it failed in the database.
    void writeFailed(KeldraHandle& handle);

    // The reason the latest write of this process that did not reach the database
    // failed; empty when none has.
    static std::string writeFailure();

    // The prepared statement, reset and ready for binding.
    sqlite3_stmt* statement(Statement which) { return statements_[which]; }

    // Notes the end of a statement that failed: SQLite may have rolled back the
    // transaction, and with it the writes of the calls before.
    void failed();

    std::int64_t lastInsertedRow() const { return sqlite3_last_insert_rowid(db_); }
    int changes() const { return sqlite3_changes(db_); }
    int extendedCode() const { return sqlite3_extended_errcode(db_); }

    // The place in first-set order of the next value of key, remembered for one key in
    // one write transaction (no other connection can add values meanwhile). 0: unknown.
    std::int64_t& nextSeq(std::int64_t key)
    {
        if (seqKey_ != key || seqTransaction_ != transaction()) {
            seqKey_ = key;
            seqTransaction_ = transaction();
            nextSeq_ = 0;
        }
        return nextSeq_;
    }

    // Sub-keys this connection has found or made, by parent and folded name: valid until
    // a key may have gone (the key epoch changes). 0 when not known, -1 when known to be
    // missing (only within the write transaction that looked: nobody else can add it).
    std::int64_t knownChild(std::int64_t parent, std::string_view fold);
    void knowChild(std::int64_t parent, std::string_view fold, std::int64_t child);
    void knowMissing(std::int64_t parent, std::string_view fold);

    std::uint64_t id() const { return id_; }
    // The database's real path.
    const std::string& path() const { return path_; }
    // Serial of the open transaction, 0 when none.
    std::uint64_t transaction() const { return state_ == None ? 0 : transaction_; }
    // Changes whenever what this connection sees may have changed.
    std::uint64_t dataEpoch() const { return dataEpoch_; }
    // Changes whenever a key this connection saw may have been deleted.
    std::uint64_t keyEpoch() const { return keyEpoch_; }

private:
    enum State { None, Reading, Writing };

    explicit KeldraConnection(sqlite3* db, std::string path, std::string configured);
    static sqlite3* open(const std::string& path, std::string& reason);
    bool prepareStatements();
    // Runs a statement that gives no rows; false on failure.
    bool run(Statement which);
    void noteDataVersion();
    void loseWrites(const std::string& reason);
    static int busy(void* connection, int attempts);
    // Called after each commit with the frames in the write-ahead log: asks for checkpoints.
    static int walWritten(void* connection, sqlite3* db, const char* name, int frames);

    sqlite3* db_;
    std::string path_;
    // The path as it was configured, before links were resolved.
    std::string configured_;
    sqlite3_stmt* statements_[StatementCount] = {};
    // The handles that wrote in the open transaction.
    std::vector<std::shared_ptr<KeldraHandle>> writers_;
    bool waiting_ = false;
    Clock::time_point waitStarted_;
    State state_ = None;
    bool lastWrote_ = false;
    bool wrote_ = false;
    Clock::time_point started_;
    std::uint64_t id_;
    std::uint64_t transaction_ = 0;
    std::uint64_t dataEpoch_ = 1;
    std::uint64_t keyEpoch_ = 1;
    std::int64_t dataVersion_ = -1;
    std::unordered_map<std::string, std::int64_t> children_;
    std::uint64_t childrenEpoch_ = 0;
    std::string childKey_;
    std::int64_t seqKey_ = 0;
    std::uint64_t seqTransaction_ = 0;
    std::int64_t nextSeq_ = 0;
    int backgroundCheckpointFrames_ = 0;
    // The log's size when a checkpoint was last asked of KeldraCommitter.
    int checkpointAsked_ = 0;
};
