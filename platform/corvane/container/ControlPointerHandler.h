#pragma once
// Makes a control show the pointer of its owner while the owner shows one other
// than the arrow (the wait pointer of a frame during a long operation), instead
// of the control's own pointer.

#include "platform/corvane/windows/IHandler.h"

class ControlPointerHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;
};
