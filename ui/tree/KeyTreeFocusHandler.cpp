#include "ui/tree/KeyTreeFocusHandler.h"

#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTree.h"

bool KeyTreeFocusHandler::gotFocus(IWindowEvent&)
{
    if (ICnrObj* record = tree_->cursoredObject()) {
        tree_->setSelected(record);
        tree_->updateMenuBarForKey(static_cast<KeyRecord*>(record));
    }
    return true;
}

bool KeyTreeFocusHandler::lostFocus(IWindowEvent&)
{
    return true;
}
