/*
 * Turns a command from a value editor into the end of its dialog, storing the data first on Ok.
 */
#include "dialogs/ValueDialogCommandHandler.h"

#include "dialogs/ValueEditDialog.h"
#include "resources/ResourceIds.h"

bool ValueDialogCommandHandler::command(ICommandEvent& event)
{
    // Commands from any other kind of window are left unhandled.
    auto* dialog = dynamic_cast<ValueEditDialog*>(event.window());
    if (!dialog)
        return false;
    if (event.commandId() == EditorId::okButton) {
        dialog->storeValue();
        dialog->dismiss(1);
    } else {
        dialog->dismiss(0);
    }
    return true;
}
