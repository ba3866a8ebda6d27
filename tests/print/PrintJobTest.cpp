// What a print job puts on the printer and what the main window then tells.

#include "tests/print/PrintFixture.h"

#include "platform/corvane/core/IReference.h"
#include "platform/corvane/core/IThread.h"
#include "platform/spooler/DriverDataOptions.h"
#include "print/PrintJob.h"
#include "store/KeyHandle.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/window/MainWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void start(PrintJob* job)
{
    IThread thread(IReference<IThreadFn>(job), false);
}

PrintJob* branchJob(MainWindow& window, const PrinterInfo& printer, const std::string& subKey)
{
    return new PrintJob(window, printer, IString("HKEY_USERS\\" + subKey), keyHandleForRoot(RootUsers),
                        IString(subKey));
}

class PrintJobTest : public PrintFixture {};

TEST_F(PrintJobTest, BranchReachesThePrinterInPrintFormWithItsFinalNul)
{
    writeKey("HKEY_USERS\\Print\\Branch", {{"Colour", "blue"}, {"", "plain"}});
    writeKey("HKEY_USERS\\Print\\Branch\\Leaf");
    const std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    ASSERT_TRUE(office);
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    start(branchJob(window, *office, "Print\\Branch"));
    awaitBoxes(answerer, 1);

    EXPECT_EQ(answerer.titles().at(0), "Print notification");
    EXPECT_EQ(answerer.texts().at(0), "HKEY_USERS\\Print\\Branch has been spooled successfully.");
    const std::vector<std::string> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], std::string("REGEDIT4\r\n\r\n"
                                   "[HKEY_USERS\\Print\\Branch]\r\n"
                                   "Colour=blue\r\n"
                                   "@=plain\r\n"
                                   "\r\n"
                                   "[HKEY_USERS\\Print\\Branch\\Leaf]\r\n"
                                   "\r\n") +
                           '\0');
    EXPECT_EQ(jobTitles("Office"), std::vector<std::string>{"HKEY_USERS\\Print\\Branch"});
}

TEST_F(PrintJobTest, ClosingTheWindowWaitsForARunningPrintJob)
{
    writeKey("HKEY_USERS\\Print\\Late", {{"Colour", "red"}});
    const std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    ASSERT_TRUE(office);
    {
        MainWindow window(1000);
        start(branchJob(window, *office, "Print\\Late"));
    }
    // The job was on the queue before the window it reports to was gone.
    EXPECT_EQ(jobTitles("Office"), std::vector<std::string>{"HKEY_USERS\\Print\\Late"});
}

TEST_F(PrintJobTest, EmptyBranchPrintsHeaderKeyLineAndNul)
{
    writeKey("HKEY_USERS\\Bare");
    const std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    ASSERT_TRUE(office);
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    start(branchJob(window, *office, "Bare"));
    awaitBoxes(answerer, 1);
    const std::vector<std::string> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\Bare]\r\n\r\n") + '\0');
}

TEST_F(PrintJobTest, StandardBranchesPrintAsTheExportsPrintFormNamedAfterTheLastRoot)
{
    writeKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor", {{"Version", "2"}});
    writeKey("HKEY_USERS\\ann\\Desk", {{"Wall", "green"}});
    const std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    ASSERT_TRUE(office);
    const std::string expected = standardBranchesPrintForm();
    ASSERT_NE(expected.find("[HKEY_USERS\\ann\\Desk]\r\nWall=green\r\n"), std::string::npos);
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    start(new PrintJob(window, *office));
    awaitBoxes(answerer, 1);

    EXPECT_EQ(answerer.texts().at(0), "HKEY_USERS has been spooled successfully.");
    const std::vector<std::string> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], expected);
    EXPECT_EQ(jobTitles("Office"), std::vector<std::string>{"HKEY_USERS"});
}

