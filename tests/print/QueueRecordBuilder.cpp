/*
 * Turns the texts, bits and options gathered by the setters into one level-6 record. Its pointers
 * lead into the builder's own buffers, so a change made through the record shows in printersNow()
 * and driverNow(). Another call rebuilds the same record.
 */
#include "tests/print/QueueRecordBuilder.h"

const PRQINFO6& QueueRecordBuilder::record()
{
    block_.assign(DriverDataOptions::blockSize(options_), 0);
    DriverDataOptions::writeBlock(reinterpret_cast<DRIVDATA*>(block_.data()), block_.size(), name_.data(), options_);
    record_ = PRQINFO6{};
    record_.pszName = name_.data();
    record_.fsType = type_;
    record_.pszSepFile = empty_.data();
    record_.pszPrProc = empty_.data();
    record_.pszParms = empty_.data();
    record_.pszComment = comment_.data();
    record_.fsStatus = status_;
    record_.pszPrinters = printers_.data();
    record_.pszDriverName = driver_.data();
    record_.pDriverData = reinterpret_cast<DRIVDATA*>(block_.data());
    record_.pszRemoteComputerName = remoteComputer_.data();
    record_.pszRemoteQueueName = remoteQueue_.data();
    return record_;
}
