#include "dialogs/HexMouseHandler.h"

#include "dialogs/HexEditControl.h"

bool HexMouseHandler::mouseClicked(IMouseClickEvent& event)
{
    // A pop-up menu's paste follows a click: it must not pass for the last key's edit.
    control_->forgetEdit();
    if (event.mouseAction() == IMouseClickEvent::doubleClick)
        return true;
    if (control_->hasSelectedText())
        control_->setCursorPosition(control_->cursorPosition());
    return false;
}
