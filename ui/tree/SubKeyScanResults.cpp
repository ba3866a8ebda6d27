/*
 * Hands names from the scan threads to the tree through a queue under one mutex. Deliveries fill
 * the queue and take empties it in portions, with one event standing for many deliveries. close
 * waits until the running count is zero.
 */
#include "ui/tree/SubKeyScanResults.h"

#include "platform/corvane/core/IWindow.h"
#include "resources/ResourceIds.h"

void SubKeyScanResults::scanStarted()
{
    const std::lock_guard lock(mutex_);
    ++running_;
}

void SubKeyScanResults::scanEnded()
{
    const std::lock_guard lock(mutex_);
    --running_;
    ended_.notify_all();
}

bool SubKeyScanResults::isCancelled() const
{
    const std::lock_guard lock(mutex_);
    return cancelled_;
}

bool SubKeyScanResults::isBusy() const
{
    const std::lock_guard lock(mutex_);
    return running_ > 0 || !waiting_.empty();
}

void SubKeyScanResults::deliver(Names names)
{
    const std::lock_guard lock(mutex_);
    if (!tree_)
        return;
    waiting_.push_back(std::move(names));
    wake();
}

std::vector<SubKeyScanResults::Names> SubKeyScanResults::take(std::size_t most)
{
    const std::lock_guard lock(mutex_);
    std::vector<Names> taken;
    while (!waiting_.empty() && taken.size() < most) {
        taken.push_back(std::move(waiting_.front()));
        waiting_.pop_front();
    }
    // Cleared before wake, which would otherwise return early and leave the rest waiting without
    // an event.
    wakePosted_ = false;
    if (!waiting_.empty())
        wake();
    return taken;
}

void SubKeyScanResults::close()
{
    std::unique_lock lock(mutex_);
    tree_ = nullptr;
    cancelled_ = true;
    waiting_.clear();
    // The wait releases the mutex, so that running scans can still see cancelled_ and reach
    // scanEnded.
    ended_.wait(lock, [this] { return running_ == 0; });
}

// The caller holds mutex_. A failed post leaves wakePosted_ false, so the next delivery tries
// again.
void SubKeyScanResults::wake()
{
    if (wakePosted_ || !tree_)
        return;
    wakePosted_ = tree_->postEvent(IEvent(EventId::subKeyScanResults));
}
