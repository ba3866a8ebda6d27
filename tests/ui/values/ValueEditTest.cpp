// In-place edits in the value list: renames of values and writes of their data,
// and the edits that are refused.

#include "tests/support/CommandRecorder.h"
#include "tests/support/FailingStore.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/values/ValueListFixture.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/ICnrEditHandler.h"
#include "platform/corvane/windows/WindowLink.h"
#include "platform/keldra/Keldra.h"
#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueRecord.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <algorithm>

using Names = std::vector<std::string>;

namespace {

// Strings are stored with their terminating zero, so the expected value needs it too or the
// byte-for-byte comparison fails.
StoredValue text(const std::string& value)
{
    return StoredValue{ValueTypeString, value + '\0'};
}

} // namespace

// Edits reach the list in three ways: through its own editObject, which opens the string editor
// for string data; through the container's editObject, which edits the cell in place; and as a
// finished edit event sent without any editor. Results are checked mainly in the store, since a
// row could show a change that was never written.
class ValueEditTest : public ValueListFixture {
protected:
    void editName(const std::string& row, const std::string& newName)
    {
        // The parameter hides the method of the same name, hence this->row.
        list->editObject(this->row(row), &list->nameColumn());
        retypeAndEnter(newName);
    }
    // Through the string editor, which the Data column opens.
    bool editData(const std::string& row, const std::string& newText)
    {
        return retypeInStringEditor([&] { list->editObject(this->row(row), &list->dataColumn()); }, newText);
    }
    // Types text at the end of the open edit, as a user does, and presses Enter.
    void appendAndEnter(const char* text)
    {
        QLineEdit* editor = openEditor();
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // there still run.
        ASSERT_NE(editor, nullptr);
        // Moving to the end drops any selection; otherwise the typed text would replace the old
        // instead of adding to it.
        QTest::keyClick(editor, Qt::Key_End);
        typeInto(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Key by key, characters that are not on a key too.
    static void typeInto(QWidget* widget, const char* text)
    {
        for (const QChar ch : QString::fromUtf8(text))
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // The end of an edit of row's Data cell with text, as the container reports it.
    void endDataEdit(const std::string& row, const std::string& text)
    {
        // No editor is involved, which lets a test hand text to a DWORD, whose in-place edit
        // closes as soon as it opens.
        ICnrEditEvent event(list.get(), CnrEventIds::endEdit, this->row(row), &list->dataColumn(), nullptr, text);
        WindowLink::of(list.get())->dispatch(event);
    }
};

TEST_F(ValueEditTest, aNewNameMovesTheValueAndTheSameNameWritesNothing)
{
    writeString("k", "old", "data");
    openWindow();
    showValues(keyRecord("k"));

    editName("old", "old");
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"old"}));

    editName("old", "new");
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"new"}));
    EXPECT_EQ(storedValue("k", "new"), text("data"));
    // Rows are looked up by the name they show, so this checks the list as well as the store.
    ASSERT_NE(row("new"), nullptr);
    EXPECT_EQ(row("old"), nullptr);
}

TEST_F(ValueEditTest, aRenameMovesWhatAnotherProgramWroteAfterTheListWasFilled)
{
    writeString("k", "old", "listed");
    openWindow();
    showValues(keyRecord("k"));

    // The row still holds "listed" as a string. A rename that wrote the row's copy would bring
    // back both the old text and the old type, so it has to read the store again.
    writeValue(RootUsers, "k", "old", ValueTypeBinary, "\x01\x02\x03 written later");
    editName("old", "new");

    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"new"}));
    EXPECT_EQ(storedValue("k", "new"), (StoredValue{ValueTypeBinary, "\x01\x02\x03 written later"}));
}

TEST_F(ValueEditTest, aRenameMovesWhatAnotherProcessWroteAfterTheListWasFilled)
{
    writeString("k", "old", "listed");
    openWindow();
    showValues(keyRecord("k"));

    // The command-line import, a process of its own, writes the value anew.
    const QString file = filePath("later.reg");
    QFile reg(file);
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
    reg.write("REGEDIT4\r\n\r\n[HKEY_USERS\\k]\r\nold=hex:01,02,03\r\n");
    reg.close();
    QProcess other;
    other.start(TOVRIN2_PATH, {"-i", file, "-x"});
    // The import must be finished before the rename starts; otherwise the rename could move the
    // old string and the test would depend on timing.
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    // The row is still out of date, so the bytes expected after the rename can have come from
    // nowhere but the store.
    EXPECT_EQ(shownData("old"), "\"listed\"");

    editName("old", "new");

    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"new"}));
    EXPECT_EQ(storedValue("k", "new"), (StoredValue{ValueTypeBinary, "\x01\x02\x03"}));
}

