#include "platform/corvane/container/ControlPointerHandler.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/WinPointer.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QWidget>

bool ControlPointerHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (!windowEvent || event.eventId() != CnrEventIds::controlPointer)
        return false;
    IWindow* control = windowEvent->window();
    QWidget* widget = control ? control->widget() : nullptr;
    if (!widget)
        return false;
    // The owner's frame shows the wait pointer by a pointer of its own; the control
    // takes it over while it lasts.
    IPointerHandle pointer = SPTR_ARROW;
    for (IWindow* up = control->owner(); up && pointer == SPTR_ARROW; up = up->owner())
        pointer = up->mousePointer();
    if (pointer == SPTR_ARROW)
        widget->unsetCursor();
    else
        widget->setCursor(pointer == SPTR_WAIT ? Qt::WaitCursor : Qt::IBeamCursor);
    return true;
}
