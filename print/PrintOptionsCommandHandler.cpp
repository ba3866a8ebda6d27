/*
 * Routes the dialog's three button commands; handled ones return true, others false.
 */
#include "print/PrintOptionsCommandHandler.h"

#include "platform/corvane/core/IThread.h"
#include "platform/spooler/DevPostDeviceModes.h"
#include "print/PrintOptionsDialog.h"
#include "print/PrinterRecord.h"
#include "resources/ResourceIds.h"

PrintOptionsCommandHandler::~PrintOptionsCommandHandler() = default;

bool PrintOptionsCommandHandler::command(ICommandEvent& event)
{
    switch (event.commandId()) {
    case PrintOptionsId::okButton:
        // A zero result means the branch path was rejected, and the dialog stays open for another
        // try.
        if (startPrint(*dialog_))
            dialog_->dismiss(0);
        return true;
    case PrintOptionsId::cancelButton: dialog_->dismiss(0); return true;
    case PrintOptionsId::jobPropertiesButton:
        // With no printer under the cursor the button does nothing, yet the command still counts
        // as handled.
        if (PrinterRecord* record = dialog_->currentPrinter()) {
            const PrinterInfo& printer = record->printerInfo;
            // The editor changes the record's own block: later jobs from this
            // dialog copy the changed properties.
            DevPostDeviceModes(IThread::current().anchorBlock(), printer.jobProperties, printer.driverName,
                               printer.deviceName, printer.printerName, DPDM_POSTJOBPROP);
        }
        return true;
    default: return false;
    }
}
