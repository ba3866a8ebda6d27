#pragma once
// Receives the mouse button events of a window before the window reacts to them.
// An event reported handled is consumed: a swallowed press neither moves an
// edit's cursor nor presses a button (Qt moves the focus before anyone sees the
// press). First thread only.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IMouseClickEvent.h"

class MouseHandlerBase : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool mouseClicked(IMouseClickEvent& event);
};
