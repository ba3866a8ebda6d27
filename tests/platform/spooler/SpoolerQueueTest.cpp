/*
 * Checks SplEnumQueue and SplQueryDevice against a private CUPS scheduler, and the enumeration
 * also against a scheduler that is absent or silent. Both functions are used in two calls: the
 * first, without a buffer, gives the needed size, and the second fills a buffer of that size.
 * enumerate does this for queues and keeps the results of both calls. The tests that do without
 * the private scheduler choose their server through CUPS_SERVER.
 */
#include "platform/spooler/DriverDataOptions.h"
#include "platform/spooler/Spooler.h"
#include "tests/support/PrivateScheduler.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SocketPrinter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The records hold pointers into buffer. Moving an Enumeration keeps that storage, but the records
// of a copy would still point into the original's buffer.
struct Enumeration {
    SPLERR first = 0;
    SPLERR second = 0;
    unsigned long returned = 0;
    unsigned long total = 0;
    unsigned long needed = 0;
    std::vector<unsigned char> buffer;
    const PRQINFO6* records() const { return reinterpret_cast<const PRQINFO6*>(buffer.data()); }
};

Enumeration enumerate()
{
    Enumeration result;
    result.first = SplEnumQueue(nullptr, 6, nullptr, 0, &result.returned, &result.total, &result.needed, nullptr);
    // Either code asks for a buffer. With any other result, such as success when there are no
    // queues, buffer stays empty and second stays 0.
    if (result.first == SPL_ERROR_MORE_DATA || result.first == NERR_BufTooSmall) {
        result.buffer.resize(result.needed);
        result.second = SplEnumQueue(nullptr, 6, result.buffer.data(), result.needed, &result.returned, &result.total,
                                     &result.needed, nullptr);
    }
    return result;
}

class SpoolerQueueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scheduler.isRunning()); }
    PrivateScheduler scheduler;
    SocketPrinter printer;
};

TEST_F(SpoolerQueueTest, QueuesCarryNameDefaultStatusModelCommentAndOptions)
{
    ASSERT_TRUE(scheduler.addQueue("Office", printer.port(), {"-D", "Second floor"}));
    ASSERT_TRUE(scheduler.addQueue("Stopped", printer.port()));
    ASSERT_TRUE(scheduler.addQueue("Closed", printer.port()));
    ASSERT_TRUE(scheduler.setDefault("Office"));
    ASSERT_TRUE(scheduler.stopQueue("Stopped"));
    ASSERT_TRUE(scheduler.rejectJobs("Closed"));
    ASSERT_TRUE(scheduler.setQueueOption("Office", "copies-default=4"));

    const Enumeration found = enumerate();
    ASSERT_EQ(found.first, SPL_ERROR_MORE_DATA);
    ASSERT_EQ(found.second, SPL_NO_ERROR);
    // Has to stop the test on a mismatch, since records[0] to records[2] are read below.
    ASSERT_EQ(found.returned, 3u);
    EXPECT_EQ(found.total, 3u);

    const PRQINFO6* records = found.records();
    std::vector<std::string> names;
    for (unsigned long index = 0; index < found.returned; ++index)
        names.emplace_back(records[index].pszName);
    // Office was added first and Closed last, so the order is by name and not by creation. The
    // indexes below rely on it.
    EXPECT_EQ(names, (std::vector<std::string>{"Closed", "Office", "Stopped"}));

    const PRQINFO6& closed = records[0];
    const PRQINFO6& office = records[1];
    const PRQINFO6& stopped = records[2];
    EXPECT_EQ(office.fsType & PRQ3_TYPE_APPDEFAULT, PRQ3_TYPE_APPDEFAULT);
    EXPECT_EQ(closed.fsType & PRQ3_TYPE_APPDEFAULT, 0);
    // An ordinary queue has no status bits, a stopped one is paused, and one that only rejects
    // jobs is pending.
    EXPECT_EQ(office.fsStatus, 0);
    EXPECT_EQ(stopped.fsStatus, PRQ3_PAUSED);
    EXPECT_EQ(closed.fsStatus, PRQ3_PENDING);
    EXPECT_STREQ(office.pszComment, "Second floor");
    EXPECT_STREQ(office.pszPrinters, "Office");
    EXPECT_STREQ(office.pszDriverName, "CUPS.Local Raw Printer");
    EXPECT_STREQ(office.pszPrProc, "");
    EXPECT_STREQ(office.pszParms, "");
    EXPECT_STREQ(office.pszRemoteComputerName, "");

    // Every pointer lies in the caller's buffer, so the caller may free it at once.
    const auto* begin = reinterpret_cast<const char*>(found.buffer.data());
    const auto* end = begin + found.buffer.size();
    const auto* block = reinterpret_cast<const char*>(office.pDriverData);
    ASSERT_GE(block, begin);
    // cb counts the whole block, so its end must lie within the buffer as well as its start.
    ASSERT_LE(block + office.pDriverData->cb, end);
    const JobOptions options = DriverDataOptions::read(office.pDriverData);
    // The queue default set above as copies-default=4 comes back as the job option copies.
    const std::string* copies = DriverDataOptions::find(options, "copies");
    ASSERT_NE(copies, nullptr);
    EXPECT_EQ(*copies, "4");
}

