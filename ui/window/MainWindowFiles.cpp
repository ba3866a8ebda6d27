// The main window's file commands: export and import through file dialogs, and
// the profile files it shows at the top of the key tree.

#include "ui/window/MainWindow.h"

#include "dialogs/ExportFileDialogHandler.h"
#include "dialogs/ImportFileDialogHandler.h"
#include "dialogs/ImportJob.h"
#include "platform/corvane/core/IReference.h"
#include "platform/corvane/core/IThread.h"
#include "platform/corvane/windows/IFileDialog.h"
#include "resources/ResourceIds.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/OpenProfileDialogHandler.h"
#include "ui/window/RememberedDirectory.h"

void MainWindow::showExportDialog()
{
    RememberedDirectory directory(*this, resourceLibrary, StringId::exportDirectoryName, StringId::registrationPattern,
                                  true);
    ExportFileDialogHandler handler(*this, &resourceLibrary);
    IFileDialog::Settings settings;
    settings.setOKButtonText(resourceLibrary.loadString(StringId::exportButtonText))
        .setFileName(directory.proposal())
        .setSaveAsDialog()
        .setDialogTemplate(DialogId::exportTemplate);
    IFileDialog dialog(nullptr, this, &handler, settings,
                       IFileDialog::defaultStyle() | IFileDialog::helpButton | IFileDialog::enableFileList);
    if (dialog.pressedOK())
        directory.remember(dialog.fileName());
}

void MainWindow::showImportDialog()
{
    IFileDialog::Settings settings;
    settings.setOKButtonText(resourceLibrary.loadString(StringId::importButtonText))
        .setOpenDialog()
        .setTitle(resourceLibrary.loadString(StringId::importDialogTitle))
        .setDialogTemplate(DialogId::importTemplate);
    RememberedDirectory directory(*this, resourceLibrary, StringId::exportDirectoryName, StringId::registrationPattern,
                                  true);
    settings.setFileName(directory.proposal());
    ImportFileDialogHandler handler;
    IFileDialog dialog(nullptr, this, &handler, settings, IFileDialog::defaultStyle() | IFileDialog::helpButton);
    if (!dialog.pressedOK())
        return;
    IThread(IReference<IThreadFn>(new ImportJob(*this, dialog.fileName())), false);
    directory.remember(dialog.fileName());
}

void MainWindow::showOpenProfileDialog()
{
    IFileDialog::Settings settings;
    settings.setOKButtonText(resourceLibrary.loadString(StringId::openProfileButtonText))
        .setOpenDialog()
        .setTitle(resourceLibrary.loadString(StringId::openProfileTitle))
        .setDialogTemplate(DialogId::openProfileTemplate);
    RememberedDirectory directory(*this, resourceLibrary, StringId::profileDirectoryName, StringId::profilePattern,
                                  false);
    settings.setFileName(directory.proposal());
    OpenProfileDialogHandler handler(&resourceLibrary);
    IFileDialog dialog(nullptr, this, &handler, settings, IFileDialog::defaultStyle() | IFileDialog::helpButton);
    if (dialog.pressedOK() && addProfileToTree(dialog.fileName()))
        directory.remember(dialog.fileName());
}

int MainWindow::addProfileToTree(const IString& file)
{
    KeyHandle profile;
    if (!openProfile(file, profile))
        return 0;
    auto* record = new KeyRecord("\"" + file + "\"", nullptr, KeyRecord::makeRootKey(profile), KeyRecordProfile);
    keyTree.addObject(record);
    keyTree.syncChildKeys(record, true);
    keyTree.sortByIconText();
    return 1;
}

void MainWindow::closeSelectedProfile()
{
    KeyRecord* record = keyTree.selectedKey();
    if (!record || record->kind() != KeyRecordProfile)
        return;
    // Deleting the record closes its profile file.
    keyTree.deleteObject(record);
    keyTree.refresh(true);
}