TEST_F(ValueEditTest, aRenameKeepsATypeTheProgramHasNoNameFor)
{
    // Big-endian DWORD (5) and a type past the program's table (11), as another
    // program writes them.
    KeldraKey key = 0;
    ASSERT_EQ(KeldraCreateKey(KeldraUsers, "k", &key), KeldraSuccess);
    const std::uint8_t bigEndian[4] = {0, 0, 0, 7};
    const std::uint8_t eleven[3] = {0xb, 0xe, 0xd};
    ASSERT_EQ(KeldraSetValue(key, "be", 0, KeldraTypeDwordBigEndian, bigEndian, 4), KeldraSuccess);
    // Written with the native call, because type 11 is one the program's own table has no entry
    // for.
    ASSERT_EQ(KeldraSetValue(key, "odd", 0, 11, eleven, 3), KeldraSuccess);
    openWindow();
    showValues(keyRecord("k"));

    editName("be", "be2");
    // A change of case takes two writes by way of a passing name, so the unknown type has to
    // survive both; be to be2 takes one.
    editName("odd", "Odd");

    // Reads through the native interface to see the type number as stored, not as the program
    // would translate it. length goes in as the buffer's size and comes back as the size of the
    // data.
    auto native = [key](const char* name) {
        std::uint32_t type = 0;
        std::uint8_t data[8] = {};
        std::uint32_t length = sizeof data;
        EXPECT_EQ(KeldraQueryValue(key, name, nullptr, &type, data, &length), KeldraSuccess) << name;
        return std::pair{type, std::string(reinterpret_cast<const char*>(data), length)};
    };
    // The four bytes keep their order: a big-endian 7 must not be turned round into the
    // little-endian form.
    EXPECT_EQ(native("be2"), (std::pair{std::uint32_t{5}, std::string("\0\0\0\x07", 4)}));
    EXPECT_EQ(native("Odd"), (std::pair{std::uint32_t{11}, std::string("\x0b\x0e\x0d", 3)}));
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"be2", "Odd"}));
    KeldraCloseKey(key);
}

TEST_F(ValueEditTest, aRenameOntoAnotherValuesNameIsRefused)
{
    writeString("k", "old", "mine");
    writeString("k", "Other", "theirs");
    openWindow();
    showValues(keyRecord("k"));

    // Names under this root compare without case, so OTHER is as taken as Other.
    for (const char* taken : {"Other", "OTHER"}) {
        editName("old", taken);
        EXPECT_EQ(storedValue("k", "old"), text("mine")) << taken;
        EXPECT_EQ(storedValue("k", "Other"), text("theirs")) << taken;
        EXPECT_NE(row("old"), nullptr) << taken;
    }
    EXPECT_EQ(storedNames(RootUsers, "k").size(), 2u);
}

TEST_F(ValueEditTest, aRenameOfOnlyTheCaseEndsUnderTheNewSpelling)
{
    writeDword("k", "run", 5);
    openWindow();
    showValues(keyRecord("k"));

    editName("run", "Run");

    // A single name in the list means that neither the old spelling nor the passing name was left
    // behind.
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"Run"}));
    EXPECT_EQ(storedValue("k", "Run"), (StoredValue{ValueTypeDword, std::string("\x05\0\0\0", 4)}));
    EXPECT_NE(row("Run"), nullptr);
}

TEST_F(ValueEditTest, aFailedWriteDuringARenameKeepsTheValueUnderItsName)
{
    writeDword("k", "run", 5);
    openWindow();
    showValues(keyRecord("k"));
    const StoredValue five{ValueTypeDword, std::string("\x05\0\0\0", 4)};

    // A plain rename writes once; one of only the case writes a passing name first.
    for (const auto& [newName, writes] : {std::pair{"walk", 1}, std::pair{"Run", 2}}) {
        for (int good = 0; good < writes; ++good) {
            // good writes succeed before one fails. For walk there is the one case 0; for Run, 0
            // fails on the passing name and 1 on the final name, when the passing name already
            // exists and has to go again.
            FailingStore failing(good);
            // renameValue is called on the record itself so that the failing store can be handed
            // in.
            EXPECT_EQ(row("run")->renameValue(failing, newName), 0) << newName << good;
            EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"run"})) << newName << good;
            EXPECT_EQ(storedValue("k", "run"), five) << newName << good;
        }
    }
    EXPECT_NE(row("run"), nullptr);
}

