// The job-properties editor on a raw queue of a private scheduler: what it shows
// of the stored options, and what it gives back.

#include "platform/spooler/JobPropertiesDialog.h"
#include "platform/spooler/DriverDataOptions.h"
#include "tests/support/PrivateScheduler.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SocketPrinter.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string shown(const JobPropertiesDialog& dialog, const char* option)
{
    if (auto* box = dialog.findChild<QComboBox*>(option))
        return box->currentText().toStdString();
    if (auto* box = dialog.findChild<QSpinBox*>(option))
        return std::to_string(box->value());
    return "(no row)";
}

class JobPropertiesDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scheduler.isRunning());
        ASSERT_TRUE(scheduler.addQueue("Office", printer.port()));
    }
    PrivateScheduler scheduler;
    SocketPrinter printer;
};

TEST_F(JobPropertiesDialogTest, ShowsStoredValuesByTheirNamesAndNoChoiceThatIsNotInForce)
{
    // As the scheduler gives them: an enumeration by its number.
    const JobOptions stored{{"copies", "3"}, {"finishings", "3"}, {"job-sheets", "none,none"}};
    const JobPropertiesDialog dialog("Office", "", stored, nullptr);
    ASSERT_TRUE(dialog.isUsable());
    const std::pair<const char*, std::string> rows[] = {
        {"copies", "3"},
        {"finishings", "none"},
        {"job-sheets", "none,none"},
        // Neither stored nor defaulted by a raw queue: the queue decides.
        {"page-delivery", ""},
        // A collection offers the names of its members, not values.
        {"media-col", "(no row)"},
    };
    for (const auto& [option, text] : rows)
        EXPECT_EQ(shown(dialog, option), text) << option;
}

TEST_F(JobPropertiesDialogTest, GivesBackTheStoredOptionsUntouchedAndOnlyWhatTheUserChanged)
{
    const JobOptions stored{{"copies", "1"}, {"finishings", "3"}, {"printer-info", "Second floor"}};
    JobPropertiesDialog dialog("Office", "", stored, nullptr);
    ASSERT_TRUE(dialog.isUsable());
    EXPECT_EQ(dialog.editedOptions(), stored);

    auto* copies = dialog.findChild<QSpinBox*>("copies");
    auto* delivery = dialog.findChild<QComboBox*>("page-delivery");
    ASSERT_TRUE(copies && delivery);
    copies->setValue(4);
    delivery->setCurrentIndex(delivery->findText("reverse-order"));
    ASSERT_EQ(delivery->currentText(), "reverse-order");
    const JobOptions changed{{"copies", "4"},
                             {"finishings", "3"},
                             {"printer-info", "Second floor"},
                             {"page-delivery", "reverse-order"}};
    EXPECT_EQ(dialog.editedOptions(), changed);
}

TEST(JobPropertiesDialogWithoutScheduler, IsNotUsable)
{
    const ScratchFolder folder; // names a scheduler socket that nothing listens on
    const JobPropertiesDialog dialog("Office", "", JobOptions{}, nullptr);
    EXPECT_FALSE(dialog.isUsable());
}

} // namespace
