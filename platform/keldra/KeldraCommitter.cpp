#include "platform/keldra/KeldraCommitter.h"

#include "platform/keldra/KeldraConnection.h"
#include "platform/keldra/KeldraJournal.h"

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
    void run()
    {
        std::unique_lock lock(mutex_);
        int ticks = 0;
        while (!wake_.wait_for(lock, KeldraConnection::maxTransactionAge / 2, [this] { return stopping_; })) {
            if (++ticks % 50 == 0 && !connections_.empty()) {
                const std::shared_ptr<KeldraConnection> any = connections_.front().lock();
                lock.unlock();
                if (any && KeldraJournal::orphaned(any->path())) {
                    if (const std::shared_ptr<KeldraConnection> own = KeldraConnection::current(true))
                        own->recoverJournals();
                }
                lock.lock();
            }
            std::vector<std::shared_ptr<KeldraConnection>> alive;
            std::erase_if(connections_, [&](const std::weak_ptr<KeldraConnection>& weak) {
                std::shared_ptr<KeldraConnection> connection = weak.lock();
                if (!connection)
                    return true;
                alive.push_back(std::move(connection));
                return false;
            });
            lock.unlock();
            const auto now = KeldraConnection::coarseNow();
            for (const auto& connection : alive) {
                // A connection busy in a call commits by itself when its transaction is old.
                std::unique_lock busy(connection->mutex, std::try_to_lock);
                if (busy)
                    connection->commitIfOld(now);
            }
            alive.clear();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::weak_ptr<KeldraConnection>> connections_;
    std::thread thread_;
    bool stopping_ = false;
};

}

void KeldraCommitter::watch(const std::shared_ptr<KeldraConnection>& connection)
{
    static Committer committer;
    committer.watch(connection);
}
