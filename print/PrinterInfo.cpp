/*
 * Turns a spooler queue record into strings that outlive the spooler's buffer, plus an owned copy
 * of the job properties. The main constructor cuts the printer list and driver name in place,
 * composes the status text, then finds the location from the remote computer or the local port.
 * Both constructors end in copyJobProperties, and the destructor frees what that allocated.
 */
#include "print/PrinterInfo.h"

#include "platform/base/DosMemory.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "resources/ResourceIds.h"

#include <cstring>
#include <vector>

namespace {

bool isPresent(const char* text)
{
    return text && *text;
}

IString textOf(const char* text)
{
    return IString(text ? text : "");
}

// Ends text at its first separator, in place; the text after it, or null.
char* cutAt(char* text, char separator)
{
    if (!text)
        return nullptr;
    char* found = std::strchr(text, separator);
    if (!found)
        return nullptr;
    *found = '\0';
    return found + 1;
}

} // namespace

PrinterInfo::PrinterInfo(const PRQINFO6& record)
    : queueName(textOf(record.pszName)),
      comment(textOf(record.pszComment)),
      queueProcessor(textOf(record.pszPrProc)),
      queueProcessorParams(textOf(record.pszParms))
{
    // The cut must come before the copy: a list "P1,P2" becomes "P1" in the buffer, and
    // printerName then takes "P1".
    cutAt(record.pszPrinters, ',');
    printerName = textOf(record.pszPrinters);
    // With "DRV.Model A", cutAt returns "Model A" for deviceName and leaves "DRV" for driverName
    // below. Without a dot deviceName stays empty and driverName takes the whole text.
    if (const char* model = cutAt(record.pszDriverName, '.'))
        deviceName = model;
    driverName = textOf(record.pszDriverName);

    const IResourceLibrary strings;
    if (record.fsType & PRQ3_TYPE_APPDEFAULT)
        statusText = strings.loadString(StringId::defaultQueueText);
    // Paused is tested first, so a queue that is both paused and pending shows as paused.
    if (record.fsStatus & PRQ3_PAUSED)
        statusText += strings.loadString(StringId::pausedText);
    else if (record.fsStatus & PRQ3_PENDING)
        statusText += strings.loadString(StringId::pendingText);
    else
        statusText += strings.loadString(StringId::readyText);

    // Either remote name marks the queue as remote; with only a queue name given, the location is
    // empty.
    if (isPresent(record.pszRemoteComputerName) || isPresent(record.pszRemoteQueueName)) {
        isRemote = 1;
        location = textOf(record.pszRemoteComputerName);
    } else {
        // Needs printerName, which is already cut to a single printer here.
        queryPort();
    }
    copyJobProperties(record.pDriverData);
}

PrinterInfo::PrinterInfo(const PrinterInfo& other)
    : queueName(other.queueName),
      statusText(other.statusText),
      deviceName(other.deviceName),
      location(other.location),
      comment(other.comment),
      printerName(other.printerName),
      driverName(other.driverName),
      queueProcessor(other.queueProcessor),
      queueProcessorParams(other.queueProcessorParams),
      isRemote(other.isRemote)
{
    // The pointer is left out of the list above on purpose: it starts null and gets its own block,
    // so each destructor frees a different one.
    copyJobProperties(other.jobProperties);
}

PrinterInfo::~PrinterInfo()
{
    if (jobProperties)
        DosFreeMem(jobProperties);
}

void PrinterInfo::copyJobProperties(const DRIVDATA* block)
{
    // The comparison is signed, so a negative size is turned away before the cast below could make
    // it huge. A block too short to hold its own size field is not copied either.
    if (!block || block->cb < static_cast<std::int32_t>(sizeof(std::int32_t)))
        return;
    void* copy = nullptr;
    const auto size = static_cast<std::uint32_t>(block->cb);
    if (DosAllocMem(&copy, size, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR)
        return;
    std::memcpy(copy, block, size);
    jobProperties = static_cast<DRIVDATA*>(copy);
}

void PrinterInfo::queryPort()
{
    unsigned long needed = 0;
    if (SplQueryDevice(nullptr, printerName, 3, nullptr, 0, &needed) != NERR_BufTooSmall || needed == 0)
        return;
    std::vector<unsigned char> buffer(needed);
    SplQueryDevice(nullptr, printerName, 3, buffer.data(), needed, &needed);
    location = textOf(reinterpret_cast<const PRDINFO3*>(buffer.data())->pszLogAddr);
}
