/*
 * Exports a branch into memory, sends the text to the spooler as one raw document and posts the
 * outcome to the owner's window. run drives the steps and spool handles the print handle; a
 * failure in either ends in the same failed notification.
 */
#include "print/PrintJob.h"

#include "dialogs/JobOwner.h"
#include "dialogs/RunningJobs.h"
#include "platform/spooler/Spooler.h"
#include "store/NotifyEvent.h"
#include "store/RegistryStore.h"

#include <sstream>
#include <string>

namespace {

constexpr std::uint8_t jobFlag = 1;
// How many leading fields of the open data the spooler reads.
constexpr long openFieldCount = 7;

} // namespace

PrintJob::PrintJob(JobOwner& owner, const PrinterInfo& printer)
    : notifyWindow_(owner.ownerWindow()), runningJobs_(owner.runningJobs()), printer_(printer), allStandardBranches_(1)
{
    // Counted in the constructor, not in run, so the job is already in the owner's count before a
    // thread is started for it.
    runningJobs_.add();
}

PrintJob::PrintJob(JobOwner& owner, const PrinterInfo& printer, const IString& branchPath, const KeyHandle& rootKey,
                   const IString& branchSubKey)
    : notifyWindow_(owner.ownerWindow()),
      runningJobs_(owner.runningJobs()),
      printer_(printer),
      branchPath_(branchPath),
      rootKey_(rootKey),
      branchSubKey_(branchSubKey),
      allStandardBranches_(0)
{
    runningJobs_.add();
}

PrintJob::~PrintJob()
{
    runningJobs_.remove();
}

void PrintJob::run()
{
    RegistryStore store;
    std::ostringstream text;
    // Each step runs only if the one before it succeeded, so a failed export never opens the
    // queue.
    const bool printed =
        text.good() &&
        store.exportFile(text, branchPath_, &rootKey_, branchSubKey_, static_cast<int>(allStandardBranches_), 1) &&
        spool(IString(text.str()));
    const NotifyEvent event(printed ? NotifyPrintDone : NotifyPrintFailed, jobFlag, branchPath_, 0);
    event.postTo(notifyWindow_);
}

bool PrintJob::spool(const IString& text)
{
    // The order must match the positions SplQmOpen reads: queue name, driver name, driver data,
    // data type.
    PSZ openData[9] = {
        const_cast<PSZ>(printer_.queueName.c_str()),
        const_cast<PSZ>(printer_.driverName.c_str()),
        reinterpret_cast<PSZ>(printer_.jobProperties),
        const_cast<PSZ>(rawDataType),
        const_cast<PSZ>(printer_.comment.c_str()),
        const_cast<PSZ>(printer_.queueProcessor.c_str()),
        const_cast<PSZ>(printer_.queueProcessorParams.c_str()),
        nullptr,
        nullptr,
    };
    const HSPL spool = SplQmOpen("*", openFieldCount, openData);
    if (!spool)
        return false;
    // The text ends with the export's NUL byte, and the printer gets it too.
    const bool sent = SplQmStartDoc(spool, branchPath_) &&
                      SplQmWrite(spool, static_cast<long>(text.length()), text.text().data()) && SplQmClose(spool);
    // A failed close leaves the handle valid, so abort is right after any of the three steps;
    // after a successful close the handle is already gone.
    if (!sent)
        SplQmAbort(spool);
    return sent;
}
