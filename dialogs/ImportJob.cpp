#include "dialogs/ImportJob.h"

#include "dialogs/JobOwner.h"
#include "dialogs/RunningJobs.h"
#include "platform/runtime/TextFile.h"
#include "store/ImportStore.h"
#include "store/NotifyEvent.h"

#include <cstdint>

ImportJob::ImportJob(JobOwner& owner, const IString& filePath)
    : notifyWindow_(owner.ownerWindow()), runningJobs_(owner.runningJobs()), filePath_(filePath)
{
    runningJobs_.add();
}

ImportJob::~ImportJob()
{
    runningJobs_.remove();
}

void ImportJob::run()
{
    ImportStore store;
    IString line;
    // Nothing reads the flag; it travels with the events unchanged.
    std::uint8_t flag = 0;
    bool imported = false;
    {
        TextInputFile in(filePath_);
        imported = in.isOpen() && store.importFile(&notifyWindow_, in, &flag, line);
    }
    NotifyEvent(imported ? NotifyImportDone : NotifyImportFailed, flag, filePath_, 0).postTo(notifyWindow_);
}
