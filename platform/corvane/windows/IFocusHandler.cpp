/*
 * Sorts window events by id into the gained and lost callbacks and returns their answer; other
 * events, and the default callbacks, give false.
 */
#include "platform/corvane/windows/IFocusHandler.h"

#include "platform/corvane/windows/WindowLink.h"

bool IFocusHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (!windowEvent)
        return false;
    if (event.eventId() == IWindowEvent::gotFocus)
        return gotFocus(*windowEvent);
    if (event.eventId() == IWindowEvent::lostFocus)
        return lostFocus(*windowEvent);
    return false;
}

bool IFocusHandler::gotFocus(IWindowEvent&)
{
    return false;
}

bool IFocusHandler::lostFocus(IWindowEvent&)
{
    return false;
}