TEST_F(SpoolerQueueTest, TooSmallBufferGivesTheNeededSize)
{
    ASSERT_TRUE(scheduler.addQueue("Office", printer.port()));
    // returned starts at 9 so that the 0 expected below must have been written by the call.
    unsigned long returned = 9, total = 0, needed = 0;
    // Room for the bare record, but not for the strings and driver data it points to.
    std::vector<unsigned char> small(sizeof(PRQINFO6));
    EXPECT_EQ(SplEnumQueue(nullptr, 6, small.data(), static_cast<unsigned long>(small.size()), &returned, &total,
                           &needed, nullptr),
              NERR_BufTooSmall);
    EXPECT_EQ(returned, 0u);
    EXPECT_EQ(total, 1u);
    EXPECT_GT(needed, small.size());
}

TEST_F(SpoolerQueueTest, NoQueueGivesNothingAndSucceeds)
{
    unsigned long returned = 9, total = 9, needed = 9;
    // With nothing to report no buffer is needed, so null and a size of 0 are enough for success.
    EXPECT_EQ(SplEnumQueue(nullptr, 6, nullptr, 0, &returned, &total, &needed, nullptr), SPL_NO_ERROR);
    EXPECT_EQ(returned, 0u);
    EXPECT_EQ(total, 0u);
}

TEST_F(SpoolerQueueTest, DeviceQueryGivesTheDeviceUriAsLogicalAddress)
{
    ASSERT_TRUE(scheduler.addQueue("Office", printer.port()));
    unsigned long needed = 0;
    ASSERT_EQ(SplQueryDevice(nullptr, "Office", 3, nullptr, 0, &needed), NERR_BufTooSmall);
    ASSERT_GT(needed, 0u);
    std::vector<unsigned char> buffer(needed);
    ASSERT_EQ(SplQueryDevice(nullptr, "Office", 3, buffer.data(), needed, &needed), SPL_NO_ERROR);
    const auto* device = reinterpret_cast<const PRDINFO3*>(buffer.data());
    EXPECT_STREQ(device->pszPrinterName, "Office");
    EXPECT_EQ(std::string(device->pszLogAddr), "socket://127.0.0.1:" + std::to_string(printer.port()));

    // The unknown name is reported ahead of the missing buffer, so a caller learns of it in the
    // sizing call.
    EXPECT_EQ(SplQueryDevice(nullptr, "Nowhere", 3, nullptr, 0, &needed), NERR_DestNotFound);
}

TEST(SpoolerWithoutScheduler, EnumerationFailsAtOnce)
{
    const char* before = std::getenv("CUPS_SERVER");
    // Copied because setenv may invalidate what getenv returned. Afterwards before is only tested
    // for null, to tell an unset variable from an empty one.
    const std::string saved = before ? before : "";
    // CUPS takes a server value that starts with a slash as the path of a local socket.
    setenv("CUPS_SERVER", "/nonexistent/tovrin/cups.sock", 1);
    unsigned long returned = 0, total = 0, needed = 0;
    const SPLERR result = SplEnumQueue(nullptr, 6, nullptr, 0, &returned, &total, &needed, nullptr);
    if (before)
        setenv("CUPS_SERVER", saved.c_str(), 1);
    else
        unsetenv("CUPS_SERVER");
    EXPECT_EQ(result, NERR_SpoolerNotLoaded);
    EXPECT_EQ(total, 0u);
}

TEST(SpoolerWithSilentScheduler, EnumerationGivesUpAsWithoutAScheduler)
{
    // A scheduler that takes the connection and never answers.
    const ScratchFolder folder;
    const std::string path = folder.file("silent.sock");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The strict comparison leaves room for the closing zero, which copy does not add; address{}
    // has already put it there.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The kernel completes connections to a listening socket without an accept, so the client
    // connects and then waits for an answer that never comes.
    ASSERT_EQ(listen(listener, 8), 0);
    setenv("CUPS_SERVER", path.c_str(), 1);

    unsigned long returned = 0, total = 0, needed = 0;
    const SPLERR result = SplEnumQueue(nullptr, 6, nullptr, 0, &returned, &total, &needed, nullptr);
    close(listener);
    EXPECT_EQ(result, NERR_SpoolerNotLoaded);
    EXPECT_EQ(total, 0u);
}

} // namespace
