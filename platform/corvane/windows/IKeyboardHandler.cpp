/*
 * Splits a window's key presses between two callbacks, one for virtual keys and one for typed
 * characters. sendKey offers a key to another window's handlers by the same dispatch.
 */
#include "platform/corvane/windows/IKeyboardHandler.h"

#include "platform/corvane/windows/WindowLink.h"

IKeyboardEvent::IKeyboardEvent(IWindow* window, VirtualKey key, IString character, bool shift, bool ctrl, bool alt)
    : IWindowEvent(window, IWindowEvent::keyPress),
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
    if (!windowEvent || event.eventId() != IWindowEvent::keyPress)
        return false;
    // The cast rests on the event id alone, so whatever is dispatched as keyPress must be an
    // IKeyboardEvent.
    auto& key = static_cast<IKeyboardEvent&>(*windowEvent);
    return key.isVirtual() ? virtualKeyPress(key) : characterKeyPress(key);
}

bool IKeyboardHandler::sendKey(IWindow* window, const IKeyboardEvent& key)
{
    WindowLink* link = WindowLink::of(window);
    if (!link)
        return false;
    // A fresh event names the receiving window and leaves the caller's event untouched.
    IKeyboardEvent sent(window, key.virtualKey(), key.character(), key.isShiftDown(), key.isCtrlDown(),
                        key.isAltDown());
    return link->dispatch(sent);
}

bool IKeyboardHandler::virtualKeyPress(IKeyboardEvent&)
{
    return false;
}

bool IKeyboardHandler::characterKeyPress(IKeyboardEvent&)
{
    return false;
}