TEST_F(PrintJobTest, BranchThatNoLongerOpensFailsAndSpoolsNothing)
{
    writeKey("HKEY_USERS\\Print\\Gone");
    const std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    ASSERT_TRUE(office);
    deleteKey("HKEY_USERS\\Print", "Gone");
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    start(branchJob(window, *office, "Print\\Gone"));
    awaitBoxes(answerer, 1);
    EXPECT_EQ(answerer.texts().at(0), "An error occured while printingHKEY_USERS\\Print\\Gone");
    EXPECT_TRUE(jobTitles("Office").empty());
}

TEST_F(PrintJobTest, QueueThatRefusesTheJobFailsAndKeepsNoJob)
{
    writeKey("HKEY_USERS\\Kept");
    const std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    ASSERT_TRUE(office);
    ASSERT_TRUE(scheduler.rejectJobs("Office"));
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    start(branchJob(window, *office, "Kept"));
    awaitBoxes(answerer, 1);
    EXPECT_EQ(answerer.titles().at(0), "Print notification");
    EXPECT_EQ(answerer.texts().at(0), "An error occured while printingHKEY_USERS\\Kept");
    EXPECT_TRUE(jobTitles("Office").empty());
}

TEST_F(PrintJobTest, QueueThatIsGoneFails)
{
    writeKey("HKEY_USERS\\Kept");
    ASSERT_TRUE(scheduler.addQueue("Brief", printer.port()));
    const std::unique_ptr<PrinterInfo> brief = printerInfo("Brief");
    ASSERT_TRUE(brief);
    ASSERT_TRUE(scheduler.removeQueue("Brief"));
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    start(branchJob(window, *brief, "Kept"));
    awaitBoxes(answerer, 1);
    EXPECT_EQ(answerer.texts().at(0), "An error occured while printingHKEY_USERS\\Kept");
}

TEST_F(PrintJobTest, JobPropertiesOfTheDescriptionGoWithTheJob)
{
    writeKey("HKEY_USERS\\Twice");
    std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    ASSERT_TRUE(office);
    JobOptions options = DriverDataOptions::read(office->jobProperties);
    DriverDataOptions::set(options, "copies", "2");
    ASSERT_TRUE(DriverDataOptions::rewrite(office->jobProperties, options));
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    start(branchJob(window, *office, "Twice"));
    awaitBoxes(answerer, 1);
    const std::string once = std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\Twice]\r\n\r\n") + '\0';
    const std::vector<std::string> jobs = printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0], once + once);
}

TEST_F(PrintJobTest, TwoJobsStartedTogetherEachPrintTheirOwnBranchOnTheirOwnQueue)
{
    SocketPrinter second;
    ASSERT_TRUE(scheduler.addQueue("Annex", second.port()));
    writeKey("HKEY_USERS\\First", {{"n", "1"}});
    writeKey("HKEY_USERS\\Second", {{"n", "2"}});
    std::unique_ptr<PrinterInfo> office = printerInfo("Office");
    std::unique_ptr<PrinterInfo> annex = printerInfo("Annex");
    ASSERT_TRUE(office && annex);
    JobOptions options = DriverDataOptions::read(annex->jobProperties);
    DriverDataOptions::set(options, "copies", "2");
    ASSERT_TRUE(DriverDataOptions::rewrite(annex->jobProperties, options));
    MainWindow window(1000);
    ModalAnswerer answerer("OK", 2);
    start(branchJob(window, *office, "First"));
    start(branchJob(window, *annex, "Second"));
    // The descriptions the jobs copied are theirs: changing these now changes nothing.
    office.reset();
    annex.reset();
    awaitBoxes(answerer, 2);

    const std::string firstText = std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\First]\r\nn=1\r\n\r\n") + '\0';
    const std::string secondText = std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\Second]\r\nn=2\r\n\r\n") + '\0';
    EXPECT_EQ(printer.waitForJobs(1), std::vector<std::string>{firstText});
    EXPECT_EQ(second.waitForJobs(1), std::vector<std::string>{secondText + secondText});
}

} // namespace
