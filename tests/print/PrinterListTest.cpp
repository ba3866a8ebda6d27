// The printer list as its user sees it, over a private scheduler's queues.

#include "print/PrinterContainer.h"
#include "print/PrinterRecord.h"
#include "tests/support/PrivateScheduler.h"
#include "tests/support/SocketPrinter.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// The cast gives null for a widget that is not a QTreeView, and the callers here use the result
// unchecked, so the list must go on being shown in a tree view.
QTreeView* viewOf(const PrinterContainer& list)
{
    return qobject_cast<QTreeView*>(list.widget());
}

// The texts of every row, name to comments (the icon column has none).
std::vector<Row> shownRows(const PrinterContainer& list)
{
    const QAbstractItemModel* model = viewOf(list)->model();
    std::vector<Row> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        Row texts;
        for (int column = 1; column < model->columnCount(); ++column)
            texts.push_back(model->index(row, column).data().toString().toStdString());
        rows.push_back(texts);
    }
    return rows;
}

std::vector<std::string> selectedNames(const PrinterContainer& list)
{
    std::vector<std::string> names;
    // Qt's selectedRows counts a row only when all of it is selected, and returns its index in
    // column 1, which holds the name.
    for (const QModelIndex& index : viewOf(list)->selectionModel()->selectedRows(1))
        names.push_back(index.data().toString().toStdString());
    return names;
}

class PrinterListTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no list is built
    // over a scheduler that did not start.
    void SetUp() override { ASSERT_TRUE(scheduler.isRunning()); }
    // The port is the one the queues are added with, so the expected text follows whatever port
    // the printer got.
    std::string where() const { return "socket://127.0.0.1:" + std::to_string(printer.port()); }
    PrivateScheduler scheduler;
    SocketPrinter printer;
};

TEST_F(PrinterListTest, ShowsEveryQueueWithStatusModelPortAndCommentAndSelectsTheDefault)
{
    ASSERT_TRUE(scheduler.addQueue("Annex", printer.port(), {"-D", "Back room"}));
    ASSERT_TRUE(scheduler.addQueue("Hall", printer.port(), {"-D", "By the door"}));
    ASSERT_TRUE(scheduler.addQueue("Mended", printer.port()));
    // Added last but expected second, which shows that rows are ordered by name and not by
    // creation.
    ASSERT_TRUE(scheduler.addQueue("Full", printer.port()));
    ASSERT_TRUE(scheduler.setDefault("Hall"));
    ASSERT_TRUE(scheduler.stopQueue("Mended"));
    ASSERT_TRUE(scheduler.rejectJobs("Full"));

    // All queue states are set before this point, because the rows are read straight after
    // construction with no refresh in between.
    PrinterContainer list(102, nullptr, nullptr);
    const QAbstractItemModel* model = viewOf(list)->model();
    ASSERT_EQ(model->columnCount(), 6);
    std::vector<std::string> headings;
    for (int column = 0; column < 6; ++column)
        headings.push_back(model->headerData(column, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ(headings, (std::vector<std::string>{"", "Name", "Status", "Type", "Where", "Comments"}));

    const std::string raw = "Local Raw Printer";
    // A queue made without a description gets its name as one from the scheduler.
    EXPECT_EQ(shownRows(list), (std::vector<Row>{
                                   {"Annex", "Ready", raw, where(), "Back room"},
                                   {"Full", "Pending", raw, where(), "Full"},
                                   {"Hall", "Default;Ready", raw, where(), "By the door"},
                                   {"Mended", "Paused", raw, where(), "Mended"},
                               }));
    EXPECT_EQ(selectedNames(list), std::vector<std::string>{"Hall"});
    // The fatal check stops the test before the next line uses the pointer.
    ASSERT_NE(list.selectedObject(), nullptr);
    EXPECT_EQ(list.selectedObject()->icon(), 11008u);
    EXPECT_FALSE(viewOf(list)->isHeaderHidden());
}

TEST_F(PrinterListTest, DefaultQueueThatIsStoppedShowsBothWithoutSeparator)
{
    ASSERT_TRUE(scheduler.addQueue("Only", printer.port()));
    ASSERT_TRUE(scheduler.setDefault("Only"));
    ASSERT_TRUE(scheduler.stopQueue("Only"));
    PrinterContainer list(102, nullptr, nullptr);
    ASSERT_EQ(shownRows(list).size(), 1u);
    // shownRows leaves out column 0, so index 1 is the status, which is column 2 of the model. The
    // text "Default;" already ends in a semicolon and "Paused" follows it directly.
    EXPECT_EQ(shownRows(list)[0][1], "Default;Paused");
}

TEST_F(PrinterListTest, NoDefaultQueueSelectsNothing)
{
    ASSERT_TRUE(scheduler.addQueue("Annex", printer.port()));
    ASSERT_TRUE(scheduler.addQueue("Hall", printer.port()));
    PrinterContainer list(102, nullptr, nullptr);
    EXPECT_EQ(shownRows(list).size(), 2u);
    EXPECT_TRUE(selectedNames(list).empty());
    EXPECT_EQ(list.selectedObject(), nullptr);
}

TEST_F(PrinterListTest, SchedulerWithoutQueuesGivesAnEmptyList)
{
    PrinterContainer list(102, nullptr, nullptr);
    EXPECT_TRUE(shownRows(list).empty());
    EXPECT_EQ(list.objectCount(), 0u);
}

TEST(PrinterListWithoutScheduler, ListIsEmpty)
{
    // The text is copied because a later setenv may invalidate the pointer getenv returned;
    // afterwards the pointer serves only to tell an unset variable from a set one.
    const char* before = std::getenv("CUPS_SERVER");
    const std::string saved = before ? before : "";
    // The CUPS library reads a value that starts with a slash as a domain socket path, and with no
    // socket there the connection fails.
    setenv("CUPS_SERVER", "/nonexistent/tovrin/cups.sock", 1);
    PrinterContainer list(102, nullptr, nullptr);
    // The count is taken while the variable still names the missing socket, but compared only
    // after the environment is restored for later tests.
    const unsigned long count = list.objectCount();
    if (before)
        setenv("CUPS_SERVER", saved.c_str(), 1);
    else
        unsetenv("CUPS_SERVER");
    EXPECT_EQ(count, 0u);
}

} // namespace
