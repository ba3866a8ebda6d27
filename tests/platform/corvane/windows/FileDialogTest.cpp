// The file dialog as its user meets it: Qt's own file dialog inside a frame of the
// program's, with a template's title, labels and controls; the file typed and
// accepted comes back as a full path, Cancel gives nothing, and the handler sees
// the dialog before it shows and may keep it open.

#include "platform/corvane/windows/IFileDialog.h"
#include "platform/corvane/windows/IFileDialogHandler.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ScratchFolder.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// What the dialog showed when the answerer first saw it.
struct Seen {
    QString title;
    QStringList labels;
    QStringList buttons;
    QString directory;
    QStringList listed;
    // Starts as true, so a test that expects a greyed list fails if the dialog was never looked
    // into.
    bool fileListEnabled = true;
    // The ids, as text, of the template's controls that were found and visible.
    std::vector<QString> controls;
    bool allChecked = false;
    bool selectedChecked = false;
    QString entry;
    // The added controls that stand inside the group box's frame, below its title.
    std::vector<QString> framed;
};

// Gives a callback that fills "seen" while the dialog is open. It holds a reference, so "seen"
// must outlive the dialog, and it appends to the lists, so each dialog needs a fresh one.
std::function<void(QWidget*)> lookInto(Seen& seen)
{
    return [&seen](QWidget* window) {
        seen.title = window->windowTitle();
        // The search goes through all levels and so also finds the labels of Qt's dialog. Tests
        // therefore ask whether a label is contained and do not compare the whole list.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisible())
                seen.labels << label->text();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                seen.buttons << button->text();
        auto* files = window->findChild<QFileDialog*>();
        seen.directory = files->directory().absolutePath();
        // "listView" is the object name Qt gives the file list inside its own dialog.
        auto* list = files->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        seen.fileListEnabled = list->isEnabled();
        // The folder is read in the background; wait until its files are listed.
        if (QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; }, 5000))
            QTest::qWait(200);
        // Rows are counted beneath the root index, which is the folder shown. If no file turned up
        // in time, the list simply stays empty.
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            seen.listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
        // Sorted so that the view's order does not matter. Capitals sort first, which puts "B.REG"
        // before "a.reg".
        seen.listed.sort();
        // A control's id, written in decimal, is the object name of its widget.
        for (const char* id : {"1100", "1101", "1102", "1103"})
            if (QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(id));
                control && control->isVisible())
                seen.controls.push_back(QString::fromLatin1(id));
        if (auto* all = window->findChild<QRadioButton*>(QStringLiteral("1101")))
            seen.allChecked = all->isChecked();
        if (auto* selected = window->findChild<QRadioButton*>(QStringLiteral("1102")))
            seen.selectedChecked = selected->isChecked();
        if (auto* entry = window->findChild<QLineEdit*>(QStringLiteral("1103")))
            seen.entry = entry->text();
        if (auto* box = window->findChild<QGroupBox*>(QStringLiteral("1100"))) {
            // The box's contents rectangle is in its own coordinates. It is mapped to the window,
            // as the controls are below, so that the rectangles can be compared whatever their
            // parents are.
            const QRect inside(box->mapTo(window, box->contentsRect().topLeft()), box->contentsRect().size());
            for (const char* id : {"1101", "1102", "1103"})
                if (QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(id));
                    control && inside.contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size())))
                    seen.framed.push_back(QString::fromLatin1(id));
        }
    };
}

IFileDialog::Settings exportSettings(const std::string& proposal)
{
    IFileDialog::Settings settings;
    settings.setOKButtonText("~Export").setFileName(proposal).setSaveAsDialog().setDialogTemplate(1005);
    return settings;
}

