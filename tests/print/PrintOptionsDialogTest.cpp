// The Print Options dialog as a user meets it: opened with Print, filled from the
// key tree's selection and the scheduler's queues, and what Ok then prints.

#include "tests/print/PrintFixture.h"

#include "platform/corvane/windows/WindowLink.h"
#include "print/PrintOptionsDialog.h"
#include "tests/print/ModalScript.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTree.h"
#include "ui/window/MainWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr unsigned long printCommand = 2005;

// What the dialog showed when it opened.
struct Shown {
    bool allBranches = false;
    bool selected = false;
    std::string path;
    int printers = -1;
    std::string currentPrinter;
    std::string okText;
    bool okHasFocus = false;
    // Every column of the printer list lies within it, with nothing to scroll to,
    // and is wide enough for its texts.
    bool everyColumnShown = false;
    bool everyTextWhole = false;
};

template <class Widget>
Widget* childWithId(QWidget* dialog, unsigned long id)
{
    IWindow* frame = WindowLink::windowOf(dialog);
    return frame ? qobject_cast<Widget*>(windowWithId(*frame, id)) : nullptr;
}

Shown look(QWidget* dialog)
{
    Shown shown;
    if (auto* radio = childWithId<QRadioButton>(dialog, 104))
        shown.allBranches = radio->isChecked();
    if (auto* radio = childWithId<QRadioButton>(dialog, 105))
        shown.selected = radio->isChecked();
    if (auto* entry = childWithId<QLineEdit>(dialog, 106))
        shown.path = entry->text().toStdString();
    if (auto* list = childWithId<QTreeView>(dialog, 102)) {
        shown.printers = list->model()->rowCount();
        const QModelIndex current = list->currentIndex();
        if (current.isValid())
            shown.currentPrinter = current.siblingAtColumn(1).data().toString().toStdString();
        shown.everyColumnShown = list->header()->length() <= list->viewport()->width();
        const QFontMetrics metrics(list->font());
        shown.everyTextWhole = true;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            for (int column = 1; column < list->model()->columnCount(); ++column)
                shown.everyTextWhole = shown.everyTextWhole &&
                                       metrics.horizontalAdvance(list->model()->index(row, column).data().toString()) <
                                           list->header()->sectionSize(column);
    }
    if (QAbstractButton* ok = buttonIn(dialog, "Ok")) {
        shown.okText = ok->text().toStdString();
        shown.okHasFocus = dialog->focusWidget() == ok;
    }
    return shown;
}

void typePath(QWidget* dialog, const QString& path)
{
    QLineEdit* entry = childWithId<QLineEdit>(dialog, 106);
    ASSERT_NE(entry, nullptr);
    entry->selectAll();
    QTest::keyClicks(entry, path);
}

void choose(QWidget* dialog, unsigned long radioId)
{
    QRadioButton* radio = childWithId<QRadioButton>(dialog, radioId);
    ASSERT_NE(radio, nullptr);
    radio->click();
}

// Reads a message box's text into text and answers it.
std::function<void(QWidget*)> readBox(std::string& text)
{
    return [&text](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            text = message->text().toStdString();
        clickLater(box, "OK");
    };
}

QWidget* helpWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "helpWindow" && top->isVisible())
            return top;
    return nullptr;
}

// The heading of the panel the help window shows; empty when it is not shown.
std::string shownHelpPanel()
{
    QWidget* help = helpWindow();
    auto* browser = help ? help->findChild<QTextBrowser*>() : nullptr;
    return browser ? browser->toPlainText().section(QLatin1Char('\n'), 0, 0).toStdString() : std::string();
}

// Closes the help window and gives the keys back to window, as a user's click does.
void closeHelp(QWidget* window)
{
    if (QWidget* help = helpWindow())
        help->hide();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void awaitScript(const ModalScript& script)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.done(); }, 60000));
    processQueuedEvents();
}

class PrintOptionsDialogTest : public PrintFixture {
protected:
    // Selects the tree record of a display path, as a click on it would.
    void selectKey(MainWindow& window, const char* displayPath)
    {
        KeyRecord* record = window.keyTree.findRecordByPath(displayPath);
        ASSERT_NE(record, nullptr) << displayPath;
        window.keyTree.setSelected(record);
    }
};

TEST_F(PrintOptionsDialogTest, WithNoKeySelectedAllStandardBranchesIsChosenAndTheDefaultQueueIsCurrent)
{
    ASSERT_TRUE(scheduler.addQueue("Annex", printer.port()));
    MainWindow window(1000);
    window.keyTree.setSelected(window.keyTree.selectedKey(), false);
    Shown shown;
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) {
        shown = look(dialog);
        clickLater(dialog, "Cancel");
    });
    chooseMenuItem(window, printCommand);
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(shown.allBranches);
    EXPECT_FALSE(shown.selected);
    EXPECT_EQ(shown.path, "");
    EXPECT_EQ(shown.printers, 2);
    EXPECT_EQ(shown.currentPrinter, "Office");
    EXPECT_TRUE(shown.everyColumnShown);
    EXPECT_TRUE(shown.everyTextWhole);
    EXPECT_EQ(shown.okText, "&Ok");
    EXPECT_TRUE(shown.okHasFocus);
    EXPECT_TRUE(jobTitles("Office").empty());
}

