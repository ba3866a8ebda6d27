// "Modify String Value" as its user sees it: the text opens selected in the edit,
// the dialog keys never reach the edit, and the text limit stops typing only.

#include "dialogs/StringValueDialog.h"
#include "EditorRun.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

class StringValueDialogTest : public ::testing::Test {
protected:
    StringValueDialogTest() { mainFrame.show(); }
    static QPlainTextEdit* edit(StringValueDialog& editor)
    {
        return static_cast<QPlainTextEdit*>(editor.edit().widget());
    }

    IFrameWindow mainFrame{1000};
};

TEST_F(StringValueDialogTest, opensWithTheWholeTextSelectedAndTheFocusInTheEdit)
{
    IString text("<i>hello</i> world");
    StringValueDialog editor(&mainFrame, 1013, "greeting", &text);
    EXPECT_EQ(editor.title(), "Modify String Value");
    EXPECT_EQ(editor.id(), 1013u);
    runEditor(editor, [&] {
        EXPECT_TRUE(editor.edit().hasFocus());
        EXPECT_EQ(edit(editor)->textCursor().selectedText(), "<i>hello</i> world");
        // Typing replaces the selection.
        QTest::keyClicks(edit(editor), "bye");
        EXPECT_EQ(edit(editor)->toPlainText(), "bye");
        editor.buttons().okButton().click();
    });
    EXPECT_EQ(text, "bye");
}

// A dialog key pressed in the edit, and whether it ends the dialog with Ok.
struct DialogKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool pressesOk;
};

class StringDialogKeyTest : public StringValueDialogTest, public ::testing::WithParamInterface<DialogKey> {};

TEST_P(StringDialogKeyTest, neverReachesTheEdit)
{
    IString text("ab");
    StringValueDialog editor(&mainFrame, 1013, "name", &text);
    bool stillInEdit = true;
    const unsigned long result = runEditor(editor, [&] {
        edit(editor)->moveCursor(QTextCursor::End);
        QTest::keyClick(edit(editor), GetParam().key, GetParam().modifiers);
        stillInEdit = editor.edit().hasFocus();
        if (editor.isVisible()) {
            EXPECT_EQ(editor.edit().text(), "ab");
            editor.buttons().cancelButton().click();
        }
    });
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(result, GetParam().pressesOk ? 1u : 0u);
    if (!GetParam().pressesOk) {
        EXPECT_FALSE(stillInEdit) << "the key should have moved the focus";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, StringDialogKeyTest,
                         ::testing::Values(DialogKey{"Return", Qt::Key_Return, Qt::NoModifier, true},
                                           DialogKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true},
                                           DialogKey{"Tab", Qt::Key_Tab, Qt::NoModifier, false},
                                           DialogKey{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, false}),
                         [](const ::testing::TestParamInfo<DialogKey>& info) { return std::string(info.param.name); });

TEST_F(StringValueDialogTest, typingAndPastingStopAtTheLimit)
{
    IString text(std::string(1020, 'x'));
    StringValueDialog editor(&mainFrame, 1013, "name", &text);
    runEditor(editor, [&] {
        edit(editor)->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit(editor), "abcdef");
        QApplication::clipboard()->setText("123");
        edit(editor)->paste();
        editor.buttons().okButton().click();
    });
    EXPECT_EQ(text, std::string(1020, 'x') + "abcd");
}

TEST_F(StringValueDialogTest, aStringLongerThanTheLimitOpensWholeAndCannotGrow)
{
    const std::string longText(40000, 'y');
    IString text(longText);
    StringValueDialog editor(&mainFrame, 1013, "name", &text);
    runEditor(editor, [&] {
        EXPECT_EQ(edit(editor)->toPlainText().size(), 40000);
        edit(editor)->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit(editor), "z");
        editor.buttons().okButton().click();
    });
    EXPECT_EQ(text, longText);
}

TEST_F(StringValueDialogTest, theEditIsAtLeastAHundredPixelsAndALineAndThreeQuartersHigh)
{
    IString text("x");
    StringValueDialog editor(&mainFrame, 1013, "name", &text);
    const QFontMetrics metrics(edit(editor)->font());
    const ISize least = editor.edit().calcMinimumSize();
    EXPECT_EQ(least.width(), 100);
    EXPECT_EQ(least.height(), static_cast<long>(1.75 * metrics.height()));
    EXPECT_GE(edit(editor)->minimumHeight(), least.height());
}

}
