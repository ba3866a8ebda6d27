#include "platform/corvane/windows/ISelectHandler.h"

#include "platform/corvane/windows/WindowLink.h"

bool ISelectHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (windowEvent && event.eventId() == IWindowEvent::select)
        return selected(*windowEvent);
    return false;
}

bool ISelectHandler::selected(IWindowEvent&)
{
    return false;
}