TEST_F(PrintOptionsDialogTest, SelectedKeyIsOfferedByItsDisplayPathAndPrintedOnOk)
{
    writeKey("HKEY_USERS\\Printed", {{"Shade", "teal"}});
    MainWindow window(1000);
    selectKey(window, "My Computer\\HKEY_USERS\\Printed");
    Shown shown;
    std::string notice;
    ModalScript script;
    script
        .in("Print Options",
            [&](QWidget* dialog) {
                shown = look(dialog);
                clickLater(dialog, "Ok");
            })
        .in("Print notification", readBox(notice));
    chooseMenuItem(window, printCommand);
    awaitScript(script);
    EXPECT_TRUE(shown.selected);
    EXPECT_FALSE(shown.allBranches);
    EXPECT_EQ(shown.path, "My Computer\\HKEY_USERS\\Printed");
    EXPECT_EQ(notice, "HKEY_USERS\\Printed has been spooled successfully.");
    EXPECT_EQ(printer.waitForJobs(1),
              std::vector<std::string>{std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\Printed]\r\nShade=teal\r\n\r\n") +
                                       '\0'});
}

TEST_F(PrintOptionsDialogTest, PathThatNamesNoKeyIsRefusedAndTheDialogStaysOpen)
{
    MainWindow window(1000);
    QString boxText, boxTitle;
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    bool stillOpen = false;
    ModalScript script;
    script
        .in("Print Options",
            [&](QWidget* dialog) {
                choose(dialog, 105);
                typePath(dialog, "My Computer\\HKEY_USERS\\Nowhere");
                clickLater(dialog, "Ok");
            })
        .in("Print Options",
            [&](QWidget* box) {
                // The box carries the dialog's title; the dialog is its owner.
                auto* message = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(message, nullptr);
                boxText = message->text();
                boxTitle = message->windowTitle();
                boxIcon = message->icon();
                clickLater(box, "OK");
            })
        .in("Print Options", [&](QWidget* dialog) {
            stillOpen = dialog->isVisible() && look(dialog).path == "My Computer\\HKEY_USERS\\Nowhere";
            clickLater(dialog, "Cancel");
        });
    chooseMenuItem(window, printCommand);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(boxTitle.toStdString(), "Print Options");
    EXPECT_EQ(boxText.toStdString(), "\"My Computer\\HKEY_USERS\\Nowhere\" is not a valid branch pathname.");
    EXPECT_EQ(boxIcon, QMessageBox::Critical);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(jobTitles("Office").empty());
}

TEST_F(PrintOptionsDialogTest, AllStandardBranchesPrintsThemAsOneJobNamedAfterTheLastRoot)
{
    writeKey("HKEY_USERS\\ann", {{"Wall", "green"}});
    const std::string expected = standardBranchesPrintForm();
    MainWindow window(1000);
    selectKey(window, "My Computer\\HKEY_USERS\\ann");
    std::string notice;
    ModalScript script;
    script
        .in("Print Options",
            [&](QWidget* dialog) {
                choose(dialog, 104);
                clickLater(dialog, "Ok");
            })
        .in("Print notification", readBox(notice));
    chooseMenuItem(window, printCommand);
    awaitScript(script);
    EXPECT_EQ(notice, "HKEY_USERS has been spooled successfully.");
    EXPECT_EQ(printer.waitForJobs(1), std::vector<std::string>{expected});
    EXPECT_EQ(jobTitles("Office"), std::vector<std::string>{"HKEY_USERS"});
}

TEST_F(PrintOptionsDialogTest, ChangedJobPropertiesGoWithTheJobAndReopeningStartsFromTheQueuesOwn)
{
    writeKey("HKEY_USERS\\Twice");
    MainWindow window(1000);
    selectKey(window, "My Computer\\HKEY_USERS\\Twice");
    int shownCopies = -1;
    std::string notice;
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) { clickLater(dialog, "Job Properties"); })
        .in("Office - Job Properties",
            [&](QWidget* properties) {
                auto* copies = properties->findChild<QSpinBox*>("copies");
                ASSERT_NE(copies, nullptr);
                shownCopies = copies->value();
                copies->setValue(2);
                clickLater(properties, "OK");
            })
        .in("Print Options", [&](QWidget* dialog) { clickLater(dialog, "Ok"); })
        .in("Print notification", readBox(notice));
    chooseMenuItem(window, printCommand);
    awaitScript(script);
    const std::string once = std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\Twice]\r\n\r\n") + '\0';
    EXPECT_EQ(shownCopies, 1);
    EXPECT_EQ(printer.waitForJobs(1), std::vector<std::string>{once + once});

    ModalScript again;
    again.in("Print Options", [&](QWidget* dialog) { clickLater(dialog, "Ok"); })
        .in("Print notification", readBox(notice));
    chooseMenuItem(window, printCommand);
    awaitScript(again);
    EXPECT_EQ(printer.waitForJobs(2), (std::vector<std::string>{once + once, once}));
}

