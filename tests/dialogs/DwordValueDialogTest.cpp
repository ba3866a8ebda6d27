// "Modify DWORD Value" as its user sees it: the key filter of each base, the base
// switches, and the repair of a number too large for 32 bits on focus loss, on a
// base switch and on Ok.

#include "dialogs/DwordValueDialog.h"
#include "EditorRun.h"
#include "tests/support/CaseName.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Each test gets a fresh fixture, so the frame that parents the editor is newly made and already
// shown when the test body starts. The helpers reach the Qt widgets behind the wrappers with
// unchecked casts, so they hold only while the entry is a QLineEdit and the base switches are
// QRadioButtons.
class DwordValueDialogTest : public ::testing::Test {
protected:
    DwordValueDialogTest() { mainFrame.show(); }
    static QLineEdit* entry(DwordValueDialog& editor) { return static_cast<QLineEdit*>(editor.entry().widget()); }
    static QRadioButton* radio(IRadioButton& button) { return static_cast<QRadioButton*>(button.widget()); }
    // Clears the entry and types with real key events, so the key filter sees each character;
    // setText would bypass it. An empty text sends no keys after Delete and leaves the entry
    // empty.
    static void retype(DwordValueDialog& editor, const char* text)
    {
        entry(editor)->selectAll();
        QTest::keyClick(entry(editor), Qt::Key_Delete);
        QTest::keyClicks(entry(editor), text);
    }

    IFrameWindow mainFrame{1000};
};

TEST_F(DwordValueDialogTest, opensInHexadecimalWithEightDigits)
{
    std::uint32_t value = 300;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    EXPECT_EQ(editor.title(), "Modify DWORD Value");
    EXPECT_TRUE(editor.hexadecimalButton().isSelected());
    EXPECT_FALSE(editor.decimalButton().isSelected());
    // 300 is 0x12C, shown in upper case and filled with zeros to eight digits.
    EXPECT_EQ(entry(editor)->text(), "0000012C");
    EXPECT_EQ(radio(editor.hexadecimalButton())->text(), "&Hexadecimal");
    EXPECT_EQ(radio(editor.decimalButton())->text(), "&Decimal");
    runEditor(editor, [&] {
        EXPECT_TRUE(editor.entry().hasFocus());
        editor.buttons().cancelButton().click();
    });
}

// Characters typed at the end of the entry, in one base, and what the entry shows.
struct Typing {
    bool decimal;
    const char* typed;
    const char* shown;
};

class DwordTypingTest : public DwordValueDialogTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(DwordTypingTest, onlyDigitsOfTheBaseAreTyped)
{
    std::uint32_t value = 0;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        // The editor opens in hexadecimal, so only the decimal cases need a switch, and it has to
        // come before the typing because the filter follows the selected base.
        if (GetParam().decimal)
            QTest::mouseClick(radio(editor.decimalButton()), Qt::LeftButton);
        // Removes the opening zero, which would otherwise stand in front of the typed characters.
        retype(editor, "");
        QTest::keyClicks(entry(editor), GetParam().typed);
        EXPECT_EQ(entry(editor)->text().toStdString(), GetParam().shown);
        editor.buttons().cancelButton().click();
    });
}

// In hexadecimal "1g.aF-9 " loses g, the point, the minus and the space, and the letters keep the
// case they were typed in. The 22-digit case shows that the entry does not stop at eight digits,
// which is how a number too large for 32 bits can be entered at all.
INSTANTIATE_TEST_SUITE_P(Keys, DwordTypingTest,
                         ::testing::Values(Typing{false, "1g.aF-9 ", "1aF9"},
                                           Typing{false, "0123456789abcdefABCDEF", "0123456789abcdefABCDEF"},
                                           Typing{true, "1g.aF-9 ", "19"}, Typing{true, "A7b", "7"}),
                         [](const ::testing::TestParamInfo<Typing>& info) {
                             // The base goes into the name because the same typed text occurs in
                             // both bases and test names must be unique within a suite.
                             return std::string(info.param.decimal ? "Decimal_" : "Hexadecimal_") +
                                    caseName(info.param.typed);
                         });

TEST_F(DwordValueDialogTest, backspaceAndTheArrowsPassTheFilter)
{
    std::uint32_t value = 0xAB;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        // 0xAB opens as "000000AB". Backspace at the end leaves "000000A", Left steps in front of
        // the A, and the second Backspace takes the zero before it, which gives "00000A".
        entry(editor)->setCursorPosition(8);
        QTest::keyClick(entry(editor), Qt::Key_Backspace);
        QTest::keyClick(entry(editor), Qt::Key_Left);
        QTest::keyClick(entry(editor), Qt::Key_Backspace);
        EXPECT_EQ(entry(editor)->text(), "00000A");
        editor.buttons().cancelButton().click();
    });
}

TEST_F(DwordValueDialogTest, switchingTheBaseRewritesTheNumber)
{
    std::uint32_t value = 0;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        QTest::mouseClick(radio(editor.decimalButton()), Qt::LeftButton);
        // The decimal form has no leading zeros, so zero is a single digit.
        EXPECT_EQ(entry(editor)->text(), "0");
        retype(editor, "300");
        QTest::mouseClick(radio(editor.hexadecimalButton()), Qt::LeftButton);
        EXPECT_TRUE(editor.hexadecimalButton().isSelected());
        EXPECT_EQ(entry(editor)->text(), "0000012C");
        QTest::mouseClick(radio(editor.decimalButton()), Qt::LeftButton);
        EXPECT_EQ(entry(editor)->text(), "300");
        editor.buttons().cancelButton().click();
    });
}

