#include "ui/tree/KeyTreeEditHandler.h"

#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyRename.h"
#include "ui/tree/KeyTree.h"
#include "ui/window/MainWindow.h"

bool KeyTreeEditHandler::endEdit(ICnrEditEvent& event)
{
    auto* record = static_cast<KeyRecord*>(event.object());
    if (!record || event.newText() == record->keyName())
        return false;
    // Handled: the container keeps the record's old text.
    if (!renameKey(*tree_, *record, event.newText()))
        return true;
    record->setKeyName(event.newText());
    // The status line names the selected key by its shown path, which the new
    // text is part of.
    if (record->isSelected()) {
        record->setIconText(event.newText());
        IString path;
        tree_->mainWindow()->setStatusText(record->displayPath(path));
    }
    return false;
}
