// The binary editor opened from the value list: what it shows, and what Ok and
// Cancel leave in the registry and in a profile file, the value's type kept.

#include "ValueListFixture.h"
#include "store/ValueType.h"
#include "tests/support/CaseName.h"
#include "ui/values/ValueRecord.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Stores a value, opens its binary editor from the value list, types into the hex field and
// presses a button, then reads back the stored type and bytes. The editor is modal, so editWith
// queues the typing before it opens the dialog, and the action it is given must end the dialog or
// the call never returns. The parameterised cases cover several value types and a profile file,
// while the last test looks at how the editor opens.
class BinaryEditTest : public ValueListFixture {
protected:
    // Opens the editor of the named value as Enter does, and runs act in its modal
    // loop; act ends the dialog.
    void editWith(const std::string& name, std::function<void(QWidget* dialog, QPlainTextEdit* hex)> act)
    {
        bool ran = false;
        // Queued before editObject, which blocks in the dialog's event loop; the timer fires
        // inside that loop. The captured references stay valid because this function is still
        // waiting there.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* hex = dialog->findChild<QPlainTextEdit*>();
            ASSERT_NE(hex, nullptr);
            ran = true;
            act(dialog, hex);
        });
        list->editObject(row(name), &list->dataColumn());
        // An ASSERT in the lambda leaves only the lambda. This line reports an action that never
        // ran, for instance because no dialog opened.
        EXPECT_TRUE(ran);
    }

    // Matches the button's full text including the "&" of its shortcut, hence "&Ok" in the cases.
    // It returns at the first match; reaching the end of the loop is a failure.
    static void click(QWidget* dialog, const char* text)
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text)
                return button->click();
        ADD_FAILURE() << "no button " << text;
    }
};

struct EditCase {
    const char* name;
    RootCode root;
    const char* path;
    std::uint8_t type;
    // A std::string rather than a char pointer, because the bytes may include zeros.
    std::string data;
    const char* keys; // typed on the first byte's high digit; "{Del}" deletes that byte
    const char* button;
    std::string stored;
};

class BinaryEditRoundTrip : public BinaryEditTest, public testing::WithParamInterface<EditCase> {};

TEST_P(BinaryEditRoundTrip, writesTheEditedBytesUnderTheValuesOwnType)
{
    const EditCase& c = GetParam();
    writeValue(c.root, c.path, "v", c.type, c.data);
    openWindow();
    showValues(keyRecord(c.path, c.root));

    editWith("v", [&](QWidget* dialog, QPlainTextEdit* hex) {
        // Wrapped in a std::string to compare the characters; comparing the two pointers would
        // not. Empty keys type nothing, so that case presses Ok on unchanged bytes.
        if (std::string(c.keys) == "{Del}")
            QTest::keyClick(hex, Qt::Key_Delete);
        else
            QTest::keyClicks(hex, c.keys);
        click(dialog, c.button);
    });

    EXPECT_EQ(storedValue(c.root, c.path, "v"), (StoredValue{c.type, c.stored}));
    // The row in the list must keep the type too, not only the stored value.
    EXPECT_EQ(row("v")->valueType(), c.type);
}

// The length is given because the constructor would otherwise stop at the first zero: four bytes
// for "one", four for "two" and one closing zero make nine.
const std::string multiString("one\0two\0\0", 9);

// Digits typed at the start insert a new byte and overwrite none: "7f" before 01 02 gives 7f 01
// 02, and "4f", the letter O, turns "one" into "Oone". "25" is a percent sign, so the four bytes
// of "%a%" with its zero become five. "{Del}" removes the first byte, which leaves the one-byte
// resource list empty but still stored under its type.
INSTANTIATE_TEST_SUITE_P(
    Values, BinaryEditRoundTrip,
    testing::Values(
        EditCase{"binary byte inserted", RootUsers, "k", ValueTypeBinary, "\x01\x02", "7f", "&Ok", "\x7f\x01\x02"},
        EditCase{"binary cancelled", RootUsers, "k", ValueTypeBinary, "\x01\x02", "7f", "&Cancel", "\x01\x02"},
        EditCase{"empty binary gets bytes", RootUsers, "k", ValueTypeBinary, "", "4142", "&Ok", "AB"},
        EditCase{"multi string unchanged", RootUsers, "k", ValueTypeMultiString, multiString, "", "&Ok", multiString},
        EditCase{"multi string edited", RootUsers, "k", ValueTypeMultiString, multiString, "4f", "&Ok",
                 "O" + multiString},
        EditCase{"expandable string edited", RootUsers, "k", ValueTypeExpandString, std::string("%a%\0", 4), "25",
                 "&Ok", std::string("%%a%\0", 5)},
        EditCase{"resource list edited", RootUsers, "k", ValueTypeResourceList, "\x10", "{Del}", "&Ok", ""},
        EditCase{"profile binary edited", RootUserProfile, "Application", ValueTypeBinary, "\x01\x02\x03", "{Del}",
                 "&Ok", "\x02\x03"}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(BinaryEditTest, opensOnTheValuesBytesWithALineForAppending)
{
    writeValue(RootUsers, "k", "eight", ValueTypeBinary, "ABCDEFGH");
    openWindow();
    showValues(keyRecord("k"));

    editWith("eight", [&](QWidget* dialog, QPlainTextEdit* hex) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Modify Binary Value");
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_EQ(QApplication::focusWidget(), hex);
        // Eight bytes fill the first line exactly, so a second one starts at offset 0008 with no
        // bytes, padded with blanks, as the place to append.
        EXPECT_EQ(hex->toPlainText().toStdString(), "0000: 41 42 43 44 45 46 47 48 ABCDEFGH\n"
                                                    "0008:                         ");
        // Enter reaches the dialog, which takes it for Ok; no line is inserted.
        QTest::keyClick(hex, Qt::Key_Return);
    });
    // Ok without an edit leaves the same eight bytes.
    EXPECT_EQ(storedValue("k", "eight"), (StoredValue{ValueTypeBinary, "ABCDEFGH"}));
}

} // namespace
