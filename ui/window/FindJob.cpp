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
    window_->postEvent(IEvent(EventId::findSlice));
}

bool FindJob::dispatchHandlerEvent(IEvent& event)
{
    if (event.eventId() != EventId::findSlice)
        return false;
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
    mainWindow_->findSlice.clear();
    mainWindow_->findState.finished = hit ? 0 : 1;
    window_->close();
}
