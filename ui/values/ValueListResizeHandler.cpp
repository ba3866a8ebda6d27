/*
 * Resets the column metrics on each resize and returns false.
 */
#include "ui/values/ValueListResizeHandler.h"

#include "ui/values/ValueList.h"

bool ValueListResizeHandler::windowResize(IResizeEvent&)
{
    list_->resetColumnMetrics();
    return false;
}
