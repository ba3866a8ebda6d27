#include "platform/corvane/windows/IResizeHandler.h"

#include "platform/corvane/windows/WindowLink.h"

IResizeEvent::IResizeEvent(IWindow* window, const ISize& oldSize, const ISize& newSize)
    : IWindowEvent(window, IWindowEvent::resize), oldSize_(oldSize), newSize_(newSize)
{
}

bool IResizeHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (windowEvent && event.eventId() == IWindowEvent::resize)
        return windowResize(static_cast<IResizeEvent&>(*windowEvent));
    return false;
}

bool IResizeHandler::windowResize(IResizeEvent&)
{
    return false;
}