// Chooses "Selected Branch" before the dialog shows, as the export does.
struct SelectingHandler : IFileDialogHandler {
    // Starts as true, so the check for a hidden dialog fails if the handler never ran.
    bool visibleAtStart = true;
    int starts = 0;
    bool dispatchHandlerEvent(IEvent& event) override
    {
        if (event.eventId() == IFileDialog::initDialog)
            if (IFileDialog* dialog = dialogOf(event)) {
                ++starts;
                visibleAtStart = dialog->isVisible();
                dialog->select(1102).setControlText(1103, "My Computer\\HKEY_USERS");
            }
        // The event goes on to the base class in every case, also after the controls have been
        // set.
        return IFileDialogHandler::dispatchHandlerEvent(event);
    }
};

// Refuses every file whose name does not end in ".keep", naming it in a box.
struct RefusingHandler : IFileDialogHandler {
    std::vector<std::string> asked;
    bool checkChosenFile(const IString& file, IFileDialog& dialog) override
    {
        // Noted before the decision, so refused and accepted files both appear, in the order they
        // were offered.
        asked.push_back(file.text());
        if (file.text().ends_with(".keep"))
            return true;
        // The box runs its own modal loop inside the dialog's, so a test that expects a refusal
        // must also plan an answer for the box.
        IMessageBox(&dialog).setTitle("Refused").show(file, IMessageBox::okButton);
        return false;
    }
};

class FileDialogTest : public testing::Test {
protected:
    ScratchFolder folder;
    IFrameWindow owner{1000};
};

TEST_F(FileDialogTest, theTemplateGivesTitleLabelsAndItsControlsBelowTheFileDialog)
{
    const std::string files = folder.file("files");
    std::filesystem::create_directory(files);
    writeBytes(files + "/a.reg", "REGEDIT4\n");
    writeBytes(files + "/B.REG", "REGEDIT4\n");
    writeBytes(files + "/c.txt", "text\n");
    Seen seen;
    // The answerer has to exist before the dialog, because the dialog's constructor runs the whole
    // modal loop and returns only once it is answered. Each answer names the button to press; the
    // second entry is the callback that looks at the window and the fourth the file name to type.
    ModalAnswerer answerer({{"Cancel", lookInto(seen), {}, {}, {}}});
    SelectingHandler handler;
    IFileDialog dialog(nullptr, &owner, &handler, exportSettings(files + "/*.REG"),
                       IFileDialog::defaultStyle() | IFileDialog::helpButton | IFileDialog::enableFileList);

    // One answer means that the dialog was the only modal window that came up.
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(seen.title, "Exporting Registry File");
    EXPECT_TRUE(seen.labels.contains("Export filename:")) << seen.labels.join('|').toStdString();
    EXPECT_TRUE(seen.labels.contains("Restrict files to:")) << seen.labels.join('|').toStdString();
    EXPECT_TRUE(seen.buttons.contains("&Export")) << seen.buttons.join('|').toStdString();
    EXPECT_TRUE(seen.buttons.contains("Help"));
    EXPECT_TRUE(seen.buttons.contains("&All Standard branches"));
    EXPECT_EQ(seen.directory, QString::fromStdString(files));
    // The pattern matches names in any letter case and nothing else.
    EXPECT_EQ(seen.listed, QStringList({"B.REG", "a.reg"}));
    EXPECT_TRUE(seen.fileListEnabled);
    EXPECT_EQ(seen.controls, (std::vector<QString>{"1100", "1101", "1102", "1103"}));
    EXPECT_EQ(seen.framed, (std::vector<QString>{"1101", "1102", "1103"}));
    // What the handler set before the dialog showed is what the user sees.
    EXPECT_EQ(handler.starts, 1);
    EXPECT_FALSE(handler.visibleAtStart);
    EXPECT_TRUE(seen.selectedChecked);
    EXPECT_FALSE(seen.allChecked);
    EXPECT_EQ(seen.entry, "My Computer\\HKEY_USERS");
    EXPECT_FALSE(dialog.pressedOK());
    // After Cancel not even the proposed name is given back.
    EXPECT_TRUE(dialog.fileName().isEmpty());
}

