/*
 * Runs the job-properties dialog on the options read from a driver data block and stores the
 * edited ones only when the user accepts.
 */
#include "platform/spooler/DevPostDeviceModes.h"

#include "platform/spooler/DriverDataOptions.h"
#include "platform/spooler/JobPropertiesDialog.h"

#include <QApplication>

long DevPostDeviceModes(HAB, PDRIVDATA pDrivData, PCSZ, PCSZ pszDeviceName, PCSZ pszName, unsigned long flOptions)
{
    if (!pDrivData || !pszName || flOptions != DPDM_POSTJOBPROP)
        return DPDM_ERROR;
    JobPropertiesDialog dialog(pszName, pszDeviceName ? pszDeviceName : "", DriverDataOptions::read(pDrivData),
                               QApplication::activeWindow());
    // Checked before exec, so that an unusable dialog is not run.
    if (!dialog.isUsable())
        return DPDM_ERROR;
    if (dialog.exec() != QDialog::Accepted)
        return DPDM_NONE;
    return DriverDataOptions::rewrite(pDrivData, dialog.editedOptions()) ? DEV_OK : DPDM_ERROR;
}
