#include "ui/tree/KeyTreeEditHandler.h"

#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyRename.h"
#include "ui/tree/KeyTree.h"

bool KeyTreeEditHandler::endEdit(ICnrEditEvent& event)
{
    auto* record = static_cast<KeyRecord*>(event.object());
    if (!record || event.newText() == record->keyName())
        return false;
    // Handled: the container keeps the record's old text.
    if (!renameKey(*tree_, *record, event.newText()))
        return true;
    record->setKeyName(event.newText());
    return false;
}
