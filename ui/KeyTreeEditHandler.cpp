/*
 * Passes the changed text of an edited record to renameKey and lets the edit stand when that
 * succeeds.
 */
#include "ui/KeyTreeEditHandler.h"

#include "ui/KeyRecord.h"
#include "ui/KeyTree.h"
#include "ui/values/KeyRename.h"

bool KeyTreeEditHandler::endEdit(ICnrEditEvent& event)
{
    auto* record = static_cast<KeyRecord*>(event.object());
    if (!record || event.newText() == record->keyName())
        return false;
    // Handled: the container keeps the record's old text.
    if (!renameKey(*tree_, *record, event.newText()))
        return true;
    // Paths are built from keyName, so it changes only after the rename.
    record->setKeyName(event.newText());
    return false;
}
