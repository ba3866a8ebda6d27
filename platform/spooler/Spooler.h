#pragma once
// The spooler: the print queues of the CUPS scheduler that CUPS_SERVER (or the
// client configuration) names, and raw jobs on them.
//
// SplEnumQueue and SplQueryDevice fill a caller's buffer with records whose text
// and driver-data pointers point into the same buffer; asked with too small a
// buffer they give the needed size. A queue's driver data is a DRIVDATA block that
// carries the queue's options (copies, media, sides ...) and holds its own size in
// its first field; the block has room to spare, so that the job-properties editor
// (DevPostDeviceModes) can change the options in place.
//
// SplQmOpen ... SplQmClose make one raw job: open names the queue and hands over
// the driver data, start-document creates the job with the block's options, write
// sends bytes unchanged, close ends the document; SplQmAbort cancels a job that
// was started and frees the handle. Every call may be made from any thread; a
// handle belongs to the thread that opened it. A scheduler that does not answer
// makes a call fail after at most two seconds.

#include <cstdint>

using SPLERR = unsigned long;
using HSPL = unsigned long;
using PSZ = char*;
using PCSZ = const char*;

inline constexpr SPLERR SPL_NO_ERROR = 0;
inline constexpr SPLERR SPL_ERROR_INVALID_LEVEL = 124;
inline constexpr SPLERR SPL_ERROR_MORE_DATA = 234;
inline constexpr SPLERR NERR_BufTooSmall = 2123;
inline constexpr SPLERR NERR_DestNotFound = 2152;
// The scheduler could not be reached or did not answer.
inline constexpr SPLERR NERR_SpoolerNotLoaded = 2161;

// PRQINFO6 fsType and fsStatus bits.
inline constexpr std::uint16_t PRQ3_TYPE_APPDEFAULT = 0x0004;
inline constexpr std::uint16_t PRQ3_PAUSED = 0x0001;
inline constexpr std::uint16_t PRQ3_PENDING = 0x0002;

// The driver data of a queue: the options as "name" NUL "value" NUL pairs, ended by
// an empty name, then zero bytes up to cb.
struct DRIVDATA {
    std::int32_t cb; // size of the whole block in bytes
    std::int32_t lVersion;
    char szDeviceName[32];
    char abGeneralData[1];
};
using PDRIVDATA = DRIVDATA*;

struct PRQINFO6 {
    PSZ pszName;
    std::uint16_t uPriority;
    std::uint16_t uStartTime;
    std::uint16_t uUntilTime;
    std::uint16_t fsType;
    PSZ pszSepFile;
    PSZ pszPrProc;
    PSZ pszParms;
    PSZ pszComment;
    std::uint16_t fsStatus;
    std::uint16_t cJobs;
    PSZ pszPrinters;
    PSZ pszDriverName; // "CUPS." followed by the printer's make and model
    PDRIVDATA pDriverData;
    PSZ pszRemoteComputerName;
    PSZ pszRemoteQueueName;
};

struct PRDINFO3 {
    PSZ pszPrinterName;
    PSZ pszUserName;
    PSZ pszLogAddr; // the device URI
    std::uint16_t uJobId;
    std::uint16_t fsStatus;
    PSZ pszStatus;
    PSZ pszComment;
    PSZ pszDrivers;
    std::uint16_t time;
    std::uint16_t usTimeOut;
};

// The open data of SplQmOpen: nine text pointers (the driver data passed as one).
using PQMOPENDATA = PSZ*;

// The data type of a raw job.
inline constexpr const char* rawDataType = "QV_Q_RAW";

// Level 6 only. pszComputerName must be null (the local scheduler).
SPLERR SplEnumQueue(PCSZ pszComputerName, unsigned long ulLevel, void* pBuf, unsigned long cbBuf,
                    unsigned long* pcReturned, unsigned long* pcTotal, unsigned long* pcbNeeded, void* pReserved);

// Level 3 only: the queue (printer) named pszPrintDeviceName.
SPLERR SplQueryDevice(PCSZ pszComputerName, PCSZ pszPrintDeviceName, unsigned long ulLevel, void* pBuf,
                      unsigned long cbBuf, unsigned long* pcbNeeded);

// Reads the first lCount fields of the open data (at least the queue name, driver
// name, driver data and data type); 0 when the queue does not exist or the data
// type is not the raw one.
HSPL SplQmOpen(PCSZ pszToken, long lCount, PQMOPENDATA pqmdopData);
bool SplQmStartDoc(HSPL hspl, PCSZ pszDocName);
bool SplQmWrite(HSPL hspl, long lCount, const void* pData);
// Ends the document and frees the handle. False when the scheduler did not take
// the document; the handle then stays, for SplQmAbort.
bool SplQmClose(HSPL hspl);
// Cancels the job of the handle, when one was created, and frees the handle.
bool SplQmAbort(HSPL hspl);
