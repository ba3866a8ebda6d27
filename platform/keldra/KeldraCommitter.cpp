#include "platform/keldra/KeldraCommitter.h"

#include "platform/keldra/KeldraConnection.h"

#include <condition_variable>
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

    ~Committer()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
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

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::weak_ptr<KeldraConnection>> connections_;
    std::thread thread_;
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
