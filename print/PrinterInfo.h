#pragma once
// A plain description of one print queue, made from the spooler's level-6 queue
// record: what the printer list shows of it and what a print job needs to open it.
// It owns a copy of the queue's job properties (driver data), allocated with
// exactly the block's own size; a copy of the description gets a copy of its own,
// so that a job never shares the block that the dialog edits. Any thread; one at a
// time per object.

#include "platform/corvane/core/IString.h"
#include "platform/spooler/Spooler.h"

#include <cstdint>

class PrinterInfo {
public:
    // Cuts the record's printer list at its first "," and its driver name at its
    // first "." in the spooler's buffer itself; asks the spooler for a local
    // queue's port.
    explicit PrinterInfo(const PRQINFO6& record);
    PrinterInfo(const PrinterInfo& other);
    PrinterInfo& operator=(const PrinterInfo&) = delete;
    ~PrinterInfo();

    IString queueName;
    // "Default;" (for the default queue) directly followed by Ready, Paused or Pending.
    IString statusText;
    // The device model: the driver name after its first "."; empty without one.
    IString deviceName;
    // The remote computer of a remote queue, else the port of its first printer.
    IString location;
    IString comment;
    IString printerName;
    // The driver name up to its first ".".
    IString driverName;
    IString queueProcessor;
    IString queueProcessorParams;
    std::uint32_t isRemote = 0;
    // Null when the block could not be allocated.
    DRIVDATA* jobProperties = nullptr;

private:
    void copyJobProperties(const DRIVDATA* block);
    void queryPort();
};
