#pragma once
// Answers the help window's questions about a frame: which panel is its keys help.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class IHelpHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    // Puts the panel id into the event's result and returns true; the default
    // knows no keys help.
    virtual bool keysHelpId(IWindowEvent& event);
};
