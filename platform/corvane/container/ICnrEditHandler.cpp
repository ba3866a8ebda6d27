/*
 * Routes the start and the end of an in-place edit to beginEdit and endEdit. Both take the same
 * event class, told apart by the id given to its constructor. At the start, the optional edit
 * window handler is attached as well. Other ids are answered with false.
 */
#include "platform/corvane/container/ICnrEditHandler.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/windows/WindowLink.h"

ICnrEditEvent::ICnrEditEvent(ICnrCtl* container, unsigned long eventId, ICnrObj* object, IContainerColumn* column,
                             IWindow* editWindow, IString newText)
    : IWindowEvent(container, eventId),
      container_(container),
      object_(object),
      column_(column),
      editWindow_(editWindow),
      newText_(std::move(newText))
{
}

bool ICnrEditHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (!windowEvent)
        return false;
    auto& edit = static_cast<ICnrEditEvent&>(*windowEvent);
    if (event.eventId() == CnrEventIds::beginEdit) {
        // Attached before the reaction runs, so that it serves the edit whatever the
        // reaction does; the edit window forgets it when it closes.
        if (editWindowHandler_ && edit.editWindow())
            editWindowHandler_->handleEventsFor(edit.editWindow());
        return beginEdit(edit);
    }
    if (event.eventId() == CnrEventIds::endEdit)
        return endEdit(edit);
    return false;
}

bool ICnrEditHandler::beginEdit(ICnrEditEvent&)
{
    return false;
}
bool ICnrEditHandler::endEdit(ICnrEditEvent&)
{
    // An override that returns true takes over the storing of newText(), since the container
    // stores it only when the event is unhandled.
    return false;
}
