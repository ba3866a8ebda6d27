// In-place edits in the value list: renames of values and writes of their data,
// and the edits that are refused.

#include "tests/support/CommandRecorder.h"
#include "tests/support/FailingStore.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/values/ValueListFixture.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/ICnrEditHandler.h"
#include "platform/corvane/windows/WindowLink.h"
#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueRecord.h"

#include <QLineEdit>
#include <QTest>

using Names = std::vector<std::string>;

namespace {

StoredValue text(const std::string& value)
{
    return StoredValue{ValueTypeString, value + '\0'};
}

} // namespace

class ValueEditTest : public ValueListFixture {
protected:
    void editName(const std::string& row, const std::string& newName)
    {
        list->editObject(this->row(row), &list->nameColumn());
        retypeAndEnter(newName);
    }
    // Through the string editor, which the Data column opens.
    bool editData(const std::string& row, const std::string& newText)
    {
        return retypeInStringEditor([&] { list->editObject(this->row(row), &list->dataColumn()); }, newText);
    }
    // The end of an edit of row's Data cell with text, as the container reports it.
    void endDataEdit(const std::string& row, const std::string& text)
    {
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
    ASSERT_NE(row("new"), nullptr);
    EXPECT_EQ(row("old"), nullptr);
}

TEST_F(ValueEditTest, aRenameOntoAnotherValuesNameIsRefused)
{
    writeString("k", "old", "mine");
    writeString("k", "Other", "theirs");
    openWindow();
    showValues(keyRecord("k"));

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
            FailingStore failing(good);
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
    window->keyTree.deleteObject(key);

    editName("v", "renamed");
    editData("v", "after");

    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"v"}));
    EXPECT_EQ(storedValue("k", "v"), text("before"));
}

TEST_F(ValueEditTest, renameAndModifyOpenTheCursoredValuesCells)
{
    writeString("k", "v", "data");
    openWindow();
    showValues(keyRecord("k"));
    list->setCursor(row("v"));

    list->renameSelected();
    ASSERT_NE(openEditor(), nullptr);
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

    editName("a", "A");
    EXPECT_EQ(storedValue(RootUserProfile, "App", "A"), text("first"));
    EXPECT_FALSE(storedValue(RootUserProfile, "App", "a"));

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
    QCoreApplication::processEvents();

    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"v"}));
}

TEST_F(ValueEditTest, stringDataAreWrittenAsEditedWithTheirTerminator)
{
    writeString("k", "s", "before");
    openWindow();
    showValues(keyRecord("k"));

    EXPECT_TRUE(editData("s", "after <b>"));
    EXPECT_EQ(storedValue("k", "s"), text("after <b>"));
    EXPECT_EQ(shownData("s"), "\"after <b>\"");

    editData("s", "");
    EXPECT_EQ(storedValue("k", "s"), (StoredValue{ValueTypeString, std::string(1, '\0')}));
    EXPECT_EQ(shownData("s"), "\"\"");
}

TEST_F(ValueEditTest, theDefaultRowsDataGoToTheUnnamedValue)
{
    writeString("k", "v", "x");
    openWindow();
    showValues(keyRecord("k"));

    EXPECT_TRUE(editData("(Default)", "unnamed"));

    EXPECT_EQ(storedValue("k", nullptr), text("unnamed"));
    EXPECT_FALSE(storedValue("k", "(Default)"));
}

TEST_F(ValueEditTest, aNameOfAnyBytesIsWrittenBackAsItWas)
{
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

TEST_F(ValueEditTest, editingOtherDataInPlaceClosesAtOnceAndAsksForTheEditor)
{
    writeDword("k", "number", 1);
    writeValue(RootUsers, "k", "bytes", ValueTypeBinary, "\x01\x02");
    openWindow();
    CommandRecorder recorder;
    recorder.handleEventsFor(window.get());
    showValues(keyRecord("k"));

    for (const char* name : {"number", "bytes"}) {
        recorder.commands.clear();
        // The container's own start of an edit, as a click into the cell makes it.
        // The editor the command opens is left with Cancel.
        ModalAnswerer cancel("Cancel");
        list->ICnrCtl::editObject(row(name), &list->dataColumn());
        processQueuedEvents();
        EXPECT_EQ(openEditor(), nullptr) << name;
        EXPECT_EQ(recorder.commands, std::vector<unsigned long>{8100}) << name;
    }
    EXPECT_EQ(storedValue("k", "number")->data, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(storedValue("k", "bytes")->data, "\x01\x02");
}

TEST_F(ValueEditTest, aDwordEditWritesItsLeadingNumberOnlyWhenItFits)
{
    writeDword("k", "n", 7);
    openWindow();
    showValues(keyRecord("k"));
    auto stored = [this] { return storedValue("k", "n")->data; };

    endDataEdit("n", "4294967296");
    EXPECT_EQ(stored(), std::string("\x07\0\0\0", 4));
    endDataEdit("n", "99999999999999999999");
    EXPECT_EQ(stored(), std::string("\x07\0\0\0", 4));
    endDataEdit("n", "no digits");
    EXPECT_EQ(stored(), std::string("\x07\0\0\0", 4));

    endDataEdit("n", "4294967295");
    EXPECT_EQ(stored(), "\xff\xff\xff\xff");
    endDataEdit("n", "12abc");
    EXPECT_EQ(stored(), std::string("\x0c\0\0\0", 4));
    EXPECT_EQ(shownData("n"), "0x0000000c (12)");
}
