/*
 * Singles out the keys-help question from a window's events and passes it to an overridable
 * callback; other events are left unhandled.
 */
#include "platform/corvane/windows/IHelpHandler.h"

#include "platform/corvane/windows/WindowLink.h"

bool IHelpHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (windowEvent && event.eventId() == IWindowEvent::keysHelp)
        return keysHelpId(*windowEvent);
    return false;
}

bool IHelpHandler::keysHelpId(IWindowEvent&)
{
    return false;
}
