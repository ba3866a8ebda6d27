#pragma once
// The handler of the export dialog. Before the dialog shows it proposes the range:
// "Selected Branch" with the selected key's display path, or "All Standard
// branches" when no key is selected. On OK it checks the range: a path that names
// no record of the key tree is refused with a box and the dialog stays open;
// otherwise it starts the ExportJob for the chosen file on a thread of its own
// and lets the dialog close. First thread only.

#include "platform/corvane/windows/IFileDialogHandler.h"

class IResourceLibrary;
class JobOwner;

class ExportFileDialogHandler : public IFileDialogHandler {
public:
    ExportFileDialogHandler(JobOwner& owner, const IResourceLibrary* resourceLibrary);

    bool dispatchHandlerEvent(IEvent& event) override;
    bool checkChosenFile(const IString& file, IFileDialog& dialog) override;

private:
    JobOwner& owner_;
    const IResourceLibrary* resourceLibrary_;
};
