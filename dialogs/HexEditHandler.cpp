#include "dialogs/HexEditHandler.h"

#include "dialogs/HexEditControl.h"

bool HexEditHandler::textChanged(IWindowEvent&)
{
    control_->takeTextChange();
    return true;
}
