/*
 * Routes each draw request to the list's own drawing methods and returns true in every case.
 */
#include "ui/values/ValueListDrawHandler.h"

#include "ui/values/ValueList.h"
#include "ui/values/ValueRecord.h"

bool ValueListDrawHandler::drawItem(ICnrDrawItemEvent& event)
{
    IContainerColumn* column = event.column();
    // The fit needs a graphic context, so it waits until the Data column is drawn.
    if (column == &list_->dataColumn() && list_->needsDataColumnFit()) {
        list_->fitDataColumn(event.graphicContext(), event.itemRect());
        list_->dataColumnFitted();
    }
    if (event.isHeading()) {
        // A heading request without a column draws nothing.
        if (column)
            list_->drawHeading(*column, event.graphicContext(), event.itemRect());
    } else if (column == &list_->dataColumn()) {
        list_->drawDataCell(*static_cast<ValueRecord*>(event.object()), event.graphicContext(), event.itemRect());
    }
    return true;
}
