/*
 * Answers queue and device queries by packing records, and the texts and driver data they point
 * at, into one caller-supplied block. Both calls check the level, the computer name and the
 * connection, then fetch CupsQueue data and run describe twice: first through a SpoolBuffer
 * without memory, to learn the size, then through one on the caller's buffer. The two walks must
 * make the same requests in the same order, or the reported size would not match what gets
 * written.
 */
#include "platform/spooler/Spooler.h"

#include "platform/spooler/CupsConnection.h"
#include "platform/spooler/CupsQueue.h"
#include "platform/spooler/DriverDataOptions.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t blockAlignment = alignof(std::max_align_t);

// Rounds up to a multiple of the alignment: if that is 16, a size of 40 becomes 48 and 48 stays
// 48.
std::size_t aligned(std::size_t size)
{
    return (size + blockAlignment - 1) / blockAlignment * blockAlignment;
}

// Lays records out at the front of a caller's buffer and what they point at behind
// them. Run once without a buffer it only counts, so one walk gives both the
// needed size and the filled buffer.
class SpoolBuffer {
public:
    // Filling starts behind the records, so the first text cannot overlap them.
    SpoolBuffer(void* buffer, std::size_t recordsSize) : base_(static_cast<char*>(buffer)), used_(aligned(recordsSize))
    {
    }

    // Grows in both modes; after a counting walk it is the size the caller must provide.
    std::size_t used() const { return used_; }

    PSZ text(const std::string& value)
    {
        char* at = reserve(value.size() + 1, 1);
        if (at)
            std::memcpy(at, value.c_str(), value.size() + 1);
        return at;
    }

    // The block is sized from the queue's options, and the size passed on is the one reserved.
    // While counting, the space is reserved but nothing is written.
    PDRIVDATA driverData(const CupsQueue& queue)
    {
        const std::size_t size = DriverDataOptions::blockSize(queue.options);
        auto* block = reinterpret_cast<PDRIVDATA>(reserve(size, alignof(DRIVDATA)));
        if (block)
            DriverDataOptions::writeBlock(block, size, queue.name, queue.options);
        return block;
    }

private:
    char* reserve(std::size_t size, std::size_t alignment)
    {
        // The offset is rounded, not the address, so the caller's buffer must itself be suitably
        // aligned. With 101 bytes used and an alignment of 4, the block starts at 104.
        used_ = (used_ + alignment - 1) / alignment * alignment;
        char* at = base_ ? base_ + used_ : nullptr;
        used_ += size;
        return at;
    }

    char* base_;
    std::size_t used_;
};

// While counting, the pointers stored in the record are null, so that record is only scratch. The
// driver data's padding depends on the texts before it, so moving a call here moves it for both
// walks alike.
void describe(const CupsQueue& queue, PRQINFO6& record, SpoolBuffer& buffer)
{
    record = PRQINFO6{};
    record.pszName = buffer.text(queue.name);
    record.uPriority = 50;
    record.fsType = queue.isDefault ? PRQ3_TYPE_APPDEFAULT : 0;
    record.pszSepFile = buffer.text("");
    record.pszPrProc = buffer.text("");
    record.pszParms = buffer.text("");
    record.pszComment = buffer.text(queue.info);
    // The two bits are independent: a stopped queue that also refuses jobs reports both.
    record.fsStatus =
        static_cast<std::uint16_t>((queue.stopped ? PRQ3_PAUSED : 0) | (queue.acceptingJobs ? 0 : PRQ3_PENDING));
    record.pszPrinters = buffer.text(queue.name);
    record.pszDriverName = buffer.text("CUPS." + queue.makeAndModel);
    record.pDriverData = buffer.driverData(queue);
    // A local queue gets pointers to empty texts here, not null pointers.
    record.pszRemoteComputerName = buffer.text(queue.remote ? queue.remoteHost : "");
    record.pszRemoteQueueName = buffer.text(queue.remote ? queue.name : "");
}

