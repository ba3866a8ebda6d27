/*
 * Passes a pop-up menu request to the virtual makePopUpMenu and returns its answer; other events
 * are answered with false.
 */
#include "platform/corvane/container/ICnrMenuHandler.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/windows/WindowLink.h"

ICnrMenuEvent::ICnrMenuEvent(ICnrCtl* container, ICnrObj* object, const IPoint& position, bool fromKeyboard)
    : IWindowEvent(container, CnrEventIds::popUpMenu),
      container_(container),
      object_(object),
      position_(position),
      fromKeyboard_(fromKeyboard)
{
}

bool ICnrMenuHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    // The pointer is tested before it is dereferenced below, and the id justifies the downcast, as
    // ICnrMenuEvent's constructor sets popUpMenu itself.
    if (windowEvent && event.eventId() == CnrEventIds::popUpMenu)
        return makePopUpMenu(static_cast<ICnrMenuEvent&>(*windowEvent));
    return false;
}

bool ICnrMenuHandler::makePopUpMenu(ICnrMenuEvent&)
{
    return false;
}