TEST_F(FileDialogTest, aTypedNameComesBackAsAFullPathAndAnExistingFileIsTakenWithoutAQuestion)
{
    writeBytes(folder.file("old.reg"), "REGEDIT4\n");
    // The first name does not exist in the folder and the second does. Both must behave alike.
    for (const char* typed : {"new.reg", "old.reg"}) {
        SCOPED_TRACE(typed);
        ModalAnswerer answerer({{"Export", {}, {}, typed, {}}});
        IFileDialog dialog(nullptr, &owner, nullptr, exportSettings(folder.path() + "/*.REG"));
        // A question about overwriting would be a second modal window and would raise this count.
        EXPECT_EQ(answerer.answered(), 1);
        EXPECT_TRUE(dialog.pressedOK());
        // Only the bare name was typed; the folder comes from the proposal.
        EXPECT_EQ(dialog.fileName().text(), folder.file(typed));
    }
}

TEST_F(FileDialogTest, theOpenFormTakesAFileThatDoesNotExistAndShowsItsOwnTitle)
{
    IFileDialog::Settings settings;
    settings.setOKButtonText("~Import").setTitle("Import Registry File").setOpenDialog().setDialogTemplate(1006);
    settings.setFileName(folder.path() + "/*.REG");
    Seen seen;
    // Gives the pattern something to list, so lookInto need not wait its full five seconds.
    writeBytes(folder.file("x.reg"), "REGEDIT4\n");
    ModalAnswerer answerer({{"Import", lookInto(seen), {}, "missing.reg", {}}});
    IFileDialog dialog(nullptr, &owner, nullptr, settings);
    EXPECT_EQ(seen.title, "Import Registry File");
    EXPECT_TRUE(seen.labels.contains("Import filename:")) << seen.labels.join('|').toStdString();
    // This template brings none of the controls 1100 to 1103 that the export template has.
    EXPECT_TRUE(seen.controls.empty());
    EXPECT_FALSE(seen.buttons.contains("Help"));
    EXPECT_TRUE(dialog.pressedOK());
    EXPECT_EQ(dialog.fileName().text(), folder.file("missing.reg"));
}

TEST_F(FileDialogTest, theSaveFormGreysItsFileListUnlessAskedToEnableIt)
{
    writeBytes(folder.file("x.reg"), "REGEDIT4\n");
    Seen seen;
    ModalAnswerer answerer({{"Cancel", lookInto(seen), {}, {}, {}}});
    IFileDialog dialog(nullptr, &owner, nullptr, exportSettings(folder.path() + "/*.REG"));
    // The settings are those of the template test above; only the enableFileList style is left out
    // here.
    EXPECT_FALSE(seen.fileListEnabled);
}

TEST_F(FileDialogTest, aRefusedFileKeepsTheDialogOpenForAnotherChoice)
{
    RefusingHandler handler;
    // The answers are used in order: the first name is refused, OK closes the box that says so,
    // and the second name goes into the dialog that is still open.
    ModalAnswerer answerer({
        {"Export", {}, {}, "first.reg", {}},
        {"OK", {}, {}, {}, {}},
        {"Export", {}, {}, "second.keep", {}},
    });
    IFileDialog dialog(nullptr, &owner, &handler, exportSettings(folder.path() + "/*.REG"));
    // Stops here on a wrong count, because the second title and text are read next.
    ASSERT_EQ(answerer.answered(), 3);
    EXPECT_EQ(answerer.titles()[1], "Refused");
    // The box shows the full path, so the handler is given the completed name and not the one
    // typed.
    EXPECT_EQ(answerer.texts()[1], folder.file("first.reg"));
    EXPECT_EQ(handler.asked, (std::vector<std::string>{folder.file("first.reg"), folder.file("second.keep")}));
    EXPECT_TRUE(dialog.pressedOK());
    EXPECT_EQ(dialog.fileName().text(), folder.file("second.keep"));
}

} // namespace
