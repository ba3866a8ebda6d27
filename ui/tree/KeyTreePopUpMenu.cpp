#include "ui/tree/KeyTreePopUpMenu.h"

#include "platform/corvane/container/ICnrMenuHandler.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IPopUpMenu.h"
#include "resources/ResourceIds.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTree.h"

bool showKeyTreePopUpMenu(KeyTree& tree, ICnrMenuEvent& event)
{
    auto* record = static_cast<KeyRecord*>(event.object());
    if (!record)
        return false;
    IPopUpMenu* menu = nullptr;
    switch (record->kind()) {
    case KeyRecordComputer:
        menu = new IPopUpMenu(MenuId::computerMenu, &tree);
        menu->disableItem(CommandId::disconnect);
        break;
    case KeyRecordProfile: menu = new IPopUpMenu(MenuId::profileMenu, &tree); break;
    default:
        menu = new IPopUpMenu(MenuId::keyMenu, &tree);
        if (record->kind() == KeyRecordRoot) {
            menu->disableItem(CommandId::deleteSelected);
            menu->disableItem(CommandId::renameSelected);
        }
        if (!ICnrCtl::ObjectCursor(tree, record, true).first())
            menu->disableItem(CommandId::expand);
        break;
    }
    if (record->isExpanded())
        menu->setText(CommandId::expand, tree.resourceLibrary().loadString(StringId::collapseText));
    menu->setAutoDeleteObject();
    tree.setSourceEmphasis(record);
    tree.setCursor(record);
    menu->show(event.mousePosition());
    return true;
}
