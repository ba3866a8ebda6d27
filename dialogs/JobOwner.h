#pragma once
// What the export and print dialogs and the export and import jobs need from the
// window that starts them, so that they need not know that window: the
// key tree's selection, its keys looked up by display path, the window that owns
// the dialogs and hears the jobs' notifications, and the count of running jobs
// that this window waits for before it goes. The main window implements it.
// Every call is made on the first thread: a job takes what it needs when it is
// made, and its own thread only posts to the window and counts itself out.

#include "platform/corvane/core/IString.h"

class IWindow;
class KeyHandle;
class RunningJobs;

class JobOwner {
public:
    // The display path of the selected key; empty when no key is selected.
    virtual IString selectedBranchPath() = 0;
    // The key whose display path is displayPath: its key path with the root
    // ("HKEY_USERS\a\b"), its root key and its path below the root ("a\b").
    // False, and the outputs untouched, when no key has that display path.
    virtual bool findBranch(const IString& displayPath, IString& fullPath, KeyHandle& rootKey, IString& subKeyPath) = 0;
    // The window that owns the dialogs and that the jobs post their NotifyEvents
    // to; it waits for the jobs counted in runningJobs() before it goes.
    virtual IWindow& ownerWindow() = 0;
    virtual RunningJobs& runningJobs() = 0;

protected:
    ~JobOwner() = default;
};
