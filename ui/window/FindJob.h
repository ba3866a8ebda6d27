#pragma once
// Runs one search step for its progress window. The walk needs the key tree and
// the value list, which belong to the first thread, so it runs there, in slices
// of a few milliseconds posted to the progress window: between two slices the
// window's modal loop repaints it and hears its Cancel. When the step ends (a
// hit, the end of the tree, or Cancel) the job records in the find state whether
// it finished without a hit and closes the window, which ends its modal loop.
//
// Attached to the progress window as a handler of its posted slice events.
// First thread only.

#include "platform/corvane/windows/IHandler.h"

#include <chrono>

class MainWindow;
class SearchProgressWindow;

class FindJob : public IHandler {
public:
    // How long one slice may run before the window's events are served.
    static constexpr std::chrono::milliseconds sliceLength{8};

    FindJob(SearchProgressWindow* window, MainWindow* mainWindow);

    // Posts the first slice.
    void start();
    // Ends a step that is still paused, as Cancel would: the window was closed
    // by other means than the step's end. Slices posted before are ignored.
    void abandon();
    bool isRunning() const { return running_; }
    bool dispatchHandlerEvent(IEvent& event) override;

private:
    void runSlice();
    void end(bool hit);

    SearchProgressWindow* window_;
    MainWindow* mainWindow_;
    bool running_ = false;
};
