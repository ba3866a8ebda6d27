#pragma once
// The export and import jobs that a window started and that have not gone yet. A
// job counts itself in when it is made, on the first thread, and out when it
// goes, after its last post. The window waits for them before it goes: a job
// would otherwise post to a window that is no more, and the end of the process
// would cut an export off in the middle of its file. Any thread.

#include <condition_variable>
#include <mutex>

class RunningJobs {
public:
    void add();
    void remove();
    // Returns once every job that was added has been removed.
    void waitForAll();

private:
    std::mutex mutex_;
    std::condition_variable allGone_;
    unsigned long count_ = 0;
};
