// In-place editing: what starts an edit, what the user types, and how it ends.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include "platform/corvane/container/ICnrEditHandler.h"
#include "platform/corvane/container/IContainerColumn.h"
#include "platform/corvane/windows/IKeyboardHandler.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Drives in-place editing through the container's real editor widget and checks what reaches the
// handler, the record and the view. The fixture holds one writable and one read-only record, and
// its handler notes the object, column and text of the edits that begin and end. A test starts an
// edit with editObject, types into the visible line edit, then ends the edit by key, by closeEdit
// or by deleting the record. Two flags, set before the edit starts, make the handler close it
// while it begins or take over its end.
struct EditRecorder : ICnrEditHandler {
    bool beginEdit(ICnrEditEvent& event) override
    {
        begun.push_back(event.object());
        beginColumn = event.column();
        editWindow = event.editWindow();
        // Closes from inside the begin callback, so endEdit has run by the time editObject
        // returns, with the record's own text as the new text.
        if (closeAtOnce)
            event.container()->closeEdit();
        return false;
    }
    bool endEdit(ICnrEditEvent& event) override
    {
        ended.push_back({event.object(), event.newText().text()});
        endColumn = event.column();
        // True tells the container that the handler has dealt with the end, and the typed text is
        // then not written to the record.
        return consumeEnd;
    }
    std::vector<ICnrObj*> begun;
    std::vector<std::pair<ICnrObj*, std::string>> ended;
    IContainerColumn* beginColumn = nullptr;
    IContainerColumn* endColumn = nullptr;
    IWindow* editWindow = nullptr;
    bool closeAtOnce = false;
    bool consumeEnd = false;
};

// Looks the editor up afresh on each call. A closed editor may still be a child of the container's
// widget until pending events run, so hidden ones are passed over; the result is null when no edit
// is open.
QLineEdit* openEditor(ICnrCtl& container)
{
    for (QLineEdit* editor : container.widget()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void retype(QLineEdit* editor, const char* text)
{
    // Selects the old text, so that the first key typed replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
}

struct EditTest : testing::Test {
    EditTest()
    {
        // Records start out read-only, so this call makes the first one editable and its absence
        // keeps the other locked.
        record->setReadOnly(false);
        container->addObject(record);
        container->addObject(locked);
        edits.handleEventsFor(container.get());
    }
    std::unique_ptr<ICnrCtl> container = shownContainer();
    TestRecord* record = new TestRecord("old name");
    TestRecord* locked = new TestRecord("read-only");
    EditRecorder edits;
};

}

TEST_F(EditTest, enterEndsTheEditWithTheTypedTextWhichTheRecordThenShows)
{
    container->editObject(record);
    ASSERT_EQ(edits.begun, (std::vector<ICnrObj*>{record}));
    // Without a column argument the edit concerns the icon text, and the event reports a null
    // column.
    EXPECT_EQ(edits.beginColumn, nullptr);
    QLineEdit* editor = openEditor(*container);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "old name");
    EXPECT_EQ(edits.editWindow->widget(), editor);

    retype(editor, "new name");
    QTest::keyClick(editor, Qt::Key_Return);

    ASSERT_EQ(edits.ended.size(), 1u);
    EXPECT_EQ(edits.ended[0], std::make_pair(static_cast<ICnrObj*>(record), std::string("new name")));
    EXPECT_FALSE(container->isEditing());
    EXPECT_EQ(openEditor(*container), nullptr);
    EXPECT_EQ(shownRows(*container), (std::vector<std::string>{"new name", "read-only"}));
}

