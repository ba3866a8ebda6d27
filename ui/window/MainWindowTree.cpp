// The main window's key tree: its rebuild from the fixed roots and the opened
// profile files, and its refresh.

#include "ui/window/MainWindow.h"

#include "platform/corvane/container/ICnrAllocator.h"
#include "resources/ResourceIds.h"
#include "store/ScopedKey.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/WaitPointer.h"

#include <vector>

namespace {

// The roots below "My Computer", in the order shown.
constexpr RootCode shownRoots[] = {RootClassesRoot, RootCurrentUser,   RootLocalMachine,
                                   RootUsers,       RootSystemProfile, RootUserProfile};

} // namespace

void MainWindow::rebuildTree(bool expandRoot)
{
    treeRebuilding = 1;
    keyTree.disableUpdate();
    std::vector<IString> profileFiles;
    for (KeyRecord* record : keyTree.childrenOf(nullptr))
        if (record != rootRecord)
            profileFiles.push_back(record->keyName());
    keyTree.deleteAllObjects();
    rootRecord = nullptr;
    treeRebuilding = 0;

    auto* computer =
        new KeyRecord(resourceLibrary.loadString(StringId::computerText), nullptr, nullptr, KeyRecordComputer);
    rootRecord = computer;
    keyTree.addObject(computer);
    ICnrAllocator roots(std::size(shownRoots));
    for (RootCode code : shownRoots)
        new (roots) KeyRecord(resourceLibrary.loadString(rootNameId(code)), computer,
                              KeyRecord::makeRootKey(keyHandleForRoot(code)), KeyRecordRoot);
    keyTree.addObjectsAfter(roots, nullptr, computer);

    for (const IString& file : profileFiles) {
        ScopedKey profile(*this);
        if (!profile.open([&](KeyHandle& key) { return openProfile(file, key); }))
            continue;
        auto* record = new KeyRecord(file, nullptr, KeyRecord::makeRootKey(profile.handle()), KeyRecordProfile);
        keyTree.addObject(record);
        keyTree.syncChildKeys(record, true);
    }

    keyTree.scanGrandchildren(computer);
    if (expandRoot)
        keyTree.expand(computer);
    keyTree.refresh(true);
}

void MainWindow::refreshTree()
{
    static long step = 1;
    const WaitPointer wait(*this, step);
    if (!rootRecord || !rootRecord->isExpanded()) {
        rebuildTree(false);
        return;
    }
    keyTree.disableUpdate();
    keyTree.invalidateSubtree(rootRecord);
    keyTree.rescanExpanded(rootRecord);
    keyTree.refresh(true);
}
