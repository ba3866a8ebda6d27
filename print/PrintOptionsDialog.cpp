/*
 * Lets the user pick a printer and either all standard branches or one branch path, then starts a
 * background print job. The constructor builds, fills, sizes and shows the whole dialog; button
 * commands arrive at the command handler, which calls startPrint for Ok. startPrint reads the
 * cursored printer and the radio choice, has the owner resolve a typed path, and hands a new
 * PrintJob to a thread. Its result tells the handler whether to close the dialog.
 */
#include "print/PrintOptionsDialog.h"

#include "dialogs/JobOwner.h"
#include "platform/corvane/core/IReference.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/core/IThread.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "print/PrintJob.h"
#include "print/PrinterRecord.h"
#include "resources/ResourceIds.h"
#include "store/KeyHandle.h"

#include <cstdlib>

namespace {

constexpr unsigned long pathLimit = 1024;
constexpr std::size_t messageLimit = 255;

unsigned long dialogStyle()
{
    return IFrameWindow::titleBar | IFrameWindow::systemMenu | IFrameWindow::sizingBorder |
           IFrameWindow::dialogBackground;
}

} // namespace

// The controls are nested through their constructor arguments: groups, list, radio buttons, entry
// field and button row sit on the canvas, and the four buttons on the row. A parent must therefore
// be constructed before its children, which the member order has to keep.
PrintOptionsDialog::PrintOptionsDialog(unsigned long frameId, JobOwner& owner)
    : IFrameWindow(frameId, &owner.ownerWindow(), dialogStyle()),
      owner_(owner),
      commandHandler_(this),
      canvas_(PrintOptionsId::canvas, this, this),
      printerGroup_(PrintOptionsId::printerGroup, &canvas_, &canvas_),
      printerList_(PrintOptionsId::printerList, &canvas_, &canvas_),
      rangeGroup_(PrintOptionsId::rangeGroup, &canvas_, &canvas_),
      allBranchesRadio_(PrintOptionsId::allBranchesRadio, &canvas_, &canvas_),
      selectedRadio_(PrintOptionsId::selectedRadio, &canvas_, &canvas_),
      pathEntry_(PrintOptionsId::pathEntry, &canvas_, &canvas_, IEntryField::defaultStyle() | IEntryField::tabStop),
      buttonRow_(PrintOptionsId::buttonRow, &canvas_, &canvas_),
      okButton_(PrintOptionsId::okButton, &buttonRow_, &buttonRow_, IPushButton::defaultButton | IPushButton::tabStop),
      cancelButton_(PrintOptionsId::cancelButton, &buttonRow_, &buttonRow_, IPushButton::tabStop),
      jobPropertiesButton_(PrintOptionsId::jobPropertiesButton, &buttonRow_, &buttonRow_, IPushButton::tabStop),
      helpButton_(PrintOptionsId::helpButton, &buttonRow_, &buttonRow_, IPushButton::help | IPushButton::tabStop)
{
    // Attached before the dialog is shown, so that no button press can go unhandled.
    commandHandler_.handleEventsFor(this);

    const IResourceLibrary strings;
    setFont(IFont(strings.loadString(StringId::dialogFace),
                  std::strtoul(strings.loadString(StringId::dialogSize), nullptr, 10)));

    printerGroup_.setText(strings.loadString(StringId::selectPrinterText));
    rangeGroup_.setText(strings.loadString(StringId::printRangeText));
    allBranchesRadio_.setText(strings.loadString(StringId::allBranchesText));
    selectedRadio_.setText(strings.loadString(StringId::selectedBranchText));
    okButton_.setText(strings.loadString(StringId::printOkText));
    cancelButton_.setText(strings.loadString(StringId::printCancelText));
    jobPropertiesButton_.setText(strings.loadString(StringId::jobPropertiesText));
    helpButton_.setText(strings.loadString(StringId::helpButtonText));
    allBranchesRadio_.enableTabStop();
    okButton_.enableTabStop();
    pathEntry_.setLimit(pathLimit);

    // A branch selected in the owner presets the dialog to print just that one; with none selected
    // it starts with all standard branches.
    const IString path = owner_.selectedBranchPath();
    if (!path.isEmpty()) {
        selectedRadio_.select();
        pathEntry_.setText(path);
    } else {
        allBranchesRadio_.select();
    }

    // In the dialog's font, so that the dialog opens wide enough for every column.
    printerList_.fitColumnsToContents();
    // Column comes first, then row, then the columns and rows covered: the path entry starts at
    // column 3, row 10 and spans columns 3 and 4. The printer list covers columns 3 and 4 of row
    // 4, so the sizes set below for column 4 and row 4 apply to it.
    canvas_.addToCell(&printerGroup_, 2, 2, 4, 4);
    canvas_.addToCell(&printerList_, 3, 4, 2, 1);
    canvas_.addToCell(&rangeGroup_, 2, 6, 4, 6);
    canvas_.addToCell(&allBranchesRadio_, 3, 8, 1, 1);
    canvas_.addToCell(&selectedRadio_, 3, 9, 1, 1);
    canvas_.addToCell(&pathEntry_, 3, 10, 2, 1);
    canvas_.addToCell(&buttonRow_, 2, 12, 3, 1);
    const ISize cell = IMultiCellCanvas::defaultCell();
    canvas_.setColumnWidth(4, static_cast<unsigned long>(cell.width()), true);
    canvas_.setRowHeight(4, static_cast<unsigned long>(cell.height()), true);
    canvas_.setRowHeight(6, static_cast<unsigned long>(cell.height()), false);
    setClient(&canvas_);

    const ISize needed = canvas_.calcMinimumSize();
    const ISize row = buttonRow_.calcMinimumSize();
    // Adds a margin of two cell widths, one more button row and four cell heights. With a canvas
    // of 400 by 300, a row height of 30 and cells of 10 by 15, the dialog becomes 420 by 390.
    sizeTo(ISize(needed.width() + 2 * cell.width(), needed.height() + row.height() + 4 * cell.height()));
    centerOnOwner();

    setTitle(strings.loadString(StringId::printOptionsTitle));
    okButton_.setFocus();
    // Comes last because texts, layout, size and focus must all be set by the time the dialog
    // appears.
    showModally();
}

