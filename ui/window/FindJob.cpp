/*
 * Each posted event runs one slice, which either posts the next event or ends the job and closes
 * the window. While running_ is false, a leftover event is consumed without any work.
 */
#include "ui/window/FindJob.h"

#include "resources/ResourceIds.h"
#include "ui/window/MainWindow.h"
#include "ui/window/SearchProgressWindow.h"

FindJob::FindJob(SearchProgressWindow* window, MainWindow* mainWindow) : window_(window), mainWindow_(mainWindow)
{
    handleEventsFor(window);
}

void FindJob::start()
{
    mainWindow_->findSlice.clear();
    running_ = true;
    window_->postEvent(IEvent(EventId::findSlice));
}

void FindJob::abandon()
{
    if (!running_)
        return;
    mainWindow_->findState.cancelRequested = 1;
    end(false);
}

bool FindJob::dispatchHandlerEvent(IEvent& event)
{
    if (event.eventId() != EventId::findSlice)
        return false;
    if (running_)
        runSlice();
    return true;
}

void FindJob::runSlice()
{
    mainWindow_->findSlice.begin(sliceLength);
    const bool hit = mainWindow_->findNext();
    if (mainWindow_->findSlice.paused() && !mainWindow_->findState.cancelRequested) {
        window_->postEvent(IEvent(EventId::findSlice));
        return;
    }
    // Ending comes before closing, so an abandon() during the close finds running_ false and
    // cannot record a hit as cancelled.
    end(hit);
    window_->close();
}

void FindJob::end(bool hit)
{
    running_ = false;
    mainWindow_->findSlice.clear();
    mainWindow_->findState.finished = hit ? 0 : 1;
}
