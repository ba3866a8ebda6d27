#pragma once
// One thread's connection to the registry database.
//
// Each thread gets its own connection, opened on first use and closed when the thread
// ends. A connection keeps one transaction open across calls and ends it when it grows
// older than maxTransactionAge (checked by the next call and by KeldraCommitter), or
// before a reader turns writer. Grouping calls this way is what makes a million small
// writes affordable; every single call is still atomic, each write is durable against
// a killed process when its call returns (KeldraJournal), and other connections see it
// within a few tens of milliseconds.
//
// Everything here is guarded by mutex: the owning thread holds it for a whole call,
// the committer and a thread closing a handle take it to commit.

#include "platform/keldra/KeldraJournal.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

class KeldraConnection {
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
        RecordJournal,
        JournalGeneration,
        ForgetJournal,
        StatementCount
    };

    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration maxTransactionAge = std::chrono::milliseconds(20);

    // The time to a few milliseconds, cheaper to read than Clock::now() on every call.
    static Clock::time_point coarseNow();

    // This thread's connection, null when the database cannot be used (the reason has
    // then been written to standard error, once per file).
    // A call starting from a predefined root passes followEnvironment, so that a changed
    // $KELDRA_REGISTRY takes effect there (handles opened before stay with the old file).
    static std::shared_ptr<KeldraConnection> current(bool followEnvironment);

    ~KeldraConnection();
    KeldraConnection(const KeldraConnection&) = delete;
    KeldraConnection& operator=(const KeldraConnection&) = delete;

    std::mutex mutex;

    // Opens a transaction unless one is open: a write transaction (BEGIN IMMEDIATE,
    // waiting for other writers) when write is set. False on failure.
    bool begin(bool write);

    // Commits the open transaction, if any. False when the commit failed.
    bool commit();

    // Commits when the open transaction is older than maxTransactionAge.
    void commitIfOld(Clock::time_point now);

    // Replays the journals of processes that were killed (KeldraJournal). Done when a
    // connection opens, and twice a second by KeldraCommitter for long-lived processes.
    // The caller holds no lock.
    void recoverJournals();

    // SAVEPOINT / RELEASE / ROLLBACK TO around a call of several statements.
    bool savepoint();
    void release(bool keep);

    // Notes a change made in the open transaction; removedKeys when keys may be gone.
    void changed(bool removedKeys);

    // Makes a change of the open transaction survive the process being killed: in the
    // journal, else by committing at once. False when neither worked.
    bool record(const KeldraJournal::Record& record);

    // The prepared statement, reset and ready for binding.
    sqlite3_stmt* statement(Statement which) { return statements_[which]; }

    // Notes the end of a statement that failed: SQLite may have rolled back the transaction.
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
    const std::string& path() const { return path_; }
    // Serial of the open transaction, 0 when none.
    std::uint64_t transaction() const { return state_ == None ? 0 : transaction_; }
    // Changes whenever what this connection sees may have changed.
    std::uint64_t dataEpoch() const { return dataEpoch_; }
    // Changes whenever a key this connection saw may have been deleted.
    std::uint64_t keyEpoch() const { return keyEpoch_; }

private:
    enum State { None, Reading, Writing };

    explicit KeldraConnection(sqlite3* db, std::string path);
    static sqlite3* open(const std::string& path, std::string& reason);
    bool prepareStatements();
    bool run(const char* sql);
    void noteDataVersion();
    static int busy(void* connection, int attempts);
    void doneWaiting();
    static std::int64_t millisecondsNow();

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* statements_[StatementCount] = {};
    std::unique_ptr<KeldraJournal> journal_;
    // When a writer last waited for the write lock (ms of the monotonic clock), shared by
    // all processes in a small file, so that a busy writer steps aside between its
    // transactions. A time, not a count: a waiter killed while waiting is soon forgotten.
    std::atomic<std::int64_t>* wanted_ = nullptr;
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
};