void describe(const CupsQueue& queue, PRDINFO3& record, SpoolBuffer& buffer)
{
    record = PRDINFO3{};
    record.pszPrinterName = buffer.text(queue.name);
    record.pszUserName = buffer.text("");
    record.pszLogAddr = buffer.text(queue.deviceUri);
    record.pszStatus = buffer.text("");
    record.pszComment = buffer.text(queue.info);
    record.pszDrivers = buffer.text("CUPS." + queue.makeAndModel);
}

} // namespace

SPLERR SplEnumQueue(PCSZ pszComputerName, unsigned long ulLevel, void* pBuf, unsigned long cbBuf,
                    unsigned long* pcReturned, unsigned long* pcTotal, unsigned long* pcbNeeded, void*)
{
    *pcReturned = 0;
    *pcTotal = 0;
    *pcbNeeded = 0;
    if (ulLevel != 6)
        return SPL_ERROR_INVALID_LEVEL;
    if (pszComputerName && *pszComputerName)
        return NERR_SpoolerNotLoaded;
    CupsConnection connection;
    if (!connection.isOpen())
        return NERR_SpoolerNotLoaded;
    const std::vector<CupsQueue> queues = CupsQueue::all(connection);
    *pcTotal = queues.size();
    // Having no queues is a success, with all three counts left at zero.
    if (queues.empty())
        return SPL_NO_ERROR;

    std::vector<PRQINFO6> counted(queues.size());
    SpoolBuffer counter(nullptr, sizeof(PRQINFO6) * queues.size());
    for (std::size_t index = 0; index < queues.size(); ++index)
        describe(queues[index], counted[index], counter);
    *pcbNeeded = counter.used();
    // A size of zero is answered as a plain size query with SPL_ERROR_MORE_DATA; a short buffer,
    // or a null one with a size, gives NERR_BufTooSmall. Either way pcbNeeded and pcTotal are
    // already set, pcReturned is 0 and the buffer is untouched.
    if (!pBuf || cbBuf < counter.used())
        return cbBuf == 0 ? SPL_ERROR_MORE_DATA : NERR_BufTooSmall;

    auto* records = static_cast<PRQINFO6*>(pBuf);
    // Works on the list fetched above without asking the scheduler again, so the contents cannot
    // have changed since they were counted.
    SpoolBuffer buffer(pBuf, sizeof(PRQINFO6) * queues.size());
    for (std::size_t index = 0; index < queues.size(); ++index)
        describe(queues[index], records[index], buffer);
    *pcReturned = queues.size();
    return SPL_NO_ERROR;
}

SPLERR SplQueryDevice(PCSZ pszComputerName, PCSZ pszPrintDeviceName, unsigned long ulLevel, void* pBuf,
                      unsigned long cbBuf, unsigned long* pcbNeeded)
{
    *pcbNeeded = 0;
    if (ulLevel != 3)
        return SPL_ERROR_INVALID_LEVEL;
    // A computer name is answered here with NERR_DestNotFound, where SplEnumQueue gives
    // NERR_SpoolerNotLoaded.
    if ((pszComputerName && *pszComputerName) || !pszPrintDeviceName)
        return NERR_DestNotFound;
    CupsConnection connection;
    if (!connection.isOpen())
        return NERR_SpoolerNotLoaded;
    CupsQueue queue;
    if (!CupsQueue::find(connection, pszPrintDeviceName, queue))
        return NERR_DestNotFound;

    PRDINFO3 counted;
    SpoolBuffer counter(nullptr, sizeof(PRDINFO3));
    describe(queue, counted, counter);
    *pcbNeeded = counter.used();
    // The needed size is set before this test, so a caller can ask with a null buffer, allocate
    // that much and call again.
    if (!pBuf || cbBuf < counter.used())
        return NERR_BufTooSmall;
    SpoolBuffer buffer(pBuf, sizeof(PRDINFO3));
    describe(queue, *static_cast<PRDINFO3*>(pBuf), buffer);
    return SPL_NO_ERROR;
}
