/*
 * Sorts events by id into command and systemCommand, and reports others as unhandled.
 */
#include "platform/corvane/windows/ICommandHandler.h"

#include "platform/corvane/windows/WindowLink.h"

bool ICommandHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (!windowEvent)
        return false;
    // The casts rely on events with these two ids having been made as ICommandEvent objects.
    if (event.eventId() == IWindowEvent::command)
        return command(static_cast<ICommandEvent&>(*windowEvent));
    if (event.eventId() == IWindowEvent::systemCommand)
        return systemCommand(static_cast<ICommandEvent&>(*windowEvent));
    return false;
}

bool ICommandHandler::command(ICommandEvent&)
{
    return false;
}

bool ICommandHandler::systemCommand(ICommandEvent&)
{
    return false;
}