TEST_F(ValueEditTest, aValueWhoseKeyRecordIsGoneIsNotWritten)
{
    writeString("k", "v", "before");
    openWindow();
    KeyRecord* key = keyRecord("k");
    showValues(key);
    // The list still shows the values, but the key they belong to no longer has a record. Neither
    // edit may write through what is left, so the stored name and data have to stay.
    window->keyTree.deleteObject(key);

    editName("v", "renamed");
    // The result is ignored, as it does not matter here whether an editor opens; what counts is
    // the store.
    editData("v", "after");

    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"v"}));
    EXPECT_EQ(storedValue("k", "v"), text("before"));
}

TEST_F(ValueEditTest, renameAndModifyOpenTheCursoredValuesCells)
{
    writeString("k", "v", "data");
    openWindow();
    showValues(keyRecord("k"));
    // Both commands take the row under the cursor, so it is set before each of them, the second
    // time on the row's new name.
    list->setCursor(row("v"));

    list->renameSelected();
    ASSERT_NE(openEditor(), nullptr);
    // The editor holds the name and not the data, which shows that Rename opened the right cell.
    EXPECT_EQ(openEditor()->text().toStdString(), "v");
    retypeAndEnter("w");
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"w"}));

    list->setCursor(row("w"));
    EXPECT_TRUE(retypeInStringEditor([&] { list->modify(); }, "changed"));
    EXPECT_EQ(storedValue("k", "w"), text("changed"));
}

TEST_F(ValueEditTest, profileKeyNamesCompareExactly)
{
    writeValue(RootUserProfile, "App", "a", ValueTypeString, std::string("first\0", 6));
    writeValue(RootUserProfile, "App", "b", ValueTypeString, std::string("second\0", 7));
    openWindow();
    showValues(keyRecord("App", RootUserProfile));

    // In a profile, a and A are different names, so this is a plain move and the old name must be
    // gone afterwards.
    editName("a", "A");
    EXPECT_EQ(storedValue(RootUserProfile, "App", "A"), text("first"));
    EXPECT_FALSE(storedValue(RootUserProfile, "App", "a"));

    // b is taken by exact spelling, so the rename is refused and both values keep their data.
    editName("A", "b");
    EXPECT_EQ(storedValue(RootUserProfile, "App", "A"), text("first"));
    EXPECT_EQ(storedValue(RootUserProfile, "App", "b"), text("second"));
}

TEST_F(ValueEditTest, theDefaultRowsNameCannotBeEdited)
{
    writeString("k", "v", "x");
    openWindow();
    showValues(keyRecord("k"));

    list->editObject(row("(Default)"), &list->nameColumn());
    // Runs what is pending, so an editor that opened late would be noticed too.
    QCoreApplication::processEvents();

    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"v"}));
}

TEST_F(ValueEditTest, stringDataAreWrittenAsEditedWithTheirTerminator)
{
    writeString("k", "s", "before");
    openWindow();
    showValues(keyRecord("k"));

    // The text has markup in it to show that it is stored and displayed as typed.
    EXPECT_TRUE(editData("s", "after <b>"));
    EXPECT_EQ(storedValue("k", "s"), text("after <b>"));
    EXPECT_EQ(shownData("s"), "\"after <b>\"");

    editData("s", "");
    // Emptied text is still one byte long, the terminator; it is not stored as data of length
    // zero.
    EXPECT_EQ(storedValue("k", "s"), (StoredValue{ValueTypeString, std::string(1, '\0')}));
    EXPECT_EQ(shownData("s"), "\"\"");
}

TEST_F(ValueEditTest, theDefaultRowsDataGoToTheUnnamedValue)
{
    writeString("k", "v", "x");
    openWindow();
    showValues(keyRecord("k"));

    EXPECT_TRUE(editData("(Default)", "unnamed"));

    // A null name stands for the unnamed value. The next check makes sure that the row's label was
    // not taken for a real name.
    EXPECT_EQ(storedValue("k", nullptr), text("unnamed"));
    EXPECT_FALSE(storedValue("k", "(Default)"));
}

