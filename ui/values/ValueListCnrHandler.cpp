/*
 * Passes a newly selected value to the list's menu bar update; other emphasis changes return
 * false, a lost selection true.
 */
#include "ui/values/ValueListCnrHandler.h"

#include "ui/values/ValueList.h"
#include "ui/values/ValueRecord.h"

bool ValueListCnrHandler::emphasisChanged(ICnrEmphasisEvent& event)
{
    auto* record = static_cast<ValueRecord*>(event.object());
    if (event.attribute() != ICnrEmphasisEvent::selected || !record)
        return false;
    if (!record->isSelected())
        return true;
    list_->updateMenuBarForValue(record);
    return false;
}
