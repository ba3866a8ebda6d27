#include "dialogs/AboutCommandHandler.h"

#include "dialogs/AboutDialog.h"
#include "resources/ResourceIds.h"

bool AboutCommandHandler::command(ICommandEvent& event)
{
    if (event.commandId() != ControlId::aboutOk)
        return false;
    dialog_->dismiss(0);
    return true;
}