// Every value reads back the same through both forms, and Ok stores it.
class DwordRoundTripTest : public DwordValueDialogTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(DwordRoundTripTest, throughBothBasesAndOk)
{
    std::uint32_t value = GetParam();
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    const unsigned long result = runEditor(editor, [&] {
        QTest::mouseClick(radio(editor.decimalButton()), Qt::LeftButton);
        EXPECT_EQ(entry(editor)->text().toStdString(), std::to_string(GetParam()));
        QTest::mouseClick(radio(editor.hexadecimalButton()), Qt::LeftButton);
        // Only the width is checked here; the digits are proved by the way back to decimal and by
        // the stored value at the end.
        EXPECT_EQ(entry(editor)->text().size(), 8);
        QTest::mouseClick(radio(editor.decimalButton()), Qt::LeftButton);
        value = 12345; // the editor must store what it shows, not keep the variable
        editor.buttons().okButton().click();
    });
    // Ok yields 1, which differs from the 98 and 99 that runEditor uses when it has to end the
    // dialog itself.
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(value, GetParam());
}

// The values cover both ends of the range and 0x80000000, the first one with the top bit set,
// which would turn negative if it passed through a signed 32-bit number.
INSTANTIATE_TEST_SUITE_P(Values, DwordRoundTripTest,
                         ::testing::Values(0u, 1u, 0x12Cu, 123456789u, 0x80000000u, 0xFFFFFFFFu),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Value" + std::to_string(info.param);
                         });

TEST_F(DwordValueDialogTest, aDecimalTooLargeIsReplacedWhenTheEntryLosesTheFocus)
{
    std::uint32_t value = 77;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        QTest::mouseClick(radio(editor.decimalButton()), Qt::LeftButton);
        // The entry must hold the focus before it can lose it, and the click on the radio button
        // may have moved it away.
        editor.entry().setFocus();
        // 4294967296 is 2 to the 32nd, one more than fits, so the opening value 77 comes back. One
        // less is the largest valid value and stays.
        retype(editor, "4294967296");
        editor.nameField().setFocus();
        EXPECT_EQ(entry(editor)->text(), "77");
        editor.entry().setFocus();
        retype(editor, "4294967295");
        editor.nameField().setFocus();
        EXPECT_EQ(entry(editor)->text(), "4294967295");
        editor.buttons().cancelButton().click();
    });
    // Cancel leaves the variable alone, although the entry last showed a valid number.
    EXPECT_EQ(value, 77u);
}

TEST_F(DwordValueDialogTest, aHexadecimalTooLargeIsReplacedOnTheSwitchToDecimal)
{
    std::uint32_t value = 5;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        // Nine hexadecimal digits with a leading 1 need 33 bits, so the opening value 5 replaces
        // them.
        retype(editor, "123456789");
        // QAbstractButton::click does not move the focus as a mouse click can, so the repair has
        // to come from the base switch itself and not from a focus loss before it.
        radio(editor.decimalButton())->click();
        EXPECT_EQ(entry(editor)->text(), "5");
        editor.buttons().cancelButton().click();
    });
}

TEST_F(DwordValueDialogTest, aLongDecimalThatFitsKeepsItsValueOnTheSwitchToHexadecimal)
{
    std::uint32_t value = 5;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        radio(editor.decimalButton())->click();
        // Also nine digits, but 123456789 is 0x075BCD15 and fits; judging the size by the number
        // of digits would wrongly discard it.
        retype(editor, "123456789");
        radio(editor.hexadecimalButton())->click();
        EXPECT_EQ(entry(editor)->text(), "075BCD15");
        editor.buttons().cancelButton().click();
    });
}

TEST_F(DwordValueDialogTest, enterOnATooLargeDecimalStoresTheOpeningValue)
{
    std::uint32_t value = 9;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    const unsigned long result = runEditor(editor, [&] {
        radio(editor.decimalButton())->click();
        editor.entry().setFocus();
        // This is 2 to the 32nd plus 4. Cutting it to 32 bits would store 4, while the test
        // expects the opening value 9.
        retype(editor, "4294967300");
        QTest::keyClick(entry(editor), Qt::Key_Return);
    });
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(value, 9u);
}

TEST_F(DwordValueDialogTest, okWithAnEmptyEntryStoresZero)
{
    std::uint32_t value = 9;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        // An empty entry counts as the number zero; unlike a number that is too large, it does not
        // bring back the opening value 9.
        retype(editor, "");
        QTest::keyClick(entry(editor), Qt::Key_Return);
    });
    EXPECT_EQ(value, 0u);
}

TEST_F(DwordValueDialogTest, clickingTheSelectedBaseChangesNothing)
{
    std::uint32_t value = 0;
    DwordValueDialog editor(&mainFrame, 1012, "number", &value);
    runEditor(editor, [&] {
        retype(editor, "300");
        QTest::mouseClick(radio(editor.hexadecimalButton()), Qt::LeftButton);
        EXPECT_TRUE(editor.hexadecimalButton().isSelected());
        // The typed text stays as it is; a rewrite would have padded it to "00000300".
        EXPECT_EQ(entry(editor)->text(), "300");
        editor.buttons().cancelButton().click();
    });
}

}
