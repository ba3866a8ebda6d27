/*
 * Picks a menu from the record and the column under the pointer, adjusts it for the default value,
 * and shows it at the pointer with the list as its owner.
 */
#include "ui/values/ValueListMenuHandler.h"

#include "platform/corvane/windows/IPopUpMenu.h"
#include "resources/ResourceIds.h"
#include "ui/values/ValueList.h"
#include "ui/values/ValueRecord.h"

bool ValueListMenuHandler::makePopUpMenu(ICnrMenuEvent& event)
{
    auto* record = static_cast<ValueRecord*>(event.object());
    IPopUpMenu* menu = nullptr;
    if (!record) {
        menu = new IPopUpMenu(MenuId::emptySpaceMenu, list_);
    } else {
        auto* column = static_cast<ValueListColumn*>(list_->columnUnderPoint(event.mousePosition()));
        const int id = column ? column->columnId() : ValueListColumn::nameColumn;
        // Leaving here, before a menu is created, also keeps the cursor and the source emphasis
        // where they were.
        if (id == ValueListColumn::iconColumn)
            return true;
        if (id == ValueListColumn::dataColumn) {
            menu = new IPopUpMenu(MenuId::valueDataMenu, list_);
        } else {
            menu = new IPopUpMenu(MenuId::valueNameMenu, list_);
            if (record->isDefault()) {
                menu->disableItem(CommandId::deleteSelected);
                menu->disableItem(CommandId::renameSelected);
            }
        }
        list_->setSourceEmphasis(record);
        list_->setCursor(record);
    }
    // No pointer to the menu is kept after this method, so the menu has to delete itself.
    menu->setAutoDeleteObject();
    menu->show(event.mousePosition());
    return true;
}