TEST_F(PrintOptionsDialogTest, CancelledJobPropertiesChangeNothing)
{
    writeKey("HKEY_USERS\\Once");
    MainWindow window(1000);
    selectKey(window, "My Computer\\HKEY_USERS\\Once");
    std::string notice;
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) { clickLater(dialog, "Job Properties"); })
        .in("Office - Job Properties",
            [&](QWidget* properties) {
                if (auto* copies = properties->findChild<QSpinBox*>("copies"))
                    copies->setValue(3);
                clickLater(properties, "Cancel");
            })
        .in("Print Options", [&](QWidget* dialog) { clickLater(dialog, "Ok"); })
        .in("Print notification", readBox(notice));
    chooseMenuItem(window, printCommand);
    awaitScript(script);
    EXPECT_EQ(printer.waitForJobs(1),
              std::vector<std::string>{std::string("REGEDIT4\r\n\r\n[HKEY_USERS\\Once]\r\n\r\n") + '\0'});
}

TEST_F(PrintOptionsDialogTest, HelpAndF1ShowThePrintingPanel)
{
    MainWindow window(1000);
    std::vector<std::string> shown;
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(childWithId<QLineEdit>(dialog, 106), Qt::Key_F1);
        shown.push_back(shownHelpPanel());
        closeHelp(dialog);
        QAbstractButton* help = buttonIn(dialog, "Help");
        ASSERT_NE(help, nullptr);
        help->click();
        shown.push_back(shownHelpPanel());
        closeHelp(dialog);
        clickLater(dialog, "Cancel");
    });
    chooseMenuItem(window, printCommand);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(shown, (std::vector<std::string>{"Printing", "Printing"}));
}

TEST_F(PrintOptionsDialogTest, ClosingTheFrameEndsTheDialogAndPrintsNothing)
{
    writeKey("HKEY_USERS\\Closed");
    MainWindow window(1000);
    selectKey(window, "My Computer\\HKEY_USERS\\Closed");
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) {
        // As the title bar's close button does.
        QMetaObject::invokeMethod(dialog, &QWidget::close, Qt::QueuedConnection);
    });
    ModalAnswerer answerer("OK");
    chooseMenuItem(window, printCommand);
    ASSERT_TRUE(script.done());
    processQueuedEvents();
    EXPECT_EQ(answerer.answered(), 0);
    EXPECT_TRUE(jobTitles("Office").empty());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.widget()));
}

TEST_F(PrintOptionsDialogTest, EscapeEndsTheDialogAndPrintsNothing)
{
    writeKey("HKEY_USERS\\Escaped");
    MainWindow window(1000);
    selectKey(window, "My Computer\\HKEY_USERS\\Escaped");
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) {
        QMetaObject::invokeMethod(
            dialog,
            [dialog] {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused && focused->window() == dialog ? focused : dialog, Qt::Key_Escape);
            },
            Qt::QueuedConnection);
    });
    ModalAnswerer answerer("OK");
    chooseMenuItem(window, printCommand);
    ASSERT_TRUE(script.done());
    processQueuedEvents();
    EXPECT_EQ(answerer.answered(), 0);
    EXPECT_TRUE(jobTitles("Office").empty());
}

TEST_F(PrintOptionsDialogTest, WithoutAnyQueueOkClosesTheDialogAndPrintsNothing)
{
    ASSERT_TRUE(scheduler.removeQueue("Office"));
    MainWindow window(1000);
    Shown shown;
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) {
        shown = look(dialog);
        clickLater(dialog, "Job Properties");
        clickLater(dialog, "Ok");
    });
    ModalAnswerer answerer("OK");
    chooseMenuItem(window, printCommand);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(shown.printers, 0);
    processQueuedEvents();
    EXPECT_EQ(answerer.answered(), 0);
    EXPECT_TRUE(printer.jobs().empty());
}

TEST_F(PrintOptionsDialogTest, WithoutASchedulerTheDialogOpensEmptyAndOkClosesIt)
{
    const char* before = std::getenv("CUPS_SERVER");
    const std::string saved = before ? before : "";
    setenv("CUPS_SERVER", "/nonexistent/tovrin/cups.sock", 1);
    MainWindow window(1000);
    Shown shown;
    ModalScript script;
    script.in("Print Options", [&](QWidget* dialog) {
        shown = look(dialog);
        clickLater(dialog, "Ok");
    });
    ModalAnswerer answerer("OK");
    chooseMenuItem(window, printCommand);
    processQueuedEvents();
    setenv("CUPS_SERVER", saved.c_str(), 1);
    ASSERT_TRUE(script.done());
    EXPECT_EQ(shown.printers, 0);
    EXPECT_EQ(answerer.answered(), 0);
}

} // namespace
