/*
 * Reads the fields into the find state before the dialog is dismissed, because they belong to the
 * dialog. Commands other than these two return false.
 */
#include "ui/window/FindCommandHandler.h"

#include "resources/ResourceIds.h"
#include "ui/window/FindDialog.h"
#include "ui/window/MainWindow.h"

bool FindCommandHandler::command(ICommandEvent& event)
{
    switch (event.commandId()) {
    case FindId::findNextButton:
        dialog_->readFindDialog();
        dialog_->dismiss(1);
        return true;
    case FindId::cancelButton:
        dialog_->mainWindow()->findState.resetFindState();
        dialog_->dismiss(0);
        return true;
    default: return false;
    }
}
