// Import from the window as a user meets it: File > Import Registry File reads the
// chosen file in the background, reports the outcome in a box, rebuilds the tree
// after a finished import, and shows each profile file that received keys.

#include "tests/dialogs/FileCommandFixture.h"

#include "tests/support/FileBytes.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/window/MainWindow.h"

#include <QTreeView>

namespace {

class ImportDialogTest : public FileCommandFixture {
protected:
    void SetUp() override
    {
        FileCommandFixture::SetUp();
        createKeys({"HKEY_USERS\\ann"});
        openWindow();
    }

    // Imports file through the dialog and answers the boxes that follow.
    void importThroughDialog(const std::string& file, int boxes, ModalAnswerer*& answerer)
    {
        std::vector<ModalAnswer> answers = {{"Import", {}, {}, file, {}}};
        for (int i = 0; i < boxes; ++i)
            answers.push_back({"OK", {}, {}, {}, {}});
        answerer = new ModalAnswerer(std::move(answers));
        chooseMenuItem(*window, 2001);
        ASSERT_TRUE(eventually([&] { return answerer->answered() == boxes + 1; }));
        processQueuedEvents();
    }
};

TEST_F(ImportDialogTest, aFinishedImportIsReportedAndTheTreeIsRebuiltWithTheImportedKeys)
{
    const std::string file = filePath("mail.reg").toStdString();
    writeBytes(file, "REGEDIT4\r\n\r\n[HKEY_USERS\\ann\\Mail]\r\nServer=\"mail.example.org\"\r\n\r\n"
                     "[HKEY_USERS\\carl]\r\n\r\n");
    ModalAnswerer* answerer = nullptr;
    importThroughDialog(file, 1, answerer);
    const std::unique_ptr<ModalAnswerer> owned(answerer);

    EXPECT_EQ(answerer->titles()[0], "Import Registry File");
    EXPECT_EQ(answerer->titles()[1], "Import File Notification");
    EXPECT_EQ(answerer->texts()[1], "The import of" + file + " has completed sucessfully.");
    EXPECT_TRUE(eventually([] { return keyExists("HKEY_USERS\\ann\\Mail"); }));
    // The rebuilt tree shows the new keys with "My Computer" open.
    ASSERT_TRUE(eventually([&] { return row("My Computer\\HKEY_USERS\\carl").isValid(); }));
    EXPECT_TRUE(view()->isExpanded(row("My Computer")));
    // The level below is read in the background.
    EXPECT_TRUE(eventually([&] { return hasExpansionButton("My Computer\\HKEY_USERS\\ann"); }));
    EXPECT_EQ(setting("Export File Path"), folderPath());
}

struct FailedImport {
    const char* name;
    const char* file;
    const char* contents; // null: the file is not made
};

class FailedImportTest : public ImportDialogTest, public testing::WithParamInterface<FailedImport> {};

TEST_P(FailedImportTest, isReportedWithTheFileName)
{
    const std::string file = filePath(GetParam().file).toStdString();
    if (GetParam().contents)
        writeBytes(file, GetParam().contents);
    ModalAnswerer* answerer = nullptr;
    importThroughDialog(file, 1, answerer);
    const std::unique_ptr<ModalAnswerer> owned(answerer);
    EXPECT_EQ(answerer->titles()[1], "Import File Notification");
    EXPECT_EQ(answerer->texts()[1], "An error has occured during the import of file" + file);
    EXPECT_FALSE(keyExists("HKEY_USERS\\ann\\Mail"));
}

INSTANTIATE_TEST_SUITE_P(, FailedImportTest,
                         testing::Values(FailedImport{"aFileThatDoesNotExist", "missing.reg", nullptr},
                                         FailedImport{"aFileWithoutTheHeader", "plain.reg",
                                                      "[HKEY_USERS\\ann\\Mail]\r\nServer=\"x\"\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportDialogTest, cancelImportsNothingAndStoresNothing)
{
    const std::string file = filePath("mail.reg").toStdString();
    writeBytes(file, "REGEDIT4\r\n\r\n[HKEY_USERS\\ann\\Mail]\r\n\r\n");
    ModalAnswerer answerer({{"Cancel", {}, {}, file, {}}, {"OK", {}, {}, {}, {}}});
    chooseMenuItem(*window, 2001);
    ASSERT_EQ(answerer.answered(), 1);
    QTest::qWait(300);
    EXPECT_EQ(answerer.answered(), 1);
    EXPECT_FALSE(keyExists("HKEY_USERS\\ann\\Mail"));
    EXPECT_TRUE(setting("Export File Path").isEmpty());
}

TEST_F(ImportDialogTest, aProfileFileThatReceivesKeysIsShownOnceAtTheTop)
{
    const std::string profile = filePath("mail.ini").toStdString();
    const std::string file = filePath("profile.reg").toStdString();
    writeBytes(file, "REGEDIT4\r\n\r\n[\"" + profile + "\"\\Accounts]\r\nann=\"ann@example.org\"\r\n\r\n[\"" + profile +
                         "\"\\Servers]\r\nsmtp=\"mail.example.org\"\r\n\r\n");
    ModalAnswerer* answerer = nullptr;
    importThroughDialog(file, 1, answerer);
    const std::unique_ptr<ModalAnswerer> owned(answerer);
    EXPECT_EQ(answerer->texts()[1], "The import of" + file + " has completed sucessfully.");
    const QString shown = "\"" + QString::fromStdString(profile) + "\"";
    ASSERT_TRUE(eventually([&] { return topLevel().contains(shown); }));
    EXPECT_EQ(topLevel().count(shown), 1);
    EXPECT_EQ(shownBelow(shown), QStringList({"Accounts", "Servers"}));

    // Imported again, the file that is shown already is not added a second time.
    ModalAnswerer* again = nullptr;
    importThroughDialog(file, 1, again);
    const std::unique_ptr<ModalAnswerer> ownedAgain(again);
    EXPECT_EQ(topLevel().count(shown), 1);
}

TEST_F(ImportDialogTest, twoImportsStartedOneAfterTheOtherBothReport)
{
    const QString first = filePath("one.reg"), second = filePath("two.reg");
    writeBytes(first.toStdString(), "REGEDIT4\r\n\r\n[HKEY_USERS\\ann\\One]\r\n\r\n");
    writeBytes(second.toStdString(), "REGEDIT4\r\n\r\n[HKEY_USERS\\ann\\Two]\r\n\r\n");
    AnyOrderAnswerer answerer("Import", {first, second});
    chooseMenuItem(*window, 2001);
    chooseMenuItem(*window, 2001);
    ASSERT_TRUE(eventually([&] { return answerer.boxTexts().size() == 2; }));
    QStringList texts;
    for (const std::string& text : answerer.boxTexts())
        texts << QString::fromStdString(text);
    texts.sort();
    EXPECT_EQ(texts, QStringList({"The import of" + first + " has completed sucessfully.",
                                  "The import of" + second + " has completed sucessfully."}));
    // Another thread's writes reach this thread a moment later.
    EXPECT_TRUE(eventually([] { return keyExists("HKEY_USERS\\ann\\One"); }));
    EXPECT_TRUE(eventually([] { return keyExists("HKEY_USERS\\ann\\Two"); }));
}

} // namespace
