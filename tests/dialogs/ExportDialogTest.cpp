// Export from the window as a user meets it: File > Export Registry File proposes
// the range from the key tree's selection, refuses a range that names no key,
// writes what the command line writes, reports the outcome in a box and remembers
// the folder for the next export or import.

#include "tests/dialogs/FileCommandFixture.h"

#include "resources/ResourceIds.h"
#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/window/MainWindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// How the export dialog opened.
struct RangeSeen {
    bool allStandardBranches = false;
    bool selectedBranch = false;
    QString entry;
    QString directory;
    QStringList filters;
};

// The returned callback keeps a reference to seen, so seen must outlive the answerer that holds
// the callback. The controls are found by object names that are their ids written as text, and
// these must stay in step with the dialog.
std::function<void(QWidget*)> lookAtRange(RangeSeen& seen)
{
    return [&seen](QWidget* window) {
        seen.allStandardBranches = window->findChild<QRadioButton*>("1101")->isChecked();
        seen.selectedBranch = window->findChild<QRadioButton*>("1102")->isChecked();
        seen.entry = window->findChild<QLineEdit*>("1103")->text();
        auto* files = window->findChild<QFileDialog*>();
        seen.directory = files->directory().absolutePath();
        seen.filters = files->nameFilters();
    };
}

