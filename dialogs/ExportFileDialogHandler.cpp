#include "dialogs/ExportFileDialogHandler.h"

#include "dialogs/ExportJob.h"
#include "platform/corvane/core/IReference.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/core/IThread.h"
#include "platform/corvane/windows/IFileDialog.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"
#include "ui/window/MessageText.h"

namespace {

constexpr unsigned long longestBranchPath = 1024;

} // namespace

ExportFileDialogHandler::ExportFileDialogHandler(MainWindow* mainWindow, const IResourceLibrary* resourceLibrary)
    : mainWindow_(mainWindow), resourceLibrary_(resourceLibrary)
{
}

bool ExportFileDialogHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.eventId() == IFileDialog::initDialog)
        if (IFileDialog* dialog = dialogOf(event)) {
            dialog->setTextLimit(ControlId::branchPath, longestBranchPath);
            IString path;
            mainWindow_->keyTree.selectedKeyPath(path);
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
        KeyRecord* record = mainWindow_->keyTree.findRecordByPath(path, nullptr);
        if (!record) {
            IMessageBox box(&dialog);
            box.setTitle(resourceLibrary_->loadString(StringId::invalidRangeTitle));
            box.show(messageText("\"" + path.text() + "\" " +
                                 resourceLibrary_->loadString(StringId::invalidBranchText).text()),
                     IMessageBox::okButton | IMessageBox::errorIcon);
            return false;
        }
        IString branchPath, subKey;
        record->fullPath(branchPath);
        record->subKeyPath(subKey);
        job = new ExportJob(mainWindow_, file, branchPath, record->rootKey(), subKey);
    } else {
        job = new ExportJob(mainWindow_, file);
    }
    IThread(job, false);
    return true;
}
