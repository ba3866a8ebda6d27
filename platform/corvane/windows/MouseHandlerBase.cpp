/*
 * Picks mouse events out of what a window's link offers and passes them to mouseClicked(), whose
 * result decides whether they are consumed; by default they are not.
 */
#include "platform/corvane/windows/MouseHandlerBase.h"

#include "platform/corvane/windows/WindowLink.h"

bool MouseHandlerBase::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (windowEvent && event.eventId() == IWindowEvent::mouseClick)
        return mouseClicked(static_cast<IMouseClickEvent&>(*windowEvent));
    return false;
}

bool MouseHandlerBase::mouseClicked(IMouseClickEvent&)
{
    return false;
}
