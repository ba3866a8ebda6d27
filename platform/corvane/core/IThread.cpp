#include "platform/corvane/core/IThread.h"

#include <system_error>
#include <thread>

IThread::IThread(const IReference<IThreadFn>& fn, bool autoInitGUI)
{
    start(fn, autoInitGUI);
}

bool IThread::start(const IReference<IThreadFn>& fn, bool autoInitGUI)
{
    autoInitGUI_ = autoInitGUI;
    if (!fn)
        return false;
    try {
        // The copy of the reference keeps the function alive until run() returns.
        std::thread([reference = fn] {
            try {
                reference->run();
            } catch (...) {
                // A job has no one to report to; it ends like a job that failed.
            }
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

ICurrentThread& IThread::current()
{
    thread_local ICurrentThread thread;
    return thread;
}
