// What the export, import and Open Profile dialogs propose, from what the user
// profile holds: the remembered folder with the pattern, the pattern alone, or
// nothing at all for Open Profile when the settings application is missing. A
// colon in a remembered folder is part of the folder: there are no drives.

#include "tests/dialogs/FileCommandFixture.h"

#include "tests/support/ModalAnswerer.h"
#include "ui/window/MainWindow.h"

#include <QDir>
#include <QFileDialog>

#include <filesystem>

namespace {

struct Proposal {
    const char* name;
    unsigned long command;
    // The settings line, "%1" standing for the scratch folder; null: the user
    // profile has no "Registry Editor" application.
    const char* setting;
    // The folder to make and expect the dialog in, below the scratch folder; null:
    // the folder is not looked at.
    const char* folder;
    // Empty: the file dialog's own, as when nothing is proposed.
    QStringList filters;
};

class ProposedFileTest : public FileCommandFixture, public testing::WithParamInterface<Proposal> {};

TEST_P(ProposedFileTest, theDialogStartsInTheRememberedFolderWithThePattern)
{
    const Proposal& proposal = GetParam();
    const QString folder = proposal.folder ? filePath(proposal.folder) : QString();
    if (!folder.isEmpty())
        std::filesystem::create_directory(folder.toStdString());
    if (proposal.setting)
        writeSettings({QString(proposal.setting).arg(folderPath())});
    openWindow();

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
    chooseMenuItem(*window, proposal.command);
    ASSERT_EQ(answerer.answered(), 1);
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(filters, proposal.filters.isEmpty() ? plain.nameFilters() : proposal.filters);
    if (!folder.isEmpty()) {
        EXPECT_EQ(directory, folder);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ProposedFileTest,
    testing::Values(
        Proposal{"exportWithoutTheApplication", 2002, nullptr, nullptr, {"*.REG"}},
        Proposal{"importWithoutTheApplication", 2001, nullptr, nullptr, {"*.REG"}},
        Proposal{"openProfileWithoutTheApplication", 2007, nullptr, nullptr, {}},
        Proposal{"exportWithoutTheValue", 2002, "Unrelated=1", nullptr, {"*.REG"}},
        Proposal{"openProfileWithoutTheValue", 2007, "Unrelated=1", nullptr, {"*.INI"}},
        Proposal{"importFromAFolderWithAColon", 2001, "Export File Path=%1/c:exports", "c:exports", {"*.REG"}},
        Proposal{"openProfileFromAFolderWithAColon", 2007, "INI File Path=%1/c:profiles", "c:profiles", {"*.INI"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