class ExportDialogTest : public FileCommandFixture {
protected:
    void SetUp() override
    {
        FileCommandFixture::SetUp();
        setString("HKEY_USERS\\ann\\Software\\Mail", "Server", "mail.example.org");
        // The empty name addresses the key's default value. The quotes and the backslash in its
        // data make the comparison with the command line's file cover escaping too.
        setString("HKEY_USERS\\ann\\Software\\Mail", "", "default \"quoted\" \\ text");
        setString("HKEY_USERS\\ann\\Console", "Face", "DejaVu Sans Mono");
        createKeys({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Halcyra", "HKEY_USERS\\ann\\Software\\Mail"});
        openWindow();
        // The rows appear some time after the window opens, and the tests select this one, so none
        // may start before it exists.
        ASSERT_TRUE(eventually([&] { return row("My Computer\\HKEY_USERS\\ann").isValid(); }));
    }
};

TEST_F(ExportDialogTest, theSelectedBranchIsWrittenByteForByteAsTheCommandLineWritesIt)
{
    expandByUser("My Computer\\HKEY_USERS\\ann");
    selectRow("My Computer\\HKEY_USERS\\ann");
    const std::string file = filePath("ann.reg").toStdString();
    RangeSeen seen;
    // The answers are used in order: first the export dialog, then the box with the outcome. The
    // answerer has to exist before the menu item is chosen, because the command returns only after
    // the export dialog has been answered.
    ModalAnswerer answerer({{"Export", lookAtRange(seen), {}, file, {}}, {"OK", {}, {}, {}, {}}});
    chooseMenuItem(*window, 2002);
    // The outcome box comes after the command has returned, so its answer has to be waited for.
    ASSERT_TRUE(eventually([&] { return answerer.answered() == 2; }));

    EXPECT_TRUE(seen.selectedBranch);
    EXPECT_FALSE(seen.allStandardBranches);
    EXPECT_EQ(seen.entry, "My Computer\\HKEY_USERS\\ann");
    EXPECT_EQ(answerer.titles()[0], "Exporting Registry File");
    EXPECT_EQ(answerer.titles()[1], "Export File Notification");
    EXPECT_EQ(answerer.texts()[1], "The export ofHKEY_USERS\\ann has completed sucessfully.");

    const std::string written = readBytes(file);
    EXPECT_NE(written.find("[HKEY_USERS\\ann\\Software\\Mail]\r\n"), std::string::npos);
    EXPECT_NE(written.find("Server=\"mail.example.org\"\r\n"), std::string::npos) << written;
    // The command line exports the same key to a second file, so the first one is not overwritten
    // before the two are compared.
    EXPECT_EQ(written, commandLineExport("HKEY_USERS\\ann", filePath("command-line.reg").toStdString()));
}

TEST_F(ExportDialogTest, withNoKeySelectedTheStandardBranchesAreProposedAndWritten)
{
    // The case depends on a tree without a selection; with a selected key the dialog would propose
    // that branch instead.
    ASSERT_EQ(window->keyTree.selectedKey(), nullptr);
    const std::string file = filePath("all.reg").toStdString();
    RangeSeen seen;
    ModalAnswerer answerer({{"Export", lookAtRange(seen), {}, file, {}}, {"OK", {}, {}, {}, {}}});
    chooseMenuItem(*window, 2002);
    ASSERT_TRUE(eventually([&] { return answerer.answered() == 2; }));

    EXPECT_TRUE(seen.allStandardBranches);
    EXPECT_FALSE(seen.selectedBranch);
    EXPECT_TRUE(seen.entry.isEmpty());
    // The report names the last branch written.
    EXPECT_EQ(answerer.texts()[1], "The export ofHKEY_USERS has completed sucessfully.");
    const std::string written = readBytes(file);
    const std::size_t machine = written.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halcyra]\r\n");
    const std::size_t users = written.find("[HKEY_USERS\\ann\\Console]\r\n");
    // Both positions must be real before they are compared: a missing users section would give
    // npos, the largest size, and the order check below would pass by mistake.
    ASSERT_NE(machine, std::string::npos);
    ASSERT_NE(users, std::string::npos);
    EXPECT_LT(machine, users);
}

// One refused entry: name becomes the test's name, and entry is the text put into the branch
// field.
struct InvalidRange {
    const char* name;
    const char* entry;
};

class InvalidRangeTest : public ExportDialogTest, public testing::WithParamInterface<InvalidRange> {};

TEST_P(InvalidRangeTest, isRefusedWithABoxAndTheDialogStaysOpen)
{
    const std::string file = filePath("refused.reg").toStdString();
    const QString entry = QString::fromUtf8(GetParam().entry);
    // Three windows in a row: the export dialog with the bad branch, the refusal, and the same
    // export dialog again, which is then cancelled.
    ModalAnswerer answerer({
        {"Export", {}, {{"1103", GetParam().entry}}, file, {"Selected Branch"}},
        {"OK", {}, {}, {}, {}},
        {"Cancel", {}, {}, {}, {}},
    });
    chooseMenuItem(*window, 2002);
    // No waiting is needed here, since the refusal and the cancel both happen before the menu
    // command returns.
    ASSERT_EQ(answerer.answered(), 3);
    EXPECT_EQ(answerer.titles()[1], "Invalid export range");
    EXPECT_EQ(answerer.texts()[1], "\"" + std::string(GetParam().entry) + "\" is not a valid branch pathname.");
    // The third answer found the export dialog still open.
    EXPECT_EQ(answerer.titles()[2], "Exporting Registry File");
    // Queued events get their turn first, so that work started in spite of the refusal has a
    // chance to show before the checks.
    processQueuedEvents();
    EXPECT_FALSE(std::filesystem::exists(file));
    // The folder must not be remembered either, although a file name had been filled in.
    EXPECT_TRUE(setting("Export File Path").isEmpty());
}

// The cases are a key that does not exist, no text at all, a root name that differs only in letter
// case, and an existing branch followed by a backslash with no key name after it.
INSTANTIATE_TEST_SUITE_P(, InvalidRangeTest,
                         testing::Values(InvalidRange{"aKeyThatIsNotThere", "My Computer\\HKEY_USERS\\bob"},
                                         InvalidRange{"anEmptyEntry", ""},
                                         InvalidRange{"theWrongLetterCase", "my computer\\HKEY_USERS"},
                                         InvalidRange{"aTrailingBackslash", "My Computer\\HKEY_USERS\\"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportDialogTest, aSelectedProfileFileIsWrittenWithItsApplicationsAsKeys)
{
    const std::string profile = filePath("mail.ini").toStdString();
    writeBytes(profile, "[Servers]\nsmtp=mail.example.org\n[Accounts]\nann=ann@example.org\n");
    ASSERT_EQ(window->addProfileToTree(IString(profile)), 1);
    // The tree shows a profile by its path in quotes, and that quoted form is also the row's
    // display path, with no "My Computer" in front.
    const QString shown = "\"" + QString::fromStdString(profile) + "\"";
    selectRow(shown);
    const std::string file = filePath("mail.reg").toStdString();
    RangeSeen seen;
    ModalAnswerer answerer({{"Export", lookAtRange(seen), {}, file, {}}, {"OK", {}, {}, {}, {}}});
    chooseMenuItem(*window, 2002);
    ASSERT_TRUE(eventually([&] { return answerer.answered() == 2; }));

    EXPECT_EQ(seen.entry, shown);
    const std::string quoted = "\"" + profile + "\"";
    EXPECT_EQ(answerer.texts()[1], "The export of" + quoted + " has completed sucessfully.");
    const std::string written = readBytes(file);
    // A find that may only match at position 0 is a starts-with test: the file must begin with the
    // header, a blank line and the profile's own key, which holds no values.
    EXPECT_EQ(written.rfind("REGEDIT4\r\n\r\n[" + quoted + "]\r\n", 0), 0u) << written;
    // A section of the profile becomes a subkey and each entry in it a string value. The lines end
    // in CR LF although the profile was written with LF alone.
    EXPECT_NE(written.find("[" + quoted + "\\Servers]\r\nsmtp=\"mail.example.org\"\r\n\r\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("[" + quoted + "\\Accounts]\r\nann=\"ann@example.org\"\r\n\r\n"), std::string::npos)
        << written;
}

TEST_F(ExportDialogTest, aTypedBranchWithAPatternIsExportedUnderItsRealPath)
{
    expandByUser("My Computer\\HKEY_USERS\\ann");
    const std::string file = filePath("pattern.reg").toStdString();
    ModalAnswerer answerer({
        {"Export", {}, {{"1103", "My Computer\\HKEY_US*\\ann\\Con?ole"}}, file, {"Selected Branch"}},
        {"OK", {}, {}, {}, {}},
    });
    chooseMenuItem(*window, 2002);
    ASSERT_TRUE(eventually([&] { return answerer.answered() == 2; }));
    EXPECT_EQ(answerer.texts()[1], "The export ofHKEY_USERS\\ann\\Console has completed sucessfully.");
    EXPECT_EQ(readBytes(file), commandLineExport("HKEY_USERS\\ann\\Console", filePath("cl.reg").toStdString()));
}

TEST_F(ExportDialogTest, cancelStoresNothingAndStartsNothing)
{
    const std::string file = filePath("never.reg").toStdString();
    // The second answer is expected to stay unused. It is there to catch an outcome box, which
    // would raise the count to 2.
    ModalAnswerer answerer({{"Cancel", {}, {}, file, {}}, {"OK", {}, {}, {}, {}}});
    chooseMenuItem(*window, 2002);
    ASSERT_EQ(answerer.answered(), 1);
    // An export reports only after the command has returned, so one that was started by mistake
    // gets time to show its box.
    QTest::qWait(300);
    EXPECT_EQ(answerer.answered(), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(setting("Export File Path").isEmpty());
}

struct FailedExport {
    const char* name;
    // Below the scratch folder when relative.
    const char* file;
};

class FailedExportTest : public ExportDialogTest, public testing::WithParamInterface<FailedExport> {};

TEST_P(FailedExportTest, isReportedWithTheBranchPath)
{
    selectRow("My Computer\\HKEY_USERS\\ann");
    const QString named = QString::fromUtf8(GetParam().file);
    // An absolute path is used as it stands, and the others are placed in the scratch folder.
    // There "no-such-folder" is never created, so opening the file fails.
    const std::string file = (named.startsWith('/') ? named : filePath(named)).toStdString();
    ModalAnswerer answerer({{"Export", {}, {}, file, {}}, {"OK", {}, {}, {}, {}}});
    chooseMenuItem(*window, 2002);
    ASSERT_TRUE(eventually([&] { return answerer.answered() == 2; }));
    EXPECT_EQ(answerer.titles()[1], "Export File Notification");
    EXPECT_EQ(answerer.texts()[1], "An error has occured during the export of keyHKEY_USERS\\ann");
}

INSTANTIATE_TEST_SUITE_P(, FailedExportTest,
                         testing::Values(FailedExport{"aFileThatCannotBeOpened", "no-such-folder/ann.reg"},
                                         // Opens, but takes nothing that is written.
                                         FailedExport{"aFullDisk", "/dev/full"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportDialogTest, theFolderOfTheChosenFileIsProposedByTheNextExportAndImport)
{
    const QString folder = filePath("exports");
    std::filesystem::create_directory(folder.toStdString());
    ModalAnswerer first({{"Export", {}, {}, (folder + "/first.reg").toStdString(), {}}, {"OK", {}, {}, {}, {}}});
    chooseMenuItem(*window, 2002);
    ASSERT_TRUE(eventually([&] { return first.answered() == 2; }));
    // Only the folder is stored, without the name of the file.
    EXPECT_EQ(setting("Export File Path"), folder);

    RangeSeen again;
    // Cancel is enough, as only the state in which the dialog opened matters here.
    ModalAnswerer second({{"Cancel", lookAtRange(again), {}, {}, {}}});
    chooseMenuItem(*window, 2002);
    ASSERT_EQ(second.answered(), 1);
    EXPECT_EQ(again.directory, folder);
    EXPECT_EQ(again.filters, QStringList("*.REG"));

    QString importDirectory;
    ModalAnswerer import(
        {{"Cancel",
          [&](QWidget* dialog) { importDirectory = dialog->findChild<QFileDialog*>()->directory().absolutePath(); },
          {},
          {},
          {}}});
    // The import dialog starts from the folder that the export stored, so the two commands share
    // one setting.
    chooseMenuItem(*window, 2001);
    ASSERT_EQ(import.answered(), 1);
    EXPECT_EQ(importDirectory, folder);
}

TEST_F(ExportDialogTest, twoExportsStartedOneAfterTheOtherBothReport)
{
    selectRow("My Computer\\HKEY_USERS\\ann");
    const QString first = filePath("one.reg"), second = filePath("two.reg");
    // The first export may report before or after the second dialog opens, so the order of windows
    // is not fixed and a list of answers in sequence would not do.
    AnyOrderAnswerer answerer("Export", {first, second});
    chooseMenuItem(*window, 2002);
    chooseMenuItem(*window, 2002);
    ASSERT_TRUE(eventually([&] { return answerer.boxTexts().size() == 2; }));
    for (const std::string& text : answerer.boxTexts())
        EXPECT_EQ(text, "The export ofHKEY_USERS\\ann has completed sucessfully.");
    EXPECT_EQ(readBytes(first.toStdString()), readBytes(second.toStdString()));
    // Without this check two empty files would count as equal.
    EXPECT_FALSE(readBytes(first.toStdString()).empty());
}

TEST_F(ExportDialogTest, closingTheWindowWaitsForARunningExportToWriteTheWholeFile)
{
    // More than a pipe holds, so that the export cannot end before its reader reads.
    {
        RegistryStore store;
        KeyHandle key;
        ASSERT_TRUE(store.createKey(parseKeyPath("HKEY_USERS\\ann\\Large"), key));
        // 2000 values of 200 characters make at least 400,000 bytes, against the 65,536 that a
        // Linux pipe holds by default.
        const std::string data(200, 'x');
        // The stored size counts the closing zero byte, hence the added 1. The last name, "value
        // 1999", is looked for at the end as a sign that the output is complete.
        for (int i = 0; i < 2000; ++i)
            ASSERT_TRUE(store.setValue(key, ("value " + std::to_string(i)).c_str(), ValueTypeString,
                                       reinterpret_cast<const std::uint8_t*>(data.c_str()),
                                       static_cast<std::uint32_t>(data.size() + 1)));
        store.closeKey(key, 0);
    }
    // The export's file is a pipe: the export cannot even open it before the
    // reader comes, well after the window was told to go.
    const std::string pipe = filePath("pipe.reg").toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Atomic because the main thread reads it while the reader may still be running. The text in
    // written has no such protection and may be read only after the join.
    std::atomic<bool> readerOpened = false;
    std::string written;
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::ifstream in(pipe, std::ios::binary);
        // Set before the first read. The export cannot finish until the pipe is drained, so a
        // window that waits for it cannot be gone before this is true.
        readerOpened = true;
        written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    selectRow("My Computer\\HKEY_USERS\\ann");
    // There is no answer for an outcome box, because the window is destroyed while the export is
    // still running.
    ModalAnswerer answerer({{"Export", {}, {}, pipe, {}}});
    chooseMenuItem(*window, 2002);
    ASSERT_EQ(answerer.answered(), 1);
    // Destroying the window must block here until the export has ended. If it returned early, the
    // reader would still be in its half-second sleep and the next check would fail.
    window.reset();
    EXPECT_TRUE(readerOpened);
    reader.join();
    EXPECT_NE(written.find("value 1999=\""), std::string::npos);
    EXPECT_EQ(written, commandLineExport("HKEY_USERS\\ann", filePath("command-line.reg").toStdString()));
}

} // namespace
