#include "ui/tree/KeyTreeCnrHandler.h"

#include "resources/ResourceIds.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTree.h"
#include "ui/tree/RecordCompareFn.h"
#include "ui/window/MainWindow.h"

bool KeyTreeCnrHandler::emphasisChanged(ICnrEmphasisEvent& event)
{
    MainWindow* mainWindow = tree_->mainWindow();
    if (mainWindow->treeRebuilding)
        return true;
    auto* record = static_cast<KeyRecord*>(event.object());
    if (event.attribute() != ICnrEmphasisEvent::selected || !record)
        return false;
    if (record->isSelected()) {
        if (record->kind() == KeyRecordSubKey)
            record->setIcon(IconId::selectedSubKey);
        IString path;
        mainWindow->valueList.showValuesOf(record, true);
        mainWindow->setStatusText(record->displayPath(path));
        tree_->updateMenuBarForKey(record);
    } else if (record->kind() == KeyRecordSubKey) {
        record->setIcon(IconId::subKey);
    }
    return false;
}

bool KeyTreeCnrHandler::treeExpanded(ICnrEvent& event)
{
    auto* record = static_cast<KeyRecord*>(event.object());
    if (!record)
        return false;
    if (record->pendingScan())
        tree_->scanGrandchildren(record);
    else
        tree_->startSubKeyScan(record);
    // A rebuild opens "My Computer" with the refresh off: the roots keep their order.
    if (tree_->isUpdateEnabled()) {
        RecordCompareFn byText;
        tree_->sort(byText);
    }
    return false;
}
