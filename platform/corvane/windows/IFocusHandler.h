#pragma once
// Told when a window gains or loses the input focus. The focus change happens
// whatever the callbacks return. First thread only.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class IFocusHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool gotFocus(IWindowEvent& event);
    virtual bool lostFocus(IWindowEvent& event);
};
