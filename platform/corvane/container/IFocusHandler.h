#pragma once
// Told when a window of the container library gains or loses the input focus.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class IFocusHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool gotFocus(IWindowEvent& event);
    virtual bool lostFocus(IWindowEvent& event);
};