TEST_F(ValueEditTest, aNameOfAnyBytesIsWrittenBackAsItWas)
{
    // The last two bytes are not valid UTF-8, so the list cannot show them as they are. The record
    // is therefore found as the one row that is not the default, not by its text.
    const std::string name = "latin \xe9\xff";
    writeString("k", name.c_str(), "before");
    openWindow();
    showValues(keyRecord("k"));
    ValueRecord* record = nullptr;
    ICnrCtl::ObjectCursor cursor(*list);
    for (ICnrObj* object = cursor.first(); object && !record; object = cursor.next())
        if (!static_cast<ValueRecord*>(object)->isDefault())
            record = static_cast<ValueRecord*>(object);
    ASSERT_NE(record, nullptr);

    EXPECT_TRUE(retypeInStringEditor([&] { list->editObject(record, &list->dataColumn()); }, "after"));

    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{name}));
    EXPECT_EQ(storedValue("k", name.c_str()), text("after"));
}

TEST_F(ValueEditTest, bytesTheUserDidNotTouchAreWrittenBackAsTheyWere)
{
    // held serves as both the name and the data, typed is added at the end, and written is the
    // name expected afterwards. In the first case the literal is split because \xe9 followed by a
    // 2 would be read as one longer escape.
    struct Bytes {
        const char* held;
        const char* typed;
        std::string written;
    };
    // Latin-1 bytes, a cut sequence, UTF-8 of the private-use characters that stand
    // for bytes, a surrogate's UTF-8 and valid UTF-8 beside them.
    const Bytes cases[] = {
        {"caf\xe9", "2",
         "caf\xe9"
         "2"},
        {"\xff\xfe\xc3", "\xc3\xa9", "\xff\xfe\xc3\xc3\xa9"},
        {"\xef\x9e\x80\xef\x9f\xbf", "x", "\xef\x9e\x80\xef\x9f\xbfx"},
        {"\xed\xa0\x80 \xc3\xa9t\xc3\xa9", "!", "\xed\xa0\x80 \xc3\xa9t\xc3\xa9!"},
    };
    // Every case has a key of its own, k0 to k3, so the exact name lists below see one value at a
    // time.
    for (std::size_t n = 0; n < std::size(cases); ++n)
        writeString(("k" + std::to_string(n)).c_str(), cases[n].held, cases[n].held);
    openWindow();
    int n = 0;
    for (const Bytes& c : cases) {
        const std::string key = "k" + std::to_string(n++);
        showValues(keyRecord(key.c_str()));

        list->editObject(row(c.held), &list->nameColumn());
        appendAndEnter(c.typed);
        EXPECT_EQ(storedNames(RootUsers, key.c_str()), (Names{c.written})) << key;
        // Stops here if the row is missing, because the steps below edit it under its new name.
        ASSERT_NE(row(c.written), nullptr) << key;

        // The container's own start of an edit, as a click into the cell makes it.
        list->ICnrCtl::editObject(row(c.written), &list->dataColumn());
        appendAndEnter(c.typed);
        // The name was changed first and the data are still as held, so one addition is expected.
        // The string editor then adds typed again: in the first case the data end in 2 after the
        // first edit and in 22 after the second, while the name keeps its one 2.
        const std::string once = c.held + std::string(c.typed);
        EXPECT_EQ(storedValue(key.c_str(), c.written.c_str()), text(once)) << key;

        // The string editor shows the name as the list does and keeps the bytes too.
        const std::vector<std::string> listed = shownNames();
        EXPECT_TRUE(inEditor([&] { list->editObject(row(c.written), &list->dataColumn()); },
                             [&](QWidget* editor) {
                                 // Every single-line field in the editor has to show a name just
                                 // as the list shows it, so both must turn odd bytes into text in
                                 // the same way.
                                 for (QLineEdit* field : editor->findChildren<QLineEdit*>())
                                     EXPECT_NE(std::find(listed.begin(), listed.end(), field->text().toStdString()),
                                               listed.end())
                                         << key;
                                 auto* edit = editor->findChild<QPlainTextEdit*>();
                                 // With Control, End goes to the end of the whole text and not
                                 // just of the current line.
                                 QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
                                 typeInto(edit, c.typed);
                                 // Return finishes the editor here; a line break added instead
                                 // would show in the stored data.
                                 QTest::keyClick(edit, Qt::Key_Return);
                             }))
            << key;
        EXPECT_EQ(storedValue(key.c_str(), c.written.c_str()), text(once + c.typed)) << key;
    }
}

