#pragma once
// Ends a value editor: Ok (105) has the editor store its data into the caller's
// variable and ends the dialog with result 1; every other command (Cancel, the
// Escape key's cancel) ends it with result 0. First thread only.

#include "platform/corvane/windows/ICommandHandler.h"

class ValueDialogCommandHandler : public ICommandHandler {
protected:
    bool command(ICommandEvent& event) override;
};
