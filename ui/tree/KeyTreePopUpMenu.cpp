#include "ui/tree/KeyTreePopUpMenu.h"

#include "platform/corvane/container/ICnrMenuHandler.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IPopUpMenu.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTree.h"

namespace {

enum : unsigned long {
    keyMenu = 1200,
    computerMenu = 1230,
    profileMenu = 1250,
    disconnectItem = 2003,
    deleteItem = 2027,
    renameItem = 2028,
    expandItem = 8000,
    collapseText = 10140,
};

} // namespace

bool showKeyTreePopUpMenu(KeyTree& tree, ICnrMenuEvent& event)
{
    auto* record = static_cast<KeyRecord*>(event.object());
    if (!record)
        return false;
    IPopUpMenu* menu = nullptr;
    switch (record->kind()) {
    case KeyRecordComputer:
        menu = new IPopUpMenu(computerMenu, &tree);
        menu->disableItem(disconnectItem);
        break;
    case KeyRecordProfile:
        menu = new IPopUpMenu(profileMenu, &tree);
        break;
    default:
        menu = new IPopUpMenu(keyMenu, &tree);
        if (record->kind() == KeyRecordRoot) {
            menu->disableItem(deleteItem);
            menu->disableItem(renameItem);
        }
        if (!ICnrCtl::ObjectCursor(tree, record, true).first())
            menu->disableItem(expandItem);
        break;
    }
    if (record->isExpanded())
        menu->setText(expandItem, tree.resourceLibrary().loadString(collapseText));
    menu->setAutoDeleteObject();
    tree.setSourceEmphasis(record);
    tree.setCursor(record);
    menu->show(event.mousePosition());
    return true;
}
