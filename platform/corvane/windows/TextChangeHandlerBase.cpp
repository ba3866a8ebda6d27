/*
 * Picks text changes out of what a window's link offers and passes them to textChanged(), which by
 * default leaves them unhandled.
 */
#include "platform/corvane/windows/TextChangeHandlerBase.h"

#include "platform/corvane/windows/WindowLink.h"

bool TextChangeHandlerBase::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (windowEvent && event.eventId() == IWindowEvent::textChange)
        return textChanged(*windowEvent);
    return false;
}

bool TextChangeHandlerBase::textChanged(IWindowEvent&)
{
    return false;
}