TEST_F(ValueEditTest, aLongStringOpenedAndClosedInPlaceIsNotWritten)
{
    std::string longText;
    // Twenty characters at a time reach exactly 40000 after 2000 rounds.
    while (longText.size() < 40000)
        longText += "0123456789abcdefghij";
    writeString("k", "long", longText);
    writeString("other", "o", "x");
    openWindow();
    showValues(keyRecord("k"));

    // Closed with Enter: what another program wrote meanwhile stays.
    list->ICnrCtl::editObject(row("long"), &list->dataColumn());
    ASSERT_NE(openEditor(), nullptr);
    // QLineEdit stops at 32767 characters unless told otherwise, so this shows that the edit opens
    // with the whole string.
    EXPECT_EQ(openEditor()->text().size(), 40000);
    // Written while the edit is open. Enter without a change must not put the text from the start
    // of the edit back over it.
    writeString("k", "long", longText + "theirs");
    QTest::keyClick(openEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(storedValue("k", "long"), text(longText + "theirs"));

    // Left open while another key is selected.
    writeString("k", "long", longText);
    // Fills the list again, so the row holds the restored string before the next edit starts.
    showValues(keyRecord("k"));
    list->ICnrCtl::editObject(row("long"), &list->dataColumn());
    ASSERT_NE(openEditor(), nullptr);
    // Showing another key takes away the row being edited; the open edit has to close without
    // writing.
    showValues(keyRecord("other"));
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(storedValue("k", "long"), text(longText));

    // A change at its end writes the whole string.
    showValues(keyRecord("k"));
    list->ICnrCtl::editObject(row("long"), &list->dataColumn());
    // One character more makes 40001, and all of them must be stored, so a cut on opening or on
    // writing would be found.
    appendAndEnter("!");
    EXPECT_EQ(storedValue("k", "long"), text(longText + "!"));
}

TEST_F(ValueEditTest, editingOtherDataInPlaceClosesAtOnceAndAsksForTheEditor)
{
    writeDword("k", "number", 1);
    writeValue(RootUsers, "k", "bytes", ValueTypeBinary, "\x01\x02");
    openWindow();
    CommandRecorder recorder;
    recorder.handleEventsFor(window.get());
    showValues(keyRecord("k"));

    for (const char* name : {"number", "bytes"}) {
        // Emptied for each value, so the list below must hold exactly one command.
        recorder.commands.clear();
        // The container's own start of an edit, as a click into the cell makes it.
        // The editor the command opens is left with Cancel.
        ModalAnswerer cancel("Cancel");
        list->ICnrCtl::editObject(row(name), &list->dataColumn());
        // The command is delivered from the event queue, and the editor it opens is answered by
        // cancel, which has to exist by then.
        processQueuedEvents();
        EXPECT_EQ(openEditor(), nullptr) << name;
        EXPECT_EQ(recorder.commands, std::vector<unsigned long>{8100}) << name;
    }
    // Neither the edit that closed nor the cancelled editor may have written anything.
    EXPECT_EQ(storedValue("k", "number")->data, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(storedValue("k", "bytes")->data, "\x01\x02");
}

TEST_F(ValueEditTest, aDwordEditWritesItsLeadingNumberOnlyWhenItFits)
{
    writeDword("k", "n", 7);
    openWindow();
    showValues(keyRecord("k"));
    // Reads the store at every call, since a value fetched once would not show later edits.
    auto stored = [this] { return storedValue("k", "n")->data; };

    // This is one more than 32 bits hold and would become 0 if the high bits were dropped. The
    // 20-digit number after it does not fit in 64 bits either, so the reading of the digits has to
    // notice the overflow itself.
    endDataEdit("n", "4294967296");
    EXPECT_EQ(stored(), std::string("\x07\0\0\0", 4));
    endDataEdit("n", "99999999999999999999");
    EXPECT_EQ(stored(), std::string("\x07\0\0\0", 4));
    // Text without a number leaves the 7 in place; it must not count as 0.
    endDataEdit("n", "no digits");
    EXPECT_EQ(stored(), std::string("\x07\0\0\0", 4));

    // The largest DWORD is still accepted, which fixes the limit from the other side.
    endDataEdit("n", "4294967295");
    EXPECT_EQ(stored(), "\xff\xff\xff\xff");
    // Reading stops at the first character that is not a digit: 12 is kept, stored as 0c 00 00 00,
    // and abc is dropped.
    endDataEdit("n", "12abc");
    EXPECT_EQ(stored(), std::string("\x0c\0\0\0", 4));
    EXPECT_EQ(shownData("n"), "0x0000000c (12)");
}
