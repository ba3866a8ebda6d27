#pragma once
// Sees the commands of the window it is added to before that window's own handlers
// do, keeps their ids in the order they came, and passes each one on.

#include "platform/corvane/windows/ICommandHandler.h"

#include <vector>

struct CommandRecorder : ICommandHandler {
    bool command(ICommandEvent& event) override
    {
        commands.push_back(event.commandId());
        return false;
    }
    std::vector<unsigned long> commands;
};