TEST_F(EditTest, anEndTheHandlerTakesLeavesTheRecordToIt)
{
    edits.consumeEnd = true;
    container->editObject(record);
    retype(openEditor(*container), "other");
    QTest::keyClick(openEditor(*container), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(edits.ended.size(), 1u);
    EXPECT_EQ(edits.ended[0].second, "other");
    EXPECT_EQ(record->iconText(), "old name");
}

TEST_F(EditTest, escapeEndsTheEditWithoutAChange)
{
    container->editObject(record);
    retype(openEditor(*container), "typed");
    QTest::keyClick(openEditor(*container), Qt::Key_Escape);
    // Escape brings no endEdit at all, so a handler cannot count on an end for every begin.
    EXPECT_TRUE(edits.ended.empty());
    EXPECT_FALSE(container->isEditing());
    EXPECT_EQ(record->iconText(), "old name");
}

TEST_F(EditTest, aReadOnlyRecordOpensNoEdit)
{
    container->editObject(locked);
    EXPECT_TRUE(edits.begun.empty());
    EXPECT_FALSE(container->isEditing());
    EXPECT_EQ(openEditor(*container), nullptr);
}

TEST_F(EditTest, anEditClosedAsItBeginsEndsWithTheTextUnchanged)
{
    edits.closeAtOnce = true;
    container->editObject(record);
    ASSERT_EQ(edits.ended.size(), 1u);
    EXPECT_EQ(edits.ended[0].second, "old name");
    EXPECT_FALSE(container->isEditing());
    // Runs whatever was queued during the opening, so that an editor showing up late would be
    // caught.
    QApplication::processEvents();
    EXPECT_EQ(openEditor(*container), nullptr);
}

TEST_F(EditTest, deletingTheRecordBeingEditedEndsTheEditWithoutAnEnd)
{
    container->editObject(record);
    ASSERT_TRUE(container->isEditing());
    // Frees the record while its editor is open; the fixture's pointer must not be followed after
    // this.
    container->deleteObject(record);
    EXPECT_FALSE(container->isEditing());
    EXPECT_TRUE(edits.ended.empty());
    EXPECT_EQ(shownRows(*container), (std::vector<std::string>{"read-only"}));
    QApplication::processEvents();
    EXPECT_EQ(openEditor(*container), nullptr);
}

TEST_F(EditTest, bytesTheUserDidNotChangeComeBackAsTheyWere)
{
    // Byte e9 followed by a space, and byte ff, are not valid UTF-8. A trip through the editor's
    // QString would replace them, so an untouched edit has to give back the original bytes and not
    // the editor's text.
    const std::string notUtf8 = "caf\xe9 \xff";
    record->setIconText(IString(notUtf8));
    container->editObject(record);
    QTest::keyClick(openEditor(*container), Qt::Key_Return);
    ASSERT_EQ(edits.ended.size(), 1u);
    EXPECT_EQ(edits.ended[0].second, notUtf8);
    EXPECT_EQ(record->iconText(), IString(notUtf8));
}

namespace {

// Ends the edit on Tab, as the views of the program do; other keys go on.
struct EndOnTab : IKeyboardHandler {
    explicit EndOnTab(ICnrCtl& container) : container(container) {}
    bool virtualKeyPress(IKeyboardEvent& event) override
    {
        // False passes other keys on to the editor; without that, the typed letters would not
        // arrive.
        if (event.virtualKey() != IKeyboardEvent::tab)
            return false;
        ++tabs;
        container.closeEdit();
        return true;
    }
    ICnrCtl& container;
    int tabs = 0;
};

}

TEST_F(EditTest, theEditWindowHandlerServesEveryEditAndTheOtherKeysReachTheEditor)
{
    EndOnTab keys(*container);
    edits.setEditWindowHandler(&keys);
    for (const char* typed : {"first", "second"}) {
        container->editObject(record);
        retype(openEditor(*container), typed);
        QTest::keyClick(openEditor(*container), Qt::Key_Tab);
        ASSERT_FALSE(edits.ended.empty());
        EXPECT_EQ(edits.ended.back().second, typed);
        EXPECT_EQ(record->iconText(), typed);
    }
    EXPECT_EQ(keys.tabs, 2);
    QApplication::processEvents();
    // Counts hidden editors as well, unlike openEditor, so an editor that was merely hidden would
    // fail the check.
    EXPECT_TRUE(container->widget()->findChildren<QLineEdit*>().isEmpty()) << "closed edit windows are deleted";
}

namespace {

// A record that edits its text when opened, as writable key records do.
struct EditOnOpen : TestRecord {
    using TestRecord::TestRecord;
    bool handleOpen(ICnrCtl* container) override
    {
        if (isReadOnly())
            return false;
        container->editObject(this);
        return true;
    }
};

}

TEST_F(EditTest, enterOnARecordThatEditsWhenOpenedStartsTheEdit)
{
    auto* opener = new EditOnOpen("opens");
    opener->setReadOnly(false);
    container->addObject(opener);
    // Selecting also moves the cursor, so the Enter key sent to the view finds this record.
    container->setSelected(opener);
    QTest::keyClick(viewOf(*container), Qt::Key_Return);
    EXPECT_EQ(edits.begun, (std::vector<ICnrObj*>{opener}));
    ASSERT_NE(openEditor(*container), nullptr);
    EXPECT_EQ(openEditor(*container)->text(), "opens");
}

TEST(DetailsEditTest, aCellOfAnEditableColumnEditsTheFieldItShows)
{
    auto container = shownContainer();
    IContainerColumn name(IContainerColumn::isIconText);
    IContainerColumn note(&TestRecord::note);
    note.enableDataUpdate();
    container->addColumn(&name).addColumn(&note).showDetailsView();
    auto* record = new TestRecord("row");
    record->setReadOnly(false);
    container->addObject(record);
    EditRecorder edits;
    edits.handleEventsFor(container.get());

    // The record is writable, so the refusal comes from the column alone.
    container->editObject(record, &name);
    EXPECT_TRUE(edits.begun.empty()) << "a column without data update is read-only";

    container->editObject(record, &note);
    ASSERT_EQ(edits.begun.size(), 1u);
    EXPECT_EQ(edits.beginColumn, &note);
    retype(openEditor(*container), "changed note");
    QTest::keyClick(openEditor(*container), Qt::Key_Return);
    EXPECT_EQ(edits.endColumn, &note);
    EXPECT_EQ(record->note, "changed note");
    EXPECT_EQ(record->iconText(), "row");
    // Columns count from 0 in the order added, so 1 is the note.
    EXPECT_EQ(shownRows(*container, 1), (std::vector<std::string>{"changed note"}));
}
