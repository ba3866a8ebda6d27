#pragma once
// The background job of an import from the window: it reads a registration-
// entries file into the registry and the profile files through a store of its
// own, which tells the main window of each profile file that receives keys, and
// then posts the outcome as a NotifyEvent: "import done" or "import failed" (also
// for a file that cannot be opened) with the file's name. run() is the body of the
// job's own thread; the job is shared by reference count and goes with its thread.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IThreadFn.h"

class MainWindow;

class ImportJob : public IThreadFn {
public:
    ImportJob(MainWindow* notifyWindow, const IString& filePath);

    // Counted out of the window's running jobs: the window may go after this.
    ~ImportJob() override;

    void run() override;

private:
    MainWindow* notifyWindow_;
    IString filePath_;
};
