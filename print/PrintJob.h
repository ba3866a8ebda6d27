#pragma once
// The background job that prints one branch, or the standard branches, as raw
// text on a print queue: the print form of the export, made in memory, goes to
// the spooler as one document named after the branch, with the queue's job
// properties. The outcome reaches the main window as a posted notification: print
// done with the branch path, or print failed when the export, the queue, or the
// document (start, write or close) failed; a half-sent job is cancelled then.
//
// Built on the first thread with copies of all it needs; run on a thread of its
// own with a store of its own; it touches no window, only posts to its owner's,
// which waits for it: the job counts itself in the owner's running jobs while it
// lives.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IThreadFn.h"
#include "print/PrinterInfo.h"
#include "store/KeyHandle.h"

#include <cstdint>

class IWindow;
class JobOwner;
class RunningJobs;

class PrintJob : public IThreadFn {
public:
    // The standard branches.
    PrintJob(JobOwner& owner, const PrinterInfo& printer);
    // One branch: its key path, its root and the path below the root.
    PrintJob(JobOwner& owner, const PrinterInfo& printer, const IString& branchPath, const KeyHandle& rootKey,
             const IString& branchSubKey);
    // Counted out of the owner's running jobs: the window may go after this.
    ~PrintJob() override;

    void run() override;

private:
    // True when the whole text went to the spooler and the document was taken.
    bool spool(const IString& text);

    IWindow& notifyWindow_;
    RunningJobs& runningJobs_;
    PrinterInfo printer_;
    IString branchPath_;
    KeyHandle rootKey_;
    IString branchSubKey_;
    std::uint32_t allStandardBranches_;
};
