// The multi-line edit as its user and its program see it: lines and positions,
// insert and overwrite typing, the text limit, bytes that are not UTF-8, and which
// changes its text-change handlers hear.

#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IKeyboardHandler.h"
#include "platform/corvane/windows/IMultiLineEdit.h"
#include "platform/corvane/windows/TextChangeHandlerBase.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CountingTextHandler : public TextChangeHandlerBase {
public:
    int changes = 0;

protected:
    // Returns false, so counting does not keep the event from anyone else.
    bool textChanged(IWindowEvent&) override
    {
        ++changes;
        return false;
    }
};

class MultiLineEditTest : public ::testing::Test {
protected:
    // The frame must stay declared before the edit, which takes its address while being built. The
    // ignoreTab style is what the Tab check further down relies on.
    MultiLineEditTest() : edit(103, &frame, &frame, IMultiLineEdit::ignoreTab)
    {
        frame.setClient(&edit);
        frame.show();
        frame.widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
        edit.setFocus();
    }
    QPlainTextEdit* widget() const { return static_cast<QPlainTextEdit*>(edit.widget()); }

    IFrameWindow frame{1000};
    IMultiLineEdit edit;
};

TEST_F(MultiLineEditTest, linesAreSeparatedByOneBreakPosition)
{
    edit.setText("0000: 41\n0008: 42\n0010:");
    ASSERT_EQ(edit.numberOfLines(), 3u);
    EXPECT_EQ(edit.lineText(1).text(), "0008: 42");

    edit.setCursorPosition(1 * (8 + 1) + 6);
    QTest::keyClick(widget(), Qt::Key_X);
    EXPECT_EQ(edit.lineText(1).text(), "0008: x42");

    edit.setLineText(1, "0008: 43");
    edit.removeLine(0);
    edit.addLineAsLast("0018:");
    EXPECT_EQ(edit.text().text(), "0008: 43\n0010:\n0018:");
    // Removing the last line also takes the break before it, so the text does not end in an empty
    // line.
    edit.removeLine(2);
    EXPECT_EQ(edit.text().text(), "0008: 43\n0010:");
}

TEST_F(MultiLineEditTest, overwriteTypingReplacesTheCharacterAtTheCursor)
{
    edit.setText("abcd");
    // The "x" goes in at 1 and leaves the cursor at 2, before "b". In overwrite mode "y" then
    // replaces that "b" and moves the cursor to 3, and the length stays 5.
    edit.setCursorPosition(1);
    QTest::keyClick(widget(), Qt::Key_X);
    EXPECT_EQ(edit.text().text(), "axbcd");

    edit.enableOverwrite();
    EXPECT_TRUE(edit.isOverwrite());
    QTest::keyClick(widget(), Qt::Key_Y);
    EXPECT_EQ(edit.text().text(), "axycd");
    EXPECT_EQ(edit.cursorPosition(), 3u);
}

// The limit of 1024 holds back typing, not setText, so all 1500 characters stay. The "z" typed at
// position 10 is refused because the text is already over the limit.
TEST_F(MultiLineEditTest, aTextLongerThanTheLimitStaysWholeButCannotGrow)
{
    const std::string longText(1500, 'w');
    edit.setLimit(1024);
    edit.setText(longText);
    EXPECT_EQ(edit.text(), longText);

    edit.setCursorPosition(10);
    QTest::keyClick(widget(), Qt::Key_Z);
    EXPECT_EQ(edit.text(), longText);

    // Room made by deleting may be typed into again, up to the length it had.
    QTest::keyClick(widget(), Qt::Key_Backspace);
    QTest::keyClick(widget(), Qt::Key_Z);
    EXPECT_EQ(edit.text().length(), 1500u);
    // subString counts from 1, so the character typed at cursor position 9 is number 10.
    EXPECT_EQ(edit.lineText(0).subString(10, 1), "z");
}

TEST_F(MultiLineEditTest, pastingIsCutToTheLimit)
{
    edit.setLimit(6);
    edit.setText("abcd");
    edit.setCursorPosition(4);
    QApplication::clipboard()->setText("123456");
    // Four of the six places are taken, so only the first two characters of the clipboard text
    // fit.
    widget()->paste();
    EXPECT_EQ(edit.text().text(), "abcd12");
}

TEST_F(MultiLineEditTest, bytesThatAreNotUtf8ComeBackUnchangedAlsoAfterAnEdit)
{
    // The literal is split because "e" is a hex digit and would otherwise become part of the
    // escape before it. The length of 6 is given explicitly.
    const IString latin1("Gr\xFC\xDF"
                         "e\x01",
                         6);
    edit.setText(latin1);
    EXPECT_EQ(edit.text(), latin1);

    edit.setCursorPosition(0);
    // Typing goes through Qt's own text, so this checks that the odd bytes survive the way there
    // and back, and not just an untouched copy.
    QTest::keyClick(widget(), Qt::Key_A);
    EXPECT_EQ(edit.text(), "a" + latin1);
}

// Three changes made by the program leave the count at 0, and one typed key raises it to 1. A
// handler can thus treat each call as an edit by the user.
TEST_F(MultiLineEditTest, onlyTheUsersChangesReachTextChangeHandlers)
{
    CountingTextHandler handler;
    handler.handleEventsFor(&edit);
    edit.setText("line one");
    edit.addLineAsLast("line two");
    edit.setLineText(0, "line 1");
    EXPECT_EQ(handler.changes, 0);

    edit.setCursorPosition(0);
    QTest::keyClick(widget(), Qt::Key_Q);
    EXPECT_EQ(handler.changes, 1);
}

TEST_F(MultiLineEditTest, selectionAndIgnoredTab)
{
    edit.setText("hello world");
    // The end is exclusive: 6 to 11 covers the five characters of "world".
    edit.selectRange(6, 11);
    EXPECT_TRUE(edit.hasSelectedText());
    EXPECT_EQ(edit.selectionStart(), 6u);
    EXPECT_EQ(edit.selectionEnd(), 11u);
    edit.selectAll();
    EXPECT_EQ(edit.selectionEnd() - edit.selectionStart(), 11u);

    edit.setCursorPosition(5);
    // With ignoreTab the key must not insert a tab character, so the text stays as it was.
    QTest::keyClick(widget(), Qt::Key_Tab);
    EXPECT_EQ(edit.text().text(), "hello world");
}

TEST_F(MultiLineEditTest, wordWrapAndUpdatingCanBeSwitched)
{
    // The same method switches wrapping off with false and on by default. Both the edit's own
    // answer and the Qt widget's mode are checked, so the two cannot drift apart.
    edit.enableWordWrap(false);
    EXPECT_FALSE(edit.isWordWrap());
    EXPECT_EQ(widget()->lineWrapMode(), QPlainTextEdit::NoWrap);
    edit.enableWordWrap();
    EXPECT_TRUE(edit.isWordWrap());

    edit.disableUpdate();
    EXPECT_FALSE(widget()->updatesEnabled());
    edit.enableUpdate();
    EXPECT_TRUE(widget()->updatesEnabled());
}

}
