#pragma once
// The background job of an export from the window: it writes one branch, or the
// standard branches, into a registration-entries file through a store of its own,
// and posts the outcome to its owner's window as a NotifyEvent: "export done" or
// "export failed" with the key path (after the standard branches, the last one
// written), also when the file cannot be opened. run() is the body of the job's
// own thread; the job is shared by reference count and goes with its thread.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IThreadFn.h"
#include "store/KeyHandle.h"

#include <cstdint>

class IWindow;
class JobOwner;
class RunningJobs;

class ExportJob : public IThreadFn {
public:
    // The standard branches.
    ExportJob(JobOwner& owner, const IString& filePath);
    // One branch: its key path, its root key and the path below that root.
    ExportJob(JobOwner& owner, const IString& filePath, const IString& branchPath, const KeyHandle& rootKey,
              const IString& branchSubKey);

    // Counted out of the owner's running jobs: the window may go after this.
    ~ExportJob() override;

    void run() override;

private:
    IWindow& notifyWindow_;
    RunningJobs& runningJobs_;
    IString filePath_;
    IString branchPath_;
    KeyHandle rootKey_;
    IString branchSubKey_;
    std::uint32_t allStandardBranches_;
};
