#pragma once
// Receives the closing of a frame window: the close command, the title bar's close
// button, the window list's close.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class IFrameHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    // True keeps the frame open; the default lets it close.
    virtual bool closed(IWindowEvent& event);
};
