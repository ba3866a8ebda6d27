/*
 * Parses a queue record into printerInfo, then copies its texts into the strings the list columns
 * read.
 */
#include "print/PrinterRecord.h"

#include "resources/ResourceIds.h"

PrinterRecord::PrinterRecord(const PRQINFO6& record)
    : ICnrObj(IString(record.pszName ? record.pszName : ""), IconId::localPrinter), printerInfo(record)
{
    statusColumn = printerInfo.statusText;
    typeColumn = printerInfo.deviceName;
    whereColumn = printerInfo.location;
    commentColumn = printerInfo.comment;
    // The base is built before printerInfo exists, so the icon is settled only here.
    setIcon(printerInfo.isRemote == 1 ? IconId::remotePrinter : IconId::localPrinter);
}

PrinterRecord::~PrinterRecord() = default;
