#include "dialogs/ImportJob.h"

#include "platform/runtime/TextFile.h"
#include "store/ImportStore.h"
#include "store/NotifyEvent.h"
#include "ui/window/MainWindow.h"

#include <cstdint>

ImportJob::ImportJob(MainWindow* notifyWindow, const IString& filePath)
    : notifyWindow_(notifyWindow), filePath_(filePath)
{
    notifyWindow_->runningJobs.add();
}

ImportJob::~ImportJob()
{
    notifyWindow_->runningJobs.remove();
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
        imported = in.isOpen() && store.importFile(notifyWindow_, in, &flag, line);
    }
    NotifyEvent(imported ? NotifyImportDone : NotifyImportFailed, flag, filePath_, 0).postTo(*notifyWindow_);
}
