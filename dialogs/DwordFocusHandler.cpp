#include "dialogs/DwordFocusHandler.h"

#include "dialogs/ValueEditDialog.h"

bool DwordFocusHandler::lostFocus(IWindowEvent& event)
{
    // The entry lies in the nested canvas, in the editor's canvas, in the frame.
    IWindow* up = event.window();
    for (int level = 0; up && level < 3; ++level)
        up = up->parent();
    if (auto* dialog = dynamic_cast<ValueEditDialog*>(up))
        dialog->isValueInvalid();
    return false;
}
