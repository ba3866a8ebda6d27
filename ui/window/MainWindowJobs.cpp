// What the main window offers the export, import and print dialogs and their jobs.

#include "ui/window/MainWindow.h"

#include "ui/tree/KeyRecord.h"

IString MainWindow::selectedBranchPath()
{
    IString path;
    keyTree.selectedKeyPath(path);
    return path;
}

bool MainWindow::findBranch(const IString& displayPath, IString& fullPath, KeyHandle& rootKey, IString& subKeyPath)
{
    const KeyRecord* record = keyTree.findRecordByPath(displayPath);
    if (!record)
        return false;
    record->fullPath(fullPath);
    record->subKeyPath(subKeyPath);
    rootKey = record->rootKey();
    return true;
}

IWindow& MainWindow::ownerWindow()
{
    return *this;
}

RunningJobs& MainWindow::runningJobs()
{
    return runningJobs_;
}
