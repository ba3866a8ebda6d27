#pragma once
// Where background scans leave the sub-key names they read, for the key tree to
// take on the first thread. The first delivery after the tree has taken
// everything posts the tree an event (eventId); the tree then takes the names in
// portions, so that the window keeps repainting and taking input between them.
//
// Shared by the tree and its scan threads; the only object that both threads
// touch. Once the tree closes it, scans stop at their next target, deliveries are
// dropped, and close returns only when no scan runs any more.

#include "platform/corvane/core/IString.h"
#include "ui/tree/SubKeyScanJob.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class IWindow;

class SubKeyScanResults {
public:
    // A delivery with this target ends its group.
    static constexpr std::size_t groupEnd = static_cast<std::size_t>(-1);

    struct Names {
        std::shared_ptr<SubKeyScanJob> job;
        std::size_t group = 0;
        std::size_t target = groupEnd;
        // False when the key could not be opened or queried.
        bool read = false;
        std::vector<IString> names;
    };

    explicit SubKeyScanResults(IWindow* tree) : tree_(tree) {}

    // The first thread, before it starts a scan; the scan calls scanEnded last.
    void scanStarted();
    void scanEnded();
    bool isCancelled() const;
    // A scan runs, or deliveries wait to be taken.
    bool isBusy() const;
    // Any thread.
    void deliver(Names names);

    // The first thread: up to most deliveries, in the order they came; posts the
    // event again when more are waiting.
    std::vector<Names> take(std::size_t most);
    // The first thread, when the tree goes.
    void close();

private:
    void wake();

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    IWindow* tree_;
    bool cancelled_ = false;
    bool wakePosted_ = false;
    int running_ = 0;
    std::deque<Names> waiting_;
};
