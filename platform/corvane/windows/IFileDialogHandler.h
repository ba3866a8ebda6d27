#pragma once
// The handler of a file dialog. Attached to the dialog before it shows, it is
// offered the dialog's events, the initialisation event (IFileDialog::initDialog)
// first, before the dialog is visible; and when the user presses OK it is asked
// whether the chosen file will do. The plain handler handles no event and takes
// every file. Runs on the first thread.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IHandler.h"

class IFileDialog;

class IFileDialogHandler : public IHandler {
public:
    // The OK check: false keeps the dialog open for another choice, true lets it
    // close with file (a full path) as its result.
    virtual bool checkChosenFile(const IString& file, IFileDialog& dialog);

protected:
    // The dialog that event is for, while the dialog dispatches it; null otherwise.
    static IFileDialog* dialogOf(IEvent& event);
};
