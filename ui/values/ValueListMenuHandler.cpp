#include "ui/values/ValueListMenuHandler.h"

#include "platform/corvane/windows/IPopUpMenu.h"
#include "ui/values/ValueList.h"
#include "ui/values/ValueRecord.h"

namespace {

enum : unsigned long {
    emptySpaceMenu = 1240,
    valueNameMenu = 1210,
    valueDataMenu = 1220,
    deleteItem = 2027,
    renameItem = 2028,
};

} // namespace

bool ValueListMenuHandler::makePopUpMenu(ICnrMenuEvent& event)
{
    auto* record = static_cast<ValueRecord*>(event.object());
    IPopUpMenu* menu = nullptr;
    if (!record) {
        menu = new IPopUpMenu(emptySpaceMenu, list_);
    } else {
        auto* column = static_cast<ValueListColumn*>(list_->columnUnderPoint(event.mousePosition()));
        const int id = column ? column->columnId() : ValueListColumn::nameColumn;
        if (id == ValueListColumn::iconColumn)
            return true;
        if (id == ValueListColumn::dataColumn) {
            menu = new IPopUpMenu(valueDataMenu, list_);
        } else {
            menu = new IPopUpMenu(valueNameMenu, list_);
            if (record->isDefault()) {
                menu->disableItem(deleteItem);
                menu->disableItem(renameItem);
            }
        }
        list_->setSourceEmphasis(record);
        list_->setCursor(record);
    }
    menu->setAutoDeleteObject();
    menu->show(event.mousePosition());
    return true;
}
