#include "ui/MenuBarState.h"

#include "platform/corvane/core/IException.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IMenuBar.h"
#include "ui/tree/KeyRecord.h"

namespace {

enum : unsigned long {
    closeProfileItem = 2008,
    editMenu = 2021,
    newKeyItem = 2023,
    newStringItem = 2024,
    newBinaryItem = 2025,
    newDwordItem = 2026,
    deleteItem = 2027,
    renameItem = 2028,
    modifyItem = 8100,
    modifySeparator = 8200,
    modifyText = 10141,
};

bool holds(const IMenuBar& menuBar, unsigned long id)
{
    try {
        menuBar.menuItem(id);
        return true;
    } catch (const IException&) {
        return false;
    }
}

} // namespace

void updateMenuBarForKeyKind(IMenuBar& menuBar, std::uint8_t keyRecordKind)
{
    for (const unsigned long id : {modifyItem, modifySeparator})
        if (holds(menuBar, id))
            menuBar.deleteItem(id);

    const bool computer = keyRecordKind == KeyRecordComputer;
    const bool profile = keyRecordKind == KeyRecordProfile;
    const bool root = keyRecordKind == KeyRecordRoot;
    const bool values = !computer && !profile;
    menuBar.enableItem(newKeyItem, !computer);
    menuBar.enableItem(newStringItem, values);
    menuBar.enableItem(newBinaryItem, values);
    menuBar.enableItem(newDwordItem, values);
    menuBar.enableItem(deleteItem, values && !root);
    menuBar.enableItem(closeProfileItem, profile);
    menuBar.enableItem(renameItem, values && !root);
}

void updateMenuBarForValueRow(IMenuBar& menuBar, const IResourceLibrary& strings, bool isDefault)
{
    if (!holds(menuBar, modifyItem)) {
        menuBar.addAsFirst(IMenuItem(modifySeparator, IMenuItem::separator), editMenu);
        menuBar.addAsFirst(IMenuItem(modifyItem).setText(strings.loadString(modifyText)), editMenu);
    }
    menuBar.enableItem(deleteItem, !isDefault);
    menuBar.enableItem(renameItem, !isDefault);
}
