#include "dialogs/ExportFileDialogHandler.h"

#include "dialogs/ExportJob.h"
#include "dialogs/JobOwner.h"
#include "dialogs/MessageText.h"
#include "platform/corvane/core/IReference.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/core/IThread.h"
#include "platform/corvane/windows/IFileDialog.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "store/KeyHandle.h"

namespace {

constexpr unsigned long longestBranchPath = 1024;

} // namespace

ExportFileDialogHandler::ExportFileDialogHandler(JobOwner& owner, const IResourceLibrary* resourceLibrary)
    : owner_(owner), resourceLibrary_(resourceLibrary)
{
}

bool ExportFileDialogHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.eventId() == IFileDialog::initDialog)
        if (IFileDialog* dialog = dialogOf(event)) {
            dialog->setTextLimit(ControlId::branchPath, longestBranchPath);
            const IString path = owner_.selectedBranchPath();
            if (!path.isEmpty()) {
                dialog->select(ControlId::selectedBranch);
                dialog->setControlText(ControlId::branchPath, path);
            } else {
                dialog->select(ControlId::allStandardBranches);
            }
        }
    return IFileDialogHandler::dispatchHandlerEvent(event);
}

bool ExportFileDialogHandler::checkChosenFile(const IString& file, IFileDialog& dialog)
{
    IReference<IThreadFn> job;
    if (dialog.isSelected(ControlId::selectedBranch)) {
        const IString path = dialog.controlText(ControlId::branchPath);
        IString branchPath, subKey;
        KeyHandle rootKey;
        if (!owner_.findBranch(path, branchPath, rootKey, subKey)) {
            IMessageBox box(&dialog);
            box.setTitle(resourceLibrary_->loadString(StringId::invalidRangeTitle));
            box.show(messageText("\"" + path.text() + "\" " +
                                 resourceLibrary_->loadString(StringId::invalidBranchText).text()),
                     IMessageBox::okButton | IMessageBox::errorIcon);
            return false;
        }
        job = new ExportJob(owner_, file, branchPath, rootKey, subKey);
    } else {
        job = new ExportJob(owner_, file);
    }
    IThread(job, false);
    return true;
}
