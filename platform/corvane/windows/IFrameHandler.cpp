/*
 * Hands a close event to closed() and returns its answer; other events are left unhandled with
 * false.
 */
#include "platform/corvane/windows/IFrameHandler.h"

#include "platform/corvane/windows/WindowLink.h"

bool IFrameHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (windowEvent && event.eventId() == IWindowEvent::close)
        return closed(*windowEvent);
    return false;
}

bool IFrameHandler::closed(IWindowEvent&)
{
    return false;
}
