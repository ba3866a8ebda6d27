#include "ui/window/FindTextHandler.h"

#include "ui/window/FindDialog.h"

bool FindTextHandler::textChanged(IWindowEvent&)
{
    dialog_->enableFindNext();
    return true;
}
