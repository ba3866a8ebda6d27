/*
 * Sets the main menu bar's items to fit the current key or value row. The key function sets the
 * New, Delete, Rename and Close Profile items; the value function touches just Delete and Rename,
 * so the rest keep the state the last key gave them.
 */
#include "ui/MenuBarState.h"

#include "platform/corvane/core/IException.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IMenuBar.h"
#include "resources/ResourceIds.h"
#include "ui/tree/KeyRecord.h"

namespace {

bool holds(const IMenuBar& menuBar, unsigned long id)
{
    // The lookup reports a missing item by throwing, which becomes false here.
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
    // Each id is tested first, so a second key in a row finds nothing to delete.
    for (const unsigned long id : {CommandId::modify, CommandId::modifySeparator})
        if (holds(menuBar, id))
            menuBar.deleteItem(id);

    const bool computer = keyRecordKind == KeyRecordComputer;
    const bool profile = keyRecordKind == KeyRecordProfile;
    const bool root = keyRecordKind == KeyRecordRoot;
    // Any kind other than computer and profile, root included, can hold values.
    const bool values = !computer && !profile;
    menuBar.enableItem(CommandId::newKey, !computer);
    menuBar.enableItem(CommandId::newStringValue, values);
    menuBar.enableItem(CommandId::newBinaryValue, values);
    menuBar.enableItem(CommandId::newDwordValue, values);
    menuBar.enableItem(CommandId::deleteSelected, values && !root);
    menuBar.enableItem(CommandId::closeProfile, profile);
    menuBar.enableItem(CommandId::renameSelected, values && !root);
}

void updateMenuBarForValueRow(IMenuBar& menuBar, const IResourceLibrary& strings, bool isDefault)
{
    if (!holds(menuBar, CommandId::modify)) {
        // Each item goes to the head of the menu, so the separator is added first to end up below
        // Modify.
        menuBar.addAsFirst(IMenuItem(CommandId::modifySeparator, IMenuItem::separator), MenuId::editMenu);
        menuBar.addAsFirst(IMenuItem(CommandId::modify).setText(strings.loadString(StringId::modifyText)),
                           MenuId::editMenu);
    }
    menuBar.enableItem(CommandId::deleteSelected, !isDefault);
    menuBar.enableItem(CommandId::renameSelected, !isDefault);
}
