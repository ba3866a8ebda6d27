#pragma once
// Receives the commands of a window: from its menus, its accelerators and its
// buttons. A command that no handler of the window takes goes on to the window's
// owner, and so up the owner chain.

#include "platform/corvane/windows/ICommandEvent.h"
#include "platform/corvane/windows/IHandler.h"

class ICommandHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    // True when the command was handled; the default handles none.
    virtual bool command(ICommandEvent& event);
    // System commands (close, keys help); unhandled, the frame carries them out.
    virtual bool systemCommand(ICommandEvent& event);
};
