/*
 * When the focus arrives, updates the menu bar if a value is selected; both handlers return true.
 */
#include "ui/values/ValueListFocusHandler.h"

#include "ui/values/ValueList.h"
#include "ui/values/ValueRecord.h"

bool ValueListFocusHandler::gotFocus(IWindowEvent&)
{
    if (auto* record = static_cast<ValueRecord*>(list_->selectedObject()))
        list_->updateMenuBarForValue(record);
    return true;
}

bool ValueListFocusHandler::lostFocus(IWindowEvent&)
{
    return true;
}
