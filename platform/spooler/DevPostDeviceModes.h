#pragma once
// The printer-driver service's job-properties editor: a modal dialog over the
// active window that shows the options of a queue's driver data (copies, media,
// sides and the others the queue offers, with the queue's own choices) and, when
// the user confirms, writes the changed ones back into the block in place. Only
// the first (GUI) thread may call it.

#include "platform/spooler/Spooler.h"

using HAB = unsigned long;

inline constexpr unsigned long DPDM_POSTJOBPROP = 0;
inline constexpr long DEV_OK = 1;
inline constexpr long DPDM_NONE = 0;
inline constexpr long DPDM_ERROR = -1;

// pszName names the queue (its printer); the driver and device names are shown.
// DEV_OK when the user confirmed, DPDM_NONE when he cancelled, DPDM_ERROR when the
// queue cannot be asked for its choices, the options do not fit in the block or
// flOptions asks for anything but job properties.
long DevPostDeviceModes(HAB hab, PDRIVDATA pDrivData, PCSZ pszDriverName, PCSZ pszDeviceName, PCSZ pszName,
                        unsigned long flOptions);
