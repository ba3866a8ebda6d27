// Profile files in the key tree as a user meets them: File > Open Profile adds a
// file that opens as a profile at the top of the tree with its applications and
// remembers its folder; any other file is refused and the dialog stays; Close
// Profile takes a profile file away again and does nothing to other records.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "platform/profile/Profile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QFileDialog>
#include <QTreeView>

#include <filesystem>

namespace {

class ProfileFilesTest : public KeyTreeFixture {
protected:
    void SetUp() override
    {
        KeyTreeFixture::SetUp();
        profiles = filePath("profiles");
        std::filesystem::create_directory(profiles.toStdString());
        mail = profiles + "/mail.ini";
        writeBytes(mail.toStdString(), "[Servers]\nsmtp=mail.example.org\n[Accounts]\nann=ann@example.org\n");
        openWindow();
    }

    QString iniFilePath() const
    {
        for (const QString& line : settingsLines())
            if (line.startsWith("INI File Path="))
                return line.mid(14);
        return QString();
    }

    // Opens file through the dialog; look sees the dialog first.
    void openProfile(const QString& file, std::function<void(QWidget*)> look = {})
    {
        ModalAnswerer answerer({{"Open", std::move(look), {}, file.toStdString(), {}}});
        chooseMenuItem(*window, 2007);
        ASSERT_EQ(answerer.answered(), 1);
    }

    QString profiles;
    QString mail;
};

TEST_F(ProfileFilesTest, anOpenedProfileShowsAtTheTopWithItsApplicationsAndItsFolderIsProposedNextTime)
{
    openProfile(mail);
    const QString shown = "\"" + mail + "\"";
    EXPECT_EQ(topLevel(), QStringList({shown, "My Computer"}));
    EXPECT_EQ(shownBelow(shown), QStringList({"Accounts", "Servers"}));
    EXPECT_EQ(iniFilePath(), profiles);

    QString directory;
    QStringList filters;
    ModalAnswerer answerer({{"Cancel",
                             [&](QWidget* dialog) {
                                 auto* files = dialog->findChild<QFileDialog*>();
                                 directory = files->directory().absolutePath();
                                 filters = files->nameFilters();
                             },
                             {},
                             {},
                             {}}});
    chooseMenuItem(*window, 2007);
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.titles()[0], "Open Profile File");
    EXPECT_EQ(directory, profiles);
    EXPECT_EQ(filters, QStringList("*.INI"));
}

TEST_F(ProfileFilesTest, aFileThatIsNotAProfileIsRefusedAndTheDialogStaysOpen)
{
    const QString text = profiles + "/notes.txt";
    writeBytes(text.toStdString(), "Remember the milk.\nAnd the bread.\n");
    ModalAnswerer answerer({
        {"Open", {}, {}, text.toStdString(), {}},
        {"OK", {}, {}, {}, {}},
        {"Cancel", {}, {}, {}, {}},
    });
    chooseMenuItem(*window, 2007);
    ASSERT_EQ(answerer.answered(), 3);
    EXPECT_EQ(answerer.titles()[1], "Invalid file type");
    EXPECT_EQ(answerer.texts()[1], (text + " is not a valid HLX Initialization (*.ini) file.").toStdString());
    EXPECT_EQ(answerer.titles()[2], "Open Profile File");
    EXPECT_EQ(topLevel(), QStringList("My Computer"));
    EXPECT_TRUE(iniFilePath().isEmpty());
    EXPECT_EQ(readBytes(text.toStdString()), "Remember the milk.\nAnd the bread.\n");
}

TEST_F(ProfileFilesTest, cancelChangesNeitherTheTreeNorTheStoredFolder)
{
    ModalAnswerer answerer({{"Cancel", {}, {}, mail.toStdString(), {}}});
    chooseMenuItem(*window, 2007);
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(topLevel(), QStringList("My Computer"));
    EXPECT_TRUE(iniFilePath().isEmpty());
}

TEST_F(ProfileFilesTest, aProfileOpenedTwiceShowsTwiceAndCloseProfileClosesTheSelectedOne)
{
    openProfile(mail);
    openProfile(mail);
    const QString shown = "\"" + mail + "\"";
    EXPECT_EQ(topLevel().count(shown), 2);

    view()->setCurrentIndex(view()->model()->index(topLevel().indexOf(shown), 0));
    chooseMenuItem(*window, 2008);
    EXPECT_EQ(topLevel().count(shown), 1);

    // The remaining record still reads its file.
    EXPECT_EQ(shownBelow(shown), QStringList({"Accounts", "Servers"}));
}

TEST_F(ProfileFilesTest, closeProfileLeavesEveryOtherRecordAlone)
{
    openProfile(mail);
    expandByUser("My Computer");
    for (const char* path : {"My Computer", "My Computer\\HKEY_USERS"}) {
        SCOPED_TRACE(path);
        view()->setCurrentIndex(row(path));
        window->closeSelectedProfile();
        EXPECT_TRUE(row(path).isValid());
        EXPECT_EQ(topLevel().size(), 2);
    }
}

TEST_F(ProfileFilesTest, aRebuildOpensTheShownProfileAgain)
{
    openProfile(mail);
    window->rebuildTree(true);
    const QString shown = "\"" + mail + "\"";
    EXPECT_EQ(topLevel(), QStringList({shown, "My Computer"}));
    // A rebuild lists the applications as the store enumerates them, unsorted.
    QStringList applications = shownBelow(shown);
    applications.sort();
    EXPECT_EQ(applications, QStringList({"Accounts", "Servers"}));
}

} // namespace
