/*
 * Deletes the selected sub-key after a confirmation. The parent key is opened before the question,
 * so the user is not asked about a deletion that could not begin. The store and the records are
 * then handled by deleteKeySubtree, and the tree is refreshed last.
 */
#include "ui/tree/KeyDeletion.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "store/ScopedKey.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTree.h"

void deleteSelectedKey(KeyTree& tree)
{
    KeyRecord* record = tree.selectedKey();
    if (!record || record->kind() != KeyRecordSubKey)
        return;
    // Deletion works from the parent's handle, so a record without a parent is left alone.
    KeyRecord* parent = record->parentRecord();
    if (!parent)
        return;
    IString path;
    ScopedKey parentKey(tree);
    // For a key directly below a root, the parent's path is empty.
    if (!parentKey.openSubKey(parent->rootKey(), parent->subKeyPath(path), AccessCreateSubKey))
        return;
    const IResourceLibrary& strings = tree.resourceLibrary();
    IMessageBox box(&tree);
    box.setTitle(strings.loadString(StringId::deleteKeyTitle));
    const IMessageBox::Response answer = box.show(strings.loadString(StringId::deleteKeyText),
                                                  IMessageBox::warningIcon | IMessageBox::yesNoButton |
                                                      IMessageBox::applicationModal | IMessageBox::moveable);
    if (answer != IMessageBox::yes || KeyRecord::find(record->serial()) != record)
        return;
    KeyHandle handle = parentKey.handle();
    tree.deleteKeySubtree(handle, parent, record);
    tree.refresh();
}
