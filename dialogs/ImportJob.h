#pragma once
// The background job of an import from the window: it reads a registration-
// entries file into the registry and the profile files through a store of its
// own, which tells its owner's window of each profile file that receives keys, and
// then posts the outcome as a NotifyEvent: "import done" or "import failed" (also
// for a file that cannot be opened) with the file's name. run() is the body of the
// job's own thread; the job is shared by reference count and goes with its thread.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IThreadFn.h"

class IWindow;
class JobOwner;
class RunningJobs;

class ImportJob : public IThreadFn {
public:
    ImportJob(JobOwner& owner, const IString& filePath);

    // Counted out of the owner's running jobs: the window may go after this.
    ~ImportJob() override;

    void run() override;

private:
    IWindow& notifyWindow_;
    RunningJobs& runningJobs_;
    IString filePath_;
};
