/*
 * Runs print jobs through the SplQm calls against a private CUPS scheduler whose queue Office
 * sends to a SocketPrinter. The usual path is driverData for the option block, open for a handle,
 * then SplQmStartDoc, SplQmWrite and SplQmClose, after which the test waits for the bytes at the
 * printer. Other tests abort the job or expect a call to be refused. A handle of 0 means that the
 * open failed.
 */
#include "platform/spooler/DriverDataOptions.h"
#include "platform/spooler/Spooler.h"
#include "tests/support/PrivateScheduler.h"
#include "tests/support/SocketPrinter.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <string>
#include <vector>

namespace {

class SpoolerJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running without a scheduler or queue.
        ASSERT_TRUE(scheduler.isRunning());
        ASSERT_TRUE(scheduler.addQueue("Office", printer.port()));
    }

    // A driver-data block as the enumeration gives it, with options of the test's.
    std::vector<unsigned char> driverData(const JobOptions& options)
    {
        std::vector<unsigned char> block(DriverDataOptions::blockSize(options));
        DriverDataOptions::writeBlock(reinterpret_cast<DRIVDATA*>(block.data()), block.size(), "Office", options);
        return block;
    }

    HSPL open(const char* queue, std::vector<unsigned char>& block, const char* dataType = rawDataType)
    {
        // The array has nine slots, but the count of 7 passed below covers it only up to the third
        // empty string, not the two nulls.
        PSZ data[9] = {const_cast<PSZ>(queue),
                       const_cast<PSZ>("CUPS"),
                       reinterpret_cast<PSZ>(block.data()),
                       const_cast<PSZ>(dataType),
                       const_cast<PSZ>(""),
                       const_cast<PSZ>(""),
                       const_cast<PSZ>(""),
                       nullptr,
                       nullptr};
        return SplQmOpen("*", 7, data);
    }

    // The titles of the queue's jobs, as the scheduler keeps them.
    std::vector<std::string> jobTitles(const char* queue)
    {
        // Null makes libcups go back to its default server instead of a name set before; each test
        // here has a scheduler of its own.
        cupsSetServer(nullptr);
        cups_job_t* jobs = nullptr;
        // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones. On
        // failure the count is -1 and no title is added.
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
        std::vector<std::string> titles;
        for (int index = 0; index < count; ++index)
            titles.emplace_back(jobs[index].title);
        // This frees the title strings too, which is why they were copied into titles first.
        cupsFreeJobs(count, jobs);
        return titles;
    }

    PrivateScheduler scheduler;
    SocketPrinter printer;
};

TEST_F(SpoolerJobTest, RawDocumentReachesThePrinterByteForByte)
{
    std::vector<unsigned char> block = driverData({});
    // The closing zero byte is part of the document: text.size() counts it and the printer must
    // receive it.
    const std::string text = std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\a]\r\nx=1\r\n\r\n") + '\0';
    const HSPL spool = open("Office", block);
    ASSERT_NE(spool, 0u);
    ASSERT_TRUE(SplQmStartDoc(spool, "HKEY_USERS\\a"));
    ASSERT_TRUE(SplQmWrite(spool, static_cast<long>(text.size()), text.data()));
    ASSERT_TRUE(SplQmClose(spool));

    const std::vector<std::string> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], text);
    EXPECT_EQ(jobTitles("Office"), std::vector<std::string>{"HKEY_USERS\\a"});
}

TEST_F(SpoolerJobTest, OptionsOfTheDriverDataGoWithTheJob)
{
    std::vector<unsigned char> block = driverData({{"copies", "2"}});
    const HSPL spool = open("Office", block);
    ASSERT_NE(spool, 0u);
    ASSERT_TRUE(SplQmStartDoc(spool, "two"));
    ASSERT_TRUE(SplQmWrite(spool, 4, "abc"));
    ASSERT_TRUE(SplQmClose(spool));
    const std::vector<std::string> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    // Two copies of the four bytes written, abc and its zero. The length of 8 keeps std::string
    // from stopping at the first zero.
    EXPECT_EQ(jobs[0], std::string("abc\0abc\0", 8));
}

TEST_F(SpoolerJobTest, QueueThatTakesNoJobsRefusesTheDocumentAndKeepsNoJob)
{
    ASSERT_TRUE(scheduler.rejectJobs("Office"));
    std::vector<unsigned char> block = driverData({});
    const HSPL spool = open("Office", block);
    ASSERT_NE(spool, 0u);
    // The queue's refusal shows here and not in the open. With no document started the write fails
    // too, yet the abort of the handle has to succeed.
    EXPECT_FALSE(SplQmStartDoc(spool, "refused"));
    EXPECT_FALSE(SplQmWrite(spool, 4, "abc"));
    EXPECT_TRUE(SplQmAbort(spool));
    EXPECT_TRUE(jobTitles("Office").empty());
}

TEST_F(SpoolerJobTest, AbortCancelsAStartedJob)
{
    std::vector<unsigned char> block = driverData({});
    const HSPL spool = open("Office", block);
    ASSERT_NE(spool, 0u);
    ASSERT_TRUE(SplQmStartDoc(spool, "half"));
    ASSERT_TRUE(SplQmWrite(spool, 4, "abc"));
    EXPECT_TRUE(SplQmAbort(spool));
    EXPECT_TRUE(scheduler.jobs("Office", "not-completed").empty());
    // A handle is gone once aborted.
    EXPECT_FALSE(SplQmClose(spool));
}

TEST_F(SpoolerJobTest, UnknownQueueOrDataTypeOpensNothing)
{
    std::vector<unsigned char> block = driverData({});
    EXPECT_EQ(open("Nowhere", block), 0u);
    EXPECT_EQ(open("Office", block, "QV_Q_STD"), 0u);
}

} // namespace
