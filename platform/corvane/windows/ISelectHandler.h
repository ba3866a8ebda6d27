#pragma once
// Told when a radio button (or another control of a choice) becomes the selected
// one, by the user or by the program. First thread only.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class ISelectHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool selected(IWindowEvent& event);
};
