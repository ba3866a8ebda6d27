// The string and DWORD editors opened from the Data column: what Ok writes into
// the registry and into a profile file, what Cancel leaves, and what the list
// shows afterwards.

#include "tests/ui/values/ValueListFixture.h"

#include "store/ValueType.h"
#include "ui/values/ValueRecord.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Place {
    const char* name;
    RootCode root;
};

class ValueEditorTest : public ValueListFixture, public ::testing::WithParamInterface<Place> {
protected:
    RootCode root() const { return GetParam().root; }

    void show()
    {
        openWindow();
        showValues(keyRecord("k", root()));
    }
    bool openData(const char* name, const std::function<void(QWidget*)>& act)
    {
        return inEditor([&] { list->editObject(row(name), &list->dataColumn()); }, act);
    }
    static QLineEdit* numberEntry(QWidget* editor)
    {
        for (QLineEdit* field : editor->findChildren<QLineEdit*>())
            if (!field->isReadOnly())
                return field;
        return nullptr;
    }
    static void press(QWidget* editor, const char* button)
    {
        for (QPushButton* candidate : editor->findChildren<QPushButton*>())
            if (candidate->text() == button)
                return candidate->click();
        ADD_FAILURE() << "no button " << button;
        editor->close();
    }
};

TEST_P(ValueEditorTest, okWritesTheNewStringAndTheListShowsIt)
{
    writeValue(root(), "k", "s", ValueTypeString, std::string("before\0", 7));
    show();
    EXPECT_TRUE(retypeInStringEditor([&] { list->editObject(row("s"), &list->dataColumn()); }, "after"));
    EXPECT_EQ(storedValue(root(), "k", "s"), (StoredValue{ValueTypeString, std::string("after\0", 6)}));
    EXPECT_EQ(shownData("s"), "\"after\"");
}

TEST_P(ValueEditorTest, okWritesTheNewDwordAsFourBytesOfItsType)
{
    writeValue(root(), "k", "n", ValueTypeDword, std::string("\x07\0\0\0", 4));
    show();
    EXPECT_TRUE(openData("n", [](QWidget* editor) {
        QLineEdit* entry = numberEntry(editor);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), "00000007");
        entry->selectAll();
        QTest::keyClicks(entry, "1f2E");
        QTest::keyClick(entry, Qt::Key_Return);
    }));
    EXPECT_EQ(storedValue(root(), "k", "n"), (StoredValue{ValueTypeDword, std::string("\x2E\x1F\0\0", 4)}));
    EXPECT_EQ(shownData("n"), "0x00001f2e (7982)");
}

TEST_P(ValueEditorTest, cancelWritesNothingInEitherEditor)
{
    writeValue(root(), "k", "s", ValueTypeString, std::string("same\0", 5));
    writeValue(root(), "k", "n", ValueTypeDword, std::string("\x01\0\0\0", 4));
    show();
    EXPECT_TRUE(openData("s", [](QWidget* editor) {
        QTest::keyClicks(editor->findChild<QPlainTextEdit*>(), "typed");
        press(editor, "&Cancel");
    }));
    EXPECT_TRUE(openData("n", [](QWidget* editor) {
        QTest::keyClicks(numberEntry(editor), "FF");
        QTest::keyClick(numberEntry(editor), Qt::Key_Escape);
    }));
    EXPECT_EQ(storedValue(root(), "k", "s"), (StoredValue{ValueTypeString, std::string("same\0", 5)}));
    EXPECT_EQ(storedValue(root(), "k", "n"), (StoredValue{ValueTypeDword, std::string("\x01\0\0\0", 4)}));
    EXPECT_EQ(shownData("s"), "\"same\"");
}

TEST_P(ValueEditorTest, aLongStringOkdUnchangedWritesTheSameBytes)
{
    std::string text;
    for (int i = 0; text.size() < 40000; ++i)
        text += "line " + std::to_string(i) + " <b>&amp; ";
    text.resize(40000);
    const std::string stored = text + '\0';
    writeValue(root(), "k", "long", ValueTypeString, stored);
    show();
    EXPECT_TRUE(openData("long", [](QWidget* editor) {
        QTest::keyClick(editor->findChild<QPlainTextEdit*>(), Qt::Key_Return);
    }));
    const auto back = storedValue(root(), "k", "long");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type, ValueTypeString);
    EXPECT_EQ(back->data.size(), stored.size());
    // Compared as a whole only: gtest would print all 40,000 bytes of a difference.
    EXPECT_TRUE(back->data == stored) << "the bytes differ";
}

using ValueBytesTest = ValueListFixture;

TEST_F(ValueBytesTest, aStringThatIsNotUtf8OkdUnchangedWritesTheSameBytes)
{
    const std::string stored("Gr\xFC\xDF"
                             "e \xC3\0",
                             8);
    writeValue(RootUsers, "k", "latin", ValueTypeString, stored);
    openWindow();
    showValues(keyRecord("k"));
    EXPECT_TRUE(
        inEditor([&] { list->editObject(row("latin"), &list->dataColumn()); },
                 [](QWidget* editor) { QTest::keyClick(editor->findChild<QPlainTextEdit*>(), Qt::Key_Enter); }));
    EXPECT_EQ(storedValue("k", "latin"), (StoredValue{ValueTypeString, stored}));
}

struct Unchanged {
    const char* name;
    std::uint8_t type;
    std::string stored;
};

class UnchangedOkTest : public ValueListFixture, public ::testing::WithParamInterface<Unchanged> {};

TEST_P(UnchangedOkTest, okWithNothingChangedLeavesTheValueByteForByte)
{
    writeValue(RootUsers, "k", "v", GetParam().type, GetParam().stored);
    openWindow();
    showValues(keyRecord("k"));
    EXPECT_TRUE(inEditor([&] { list->editObject(row("v"), &list->dataColumn()); },
                         [](QWidget* editor) {
                             for (QPushButton* button : editor->findChildren<QPushButton*>())
                                 if (button->text() == "&Ok")
                                     return button->click();
                             ADD_FAILURE() << "no Ok button";
                             editor->close();
                         }));
    EXPECT_EQ(storedValue("k", "v"), (StoredValue{GetParam().type, GetParam().stored}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnchangedOkTest,
    ::testing::Values(Unchanged{"stringWithoutTerminator", ValueTypeString, "abc"},
                      Unchanged{"stringWithBytesAfterItsEnd", ValueTypeString, std::string("a\0b\0", 4)},
                      Unchanged{"stringOfNoBytes", ValueTypeString, ""},
                      Unchanged{"dwordOfTwoBytes", ValueTypeDword, "\x01\x02"},
                      Unchanged{"dwordOfEightBytes", ValueTypeDword, std::string("\x01\0\0\0\x02\0\0\0", 8)},
                      Unchanged{"binary", ValueTypeBinary, "\x01\x02"}),
    [](const ::testing::TestParamInfo<Unchanged>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Places, ValueEditorTest,
                         ::testing::Values(Place{"Registry", RootUsers}, Place{"UserProfile", RootUserProfile}),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}
