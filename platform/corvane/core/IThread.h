#pragma once
// A thread of the program. It holds a reference to its thread function while the
// function runs; the IThread object itself may be destroyed at once, the thread
// runs on.

#include "platform/corvane/core/ICurrentThread.h"
#include "platform/corvane/core/IReference.h"
#include "platform/corvane/core/IThreadFn.h"

class IThread {
public:
    IThread() = default;
    // Starts a thread running fn at once.
    explicit IThread(const IReference<IThreadFn>& fn, bool autoInitGUI = defaultAutoInitGUI());
    IThread(const IThread&) = delete;
    IThread& operator=(const IThread&) = delete;

    // Starts a thread running fn. A message queue (autoInitGUI) is what a thread needs
    // to post to windows and wait on them; on this system every thread may post, so
    // the flag only records the caller's intent. False when no thread could start.
    bool start(const IReference<IThreadFn>& fn, bool autoInitGUI = defaultAutoInitGUI());

    bool hasMessageQueue() const { return autoInitGUI_; }

    // The calling thread.
    static ICurrentThread& current();

    // True in a windowing process: threads get a message queue unless told otherwise.
    static bool defaultAutoInitGUI() { return true; }

private:
    bool autoInitGUI_ = true;
};
