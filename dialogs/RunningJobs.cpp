#include "dialogs/RunningJobs.h"

void RunningJobs::add()
{
    const std::lock_guard lock(mutex_);
    ++count_;
}

void RunningJobs::remove()
{
    // Notified under the lock: the waiter may destroy this object as soon as it
    // wakes, and this thread must be done with it by then.
    const std::lock_guard lock(mutex_);
    if (--count_ == 0)
        allGone_.notify_all();
}

void RunningJobs::waitForAll()
{
    std::unique_lock lock(mutex_);
    allGone_.wait(lock, [this] { return count_ == 0; });
}