PrintOptionsDialog::~PrintOptionsDialog() = default;

// The cast is unchecked, so the list may hold nothing but PrinterRecord objects. The result is
// null when no object has the cursor, and callers test for that.
PrinterRecord* PrintOptionsDialog::currentPrinter() const
{
    return static_cast<PrinterRecord*>(printerList_.cursoredObject());
}

// Returns 1 when the dialog may close and 0 when it must stay open. Without a current printer it
// returns 1 and starts no job.
int startPrint(PrintOptionsDialog& dialog)
{
    PrinterRecord* printer = dialog.currentPrinter();
    if (!printer)
        return 1;
    PrintJob* job = nullptr;
    if (dialog.selectedRadio_.isSelected()) {
        const IString path = dialog.pathEntry_.text();
        IString fullPath, subKeyPath;
        KeyHandle rootKey;
        // Turns the typed path into the full path, the root key and the path below that root,
        // which the job needs as separate values.
        if (!dialog.owner_.findBranch(path, fullPath, rootKey, subKeyPath)) {
            const IResourceLibrary strings;
            IString text = "\"" + path + "\" " + strings.loadString(StringId::invalidBranchText);
            // The entry field takes up to 1024 characters, so quoting the path can exceed the 255
            // kept for the message. A long path then pushes the explanation off the end.
            if (text.length() > messageLimit)
                text = text.subString(1, messageLimit);
            IMessageBox box(&dialog);
            box.setTitle(strings.loadString(StringId::printOptionsTitle));
            box.show(text, IMessageBox::errorIcon | IMessageBox::okButton);
            return 0;
        }
        // The job gets the full path from the lookup, not the typed text; it names the document
        // and returns in the notification.
        job = new PrintJob(dialog.owner_, printer->printerInfo, fullPath, rootKey, subKeyPath);
    } else {
        job = new PrintJob(dialog.owner_, printer->printerInfo);
    }
    // The reference takes over the job, so nothing here deletes it. The result reports only that
    // the job was handed to a thread; whether it printed is learned later from the posted
    // notification.
    IThread thread(IReference<IThreadFn>(job), false);
    return 1;
}
