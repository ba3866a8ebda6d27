#include "dialogs/ExportJob.h"

#include "dialogs/JobOwner.h"
#include "dialogs/RunningJobs.h"
#include "platform/base/DosMemory.h"
#include "platform/base/MustComplete.h"
#include "platform/runtime/TextFile.h"
#include "store/NotifyEvent.h"
#include "store/RegistryStore.h"

namespace {

constexpr std::uint32_t bufferSize = 4096;
constexpr std::uint8_t jobFlag = 1;

} // namespace

ExportJob::ExportJob(JobOwner& owner, const IString& filePath)
    : notifyWindow_(owner.ownerWindow()),
      runningJobs_(owner.runningJobs()),
      filePath_(filePath),
      allStandardBranches_(1)
{
    runningJobs_.add();
}

ExportJob::ExportJob(JobOwner& owner, const IString& filePath, const IString& branchPath, const KeyHandle& rootKey,
                     const IString& branchSubKey)
    : notifyWindow_(owner.ownerWindow()),
      runningJobs_(owner.runningJobs()),
      filePath_(filePath),
      branchPath_(branchPath),
      rootKey_(rootKey),
      branchSubKey_(branchSubKey),
      allStandardBranches_(0)
{
    runningJobs_.add();
}

ExportJob::~ExportJob()
{
    runningJobs_.remove();
}

void ExportJob::run()
{
    RegistryStore store;
    void* buffer = nullptr;
    bool exported = false;
    {
        TextOutputFile out(filePath_);
        if (DosAllocMem(&buffer, bufferSize, PAG_COMMIT | PAG_READ | PAG_WRITE) == NO_ERROR)
            out.rdbuf()->pubsetbuf(static_cast<char*>(buffer), bufferSize);
        else
            buffer = nullptr;
        if (out.isOpen()) {
            DosEnterMustComplete(nullptr);
            exported = store.exportFile(out, branchPath_, &rootKey_, branchSubKey_,
                                        static_cast<int>(allStandardBranches_), 0) != 0;
            // A file that did not take everything is no finished export.
            exported = out.close() && exported;
            DosExitMustComplete(nullptr);
        }
    }
    // The stream is gone before the buffer it wrote through.
    if (buffer)
        DosFreeMem(buffer);
    NotifyEvent(exported ? NotifyExportDone : NotifyExportFailed, jobFlag, branchPath_, 0).postTo(notifyWindow_);
}
