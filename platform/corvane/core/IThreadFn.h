#pragma once
// A thread function: the work a thread runs, shared by reference count. The object
// deletes itself when its last reference goes, so a job outlives the code that
// started it for as long as its thread needs it.

#include "platform/corvane/core/IString.h"

#include <atomic>

class IThreadFn {
public:
    IThreadFn() = default;
    virtual ~IThreadFn();
    IThreadFn(const IThreadFn&) = delete;
    IThreadFn& operator=(const IThreadFn&) = delete;

    // Descriptions for diagnostics.
    virtual IString asString() const;
    virtual IString asDebugInfo() const;

    // Reference counting; safe from any thread. The last removeRef deletes the object.
    virtual void addRef();
    virtual void removeRef();

    // The thread's work.
    virtual void run() = 0;

private:
    std::atomic<long> references_{0};
};
