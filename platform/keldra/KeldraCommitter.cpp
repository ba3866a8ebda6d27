#include "platform/keldra/KeldraCommitter.h"

#include "platform/keldra/KeldraConnection.h"

#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace {

class Committer {
public:
    void watch(const std::shared_ptr<KeldraConnection>& connection)
    {
        std::lock_guard lock(mutex_);
        connections_.push_back(connection);
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }

    void askToCommit(KeldraConnection& waiting)
    {
        for (const auto& connection : alive()) {
            if (connection.get() == &waiting || connection->path() != waiting.path())
                continue;
            // Only ever tried: the waiting thread holds its own mutex, and a blocking lock
            // here could wait for a thread that waits for this one.
            std::unique_lock busy(connection->mutex, std::try_to_lock);
            if (busy)
                connection->commitIfWriting();
            else
                connection->commitWanted = true;
        }
    }

    void checkpointSoon(const std::string& path)
    {
        {
            std::lock_guard lock(mutex_);
            wanted_.insert(path);
            if (!checkpointThread_.joinable())
                checkpointThread_ = std::thread([this] { checkpoints(); });
        }
        wake_.notify_all();
    }

    ~Committer()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        if (checkpointThread_.joinable())
            checkpointThread_.join();
        for (const auto& [path, db] : checkpointers_)
            sqlite3_close_v2(db);
    }

private:
    std::vector<std::shared_ptr<KeldraConnection>> alive()
    {
        std::vector<std::shared_ptr<KeldraConnection>> found;
        std::lock_guard lock(mutex_);
        std::erase_if(connections_, [&](const std::weak_ptr<KeldraConnection>& weak) {
            std::shared_ptr<KeldraConnection> connection = weak.lock();
            if (!connection)
                return true;
            found.push_back(std::move(connection));
            return false;
        });
        return found;
    }

    void run()
    {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, KeldraConnection::maxTransactionAge / 2, [this] { return stopping_; })) {
            lock.unlock();
            const auto now = KeldraConnection::coarseNow();
            for (const auto& connection : alive()) {
                // A connection busy in a call commits by itself when its transaction is old.
                std::unique_lock busy(connection->mutex, std::try_to_lock);
                if (busy)
                    connection->commitIfOld(now);
            }
            lock.lock();
        }
    }

    // A thread of its own: a checkpoint waits for the disk, and the commits of idle
    // connections must not wait for it.
    void checkpoints()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !wanted_.empty(); });
            if (stopping_)
                return;
            std::set<std::string> wanted;
            wanted.swap(wanted_);
            lock.unlock();
            for (const std::string& path : wanted)
                checkpoint(path);
            lock.lock();
        }
    }

    // Copies what it can without waiting for anyone; whatever it leaves, the next
    // checkpoint takes. Failures (a full disk) leave the log as it was. The database is
    // flushed here too, which SQLite does only when the whole log has been copied: then
    // the writer's own checkpoint has little left to wait for.
    void checkpoint(const std::string& path)
    {
        sqlite3*& db = checkpointers_[path];
        if (!db) {
            if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
                sqlite3_close_v2(db);
                checkpointers_.erase(path);
                return;
            }
            sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        }
        int copied = 0;
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied) != SQLITE_OK ||
            copied <= 0)
            return;
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file && file->pMethods)
            file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::weak_ptr<KeldraConnection>> connections_;
    // Paths that want a checkpoint; guarded by mutex_.
    std::set<std::string> wanted_;
    // The checkpoint thread's own connections, by path; only that thread uses them.
    std::map<std::string, sqlite3*> checkpointers_;
    std::thread thread_;
    std::thread checkpointThread_;
    bool stopping_ = false;
};

Committer& committer()
{
    static Committer instance;
    return instance;
}

}

void KeldraCommitter::watch(const std::shared_ptr<KeldraConnection>& connection)
{
    committer().watch(connection);
}

void KeldraCommitter::askToCommit(KeldraConnection& waiting)
{
    committer().askToCommit(waiting);
}

void KeldraCommitter::checkpointSoon(const std::string& path)
{
    committer().checkpointSoon(path);
}
