#include "ui/window/SearchProgressCommandHandler.h"

#include "resources/ResourceIds.h"
#include "ui/window/MainWindow.h"
#include "ui/window/SearchProgressWindow.h"

bool SearchProgressCommandHandler::command(ICommandEvent& event)
{
    if (event.commandId() != SearchProgressId::cancelButton)
        return false;
    window_->mainWindow()->findState.cancelRequested = 1;
    return true;
}
