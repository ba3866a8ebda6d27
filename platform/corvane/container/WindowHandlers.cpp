// The keyboard, focus, resize and control-pointer handlers.

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/ControlPointerHandler.h"
#include "platform/corvane/container/IFocusHandler.h"
#include "platform/corvane/container/IKeyboardHandler.h"
#include "platform/corvane/container/IResizeHandler.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/WinPointer.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QWidget>

// Fixes the event id to keyPress, by which IKeyboardHandler recognises the event and casts it back
// to this class.
IKeyboardEvent::IKeyboardEvent(IWindow* window, VirtualKey key, IString character, bool shift, bool ctrl, bool alt)
    : IWindowEvent(window, CnrEventIds::keyPress),
      key_(key),
      character_(std::move(character)),
      shift_(shift),
      ctrl_(ctrl),
      alt_(alt)
{
}

bool IKeyboardHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (!windowEvent || event.eventId() != CnrEventIds::keyPress)
        return false;
    // The cast has no runtime check, so a window event that carries the keyPress id must really be
    // an IKeyboardEvent.
    auto& key = static_cast<IKeyboardEvent&>(*windowEvent);
    return key.isVirtual() ? virtualKeyPress(key) : characterKeyPress(key);
}

// Returns false, the same answer as for an event of another kind, so a subclass needs to override
// only the kind of key press it handles.
bool IKeyboardHandler::virtualKeyPress(IKeyboardEvent&)
{
    return false;
}
bool IKeyboardHandler::characterKeyPress(IKeyboardEvent&)
{
    return false;
}

// Focus changes carry no data beyond the window event, so it is passed on as it is, without a cast
// to a class of its own.
bool IFocusHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (!windowEvent)
        return false;
    if (event.eventId() == CnrEventIds::gotFocus)
        return gotFocus(*windowEvent);
    if (event.eventId() == CnrEventIds::lostFocus)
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

IResizeEvent::IResizeEvent(IWindow* window, const ISize& oldSize, const ISize& newSize)
    : IWindowEvent(window, CnrEventIds::resize), oldSize_(oldSize), newSize_(newSize)
{
}

bool IResizeHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    // As with key presses, the id alone justifies the cast: whatever carries the resize id must be
    // an IResizeEvent.
    if (windowEvent && event.eventId() == CnrEventIds::resize)
        return windowResize(static_cast<IResizeEvent&>(*windowEvent));
    return false;
}

bool IResizeHandler::windowResize(IResizeEvent&)
{
    return false;
}

// Derives the control's cursor from its chain of owners. Once the control has a widget the event
// counts as handled, even when the result is the plain arrow.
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
    // Starts at the owner, so the control's own pointer is not consulted, and the nearest owner
    // with something other than the arrow wins. With an arrow on the owner and SPTR_WAIT on the
    // owner's owner, the control gets the wait cursor.
    for (IWindow* up = control->owner(); up && pointer == SPTR_ARROW; up = up->owner())
        pointer = up->mousePointer();
    // With no special pointer found, unsetting removes a cursor left by an earlier event and lets
    // the widget inherit its parent's again. A pointer that is neither arrow nor wait is shown as
    // the I-beam.
    if (pointer == SPTR_ARROW)
        widget->unsetCursor();
    else
        widget->setCursor(pointer == SPTR_WAIT ? Qt::WaitCursor : Qt::IBeamCursor);
    return true;
}
