// The description of a queue that the list shows and a print job uses, made from
// records as the spooler gives them.

#include "print/PrinterInfo.h"
#include "print/PrinterRecord.h"
#include "tests/print/QueueRecordBuilder.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Points the spooler at no scheduler, so that a local queue's port query fails
// and no test reaches the machine's own.
class NoScheduler {
public:
    NoScheduler()
    {
        const char* before = std::getenv("CUPS_SERVER");
        had_ = before != nullptr;
        saved_ = before ? before : "";
        setenv("CUPS_SERVER", "/nonexistent/tovrin/cups.sock", 1);
    }
    ~NoScheduler()
    {
        if (had_)
            setenv("CUPS_SERVER", saved_.c_str(), 1);
        else
            unsetenv("CUPS_SERVER");
    }

private:
    bool had_;
    std::string saved_;
};

struct StatusCase {
    std::uint16_t type;
    std::uint16_t status;
    const char* text;
};

class PrinterStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(PrinterStatusTest, StatusTextJoinsDefaultAndStateWithoutSeparator)
{
    NoScheduler noScheduler;
    QueueRecordBuilder builder;
    builder.name("Office").printers("Office").driver("CUPS.Raw").type(GetParam().type).status(GetParam().status);
    const PrinterInfo info(builder.record());
    EXPECT_EQ(info.statusText, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrinterStatusTest,
                         testing::Values(StatusCase{0, 0, "Ready"}, StatusCase{0, PRQ3_PAUSED, "Paused"},
                                         StatusCase{0, PRQ3_PENDING, "Pending"},
                                         StatusCase{0, PRQ3_PAUSED | PRQ3_PENDING, "Paused"},
                                         StatusCase{PRQ3_TYPE_APPDEFAULT, 0, "Default;Ready"},
                                         StatusCase{PRQ3_TYPE_APPDEFAULT, PRQ3_PAUSED, "Default;Paused"},
                                         StatusCase{PRQ3_TYPE_APPDEFAULT, PRQ3_PENDING, "Default;Pending"}),
                         [](const testing::TestParamInfo<StatusCase>& info) {
                             // Named by the bits the record holds.
                             std::string bits = info.param.type ? "Default " : "";
                             bits += info.param.status & PRQ3_PAUSED ? "Paused " : "";
                             bits += info.param.status & PRQ3_PENDING ? "Pending " : "";
                             return caseName(bits.empty() ? "NoBits" : bits);
                         });

TEST(PrinterInfo, FirstPrinterAndDriverPartsAreCutInTheSpoolersBuffer)
{
    NoScheduler noScheduler;
    QueueRecordBuilder builder;
    builder.name("Office").printers("LaserOne,LaserTwo").driver("CUPS.Acme Laser 5.1").comment("Hall");
    const PrinterInfo info(builder.record());
    EXPECT_EQ(info.queueName, "Office");
    EXPECT_EQ(info.printerName, "LaserOne");
    EXPECT_EQ(info.driverName, "CUPS");
    EXPECT_EQ(info.deviceName, "Acme Laser 5.1");
    EXPECT_EQ(info.comment, "Hall");
    EXPECT_EQ(builder.printersNow(), "LaserOne");
    EXPECT_EQ(builder.driverNow(), "CUPS");
}

TEST(PrinterInfo, DriverNameWithoutDotGivesNoDeviceName)
{
    NoScheduler noScheduler;
    QueueRecordBuilder builder;
    builder.name("Office").printers("Office").driver("RAWDRIVER");
    PrinterRecord record(builder.record());
    EXPECT_EQ(record.printerInfo.driverName, "RAWDRIVER");
    EXPECT_EQ(record.printerInfo.deviceName, "");
    EXPECT_EQ(record.typeColumn, "");
}

struct RemoteCase {
    const char* computer;
    const char* queue;
    const char* where;
};

class RemoteQueueTest : public testing::TestWithParam<RemoteCase> {};

TEST_P(RemoteQueueTest, RemoteQueueShowsItsComputerAndTheRemoteIcon)
{
    NoScheduler noScheduler;
    QueueRecordBuilder builder;
    builder.name("Far")
        .printers("Far")
        .driver("CUPS.Model")
        .remoteComputer(GetParam().computer)
        .remoteQueue(GetParam().queue);
    PrinterRecord record(builder.record());
    EXPECT_EQ(record.printerInfo.isRemote, 1u);
    EXPECT_EQ(record.whereColumn, GetParam().where);
    EXPECT_EQ(record.icon(), 11009u);
    EXPECT_EQ(record.iconText(), "Far");
}

INSTANTIATE_TEST_SUITE_P(Records, RemoteQueueTest,
                         testing::Values(RemoteCase{"printhost", "", "printhost"},
                                         RemoteCase{"printhost", "lp0", "printhost"}, RemoteCase{"", "lp0", ""}),
                         [](const testing::TestParamInfo<RemoteCase>& info) {
                             return caseName(std::string(info.param.computer) + "_" + info.param.queue);
                         });

TEST(PrinterInfo, LocalQueueWhosePortCannotBeAskedHasAnEmptyWhere)
{
    NoScheduler noScheduler;
    QueueRecordBuilder builder;
    builder.name("Near").printers("Near").driver("CUPS.Model");
    PrinterRecord record(builder.record());
    EXPECT_EQ(record.printerInfo.isRemote, 0u);
    EXPECT_EQ(record.whereColumn, "");
    EXPECT_EQ(record.icon(), 11008u);
}

TEST(PrinterInfo, EveryCopyOwnsABlockOfItsOwnWithTheSameBytes)
{
    NoScheduler noScheduler;
    QueueRecordBuilder builder;
    builder.name("Office").printers("Office").driver("CUPS.Model").options({{"copies", "2"}, {"sides", "one-sided"}});
    const PRQINFO6& record = builder.record();
    const PrinterInfo info(record);
    ASSERT_NE(info.jobProperties, nullptr);
    EXPECT_NE(info.jobProperties, record.pDriverData);
    ASSERT_EQ(info.jobProperties->cb, record.pDriverData->cb);
    EXPECT_EQ(std::memcmp(info.jobProperties, record.pDriverData, static_cast<std::size_t>(record.pDriverData->cb)), 0);

    PrinterInfo copy(info);
    ASSERT_NE(copy.jobProperties, nullptr);
    EXPECT_NE(copy.jobProperties, info.jobProperties);
    // A change to the copy's block leaves the original as it was.
    JobOptions changed = DriverDataOptions::read(copy.jobProperties);
    DriverDataOptions::set(changed, "copies", "7");
    ASSERT_TRUE(DriverDataOptions::rewrite(copy.jobProperties, changed));
    EXPECT_EQ(*DriverDataOptions::find(DriverDataOptions::read(info.jobProperties), "copies"), "2");
    EXPECT_EQ(copy.queueName, "Office");
    EXPECT_EQ(copy.statusText, "Ready");
    EXPECT_EQ(copy.deviceName, "Model");
}

} // namespace
