#pragma once
// The plain handler: it is offered every event of the windows it handles, posted
// user events included. Several handlers may serve one window: the one attached
// last is asked first, and an event that a handler reports handled goes no further.
// A handler is detached from every window it serves when it is destroyed.

#include "platform/corvane/core/IEvent.h"

#include <vector>

class IWindow;

class IHandler {
public:
    IHandler() = default;
    virtual ~IHandler();
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;

    virtual IHandler& handleEventsFor(IWindow* window);
    virtual IHandler& stopHandlingEventsFor(IWindow* window);

    // Offers the event; true when it was handled. The plain handler handles nothing.
    virtual bool dispatchHandlerEvent(IEvent& event);

private:
    friend class WindowLink;
    std::vector<IWindow*> windows_;
};
