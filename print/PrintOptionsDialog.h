#pragma once
// The Print Options dialog: the printer list, the queue's job properties, and
// what to print (all standard branches, or one branch by its display path, offered
// from the owner's key tree selection). Built on the stack by the Print command, it
// shows itself modally and returns when it is dismissed; Ok starts a print job on
// a thread of its own, which the dialog does not wait for. First thread only.

#include "platform/corvane/windows/IEntryField.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IGroupBox.h"
#include "platform/corvane/windows/IMultiCellCanvas.h"
#include "platform/corvane/windows/IPushButton.h"
#include "platform/corvane/windows/IRadioButton.h"
#include "platform/corvane/windows/ISetCanvas.h"
#include "print/PrintOptionsCommandHandler.h"
#include "print/PrinterContainer.h"

class JobOwner;
class PrinterRecord;

class PrintOptionsDialog : public IFrameWindow {
public:
    PrintOptionsDialog(unsigned long frameId, JobOwner& owner);
    ~PrintOptionsDialog() override;

    // The printer record that holds the list's cursor; null when none does.
    PrinterRecord* currentPrinter() const;

private:
    friend int startPrint(PrintOptionsDialog& dialog);

    JobOwner& owner_;
    PrintOptionsCommandHandler commandHandler_;
    IMultiCellCanvas canvas_;
    IGroupBox printerGroup_;
    PrinterContainer printerList_;
    IGroupBox rangeGroup_;
    IRadioButton allBranchesRadio_;
    IRadioButton selectedRadio_;
    IEntryField pathEntry_;
    ISetCanvas buttonRow_;
    IPushButton okButton_;
    IPushButton cancelButton_;
    IPushButton jobPropertiesButton_;
    IPushButton helpButton_;
};

// Starts printing what the dialog names on its cursored printer: 1 when the dialog
// may close (also when there is no printer, and nothing is printed), 0 when the
// branch path names no key and the dialog must stay open.
int startPrint(PrintOptionsDialog& dialog);
