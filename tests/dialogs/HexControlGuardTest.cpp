// What reaches the hexadecimal edit control other than its editing keys: the
// clipboard, a drop, typing over a selection, the mouse, Enter and Tab, and a
// change of width. The text shows the bytes whatever arrives.

#include "HexControlFixture.h"
#include "platform/corvane/windows/IKeyboardHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string nine = "ABCDEFGHI";
const std::string nineText = hexRow("0000", " 41 42 43 44 45 46 47 48", "ABCDEFGH") + "\n" + hexRow("0008", " 49", "I");

class HexControlGuard : public HexControlFixture {
protected:
    QPoint pointOf(unsigned long position) const
    {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(static_cast<int>(position));
        return edit()->cursorRect(cursor).center();
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, edit()->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(edit()->viewport(), &event);
    }
};

TEST_F(HexControlGuard, pasteIsRefused)
{
    fill(nine);
    control->moveCursorTo(0, 6);
    for (const QKeyCombination paste :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_V), QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}) {
        QApplication::clipboard()->setText("77 77");
        QTest::keyClick(edit(), paste.key(), paste.keyboardModifiers());
        EXPECT_EQ(shownText(), nineText);
        EXPECT_EQ(control->data(), nine);
    }
    // The control still takes its own keys afterwards.
    press("5");
    EXPECT_EQ(control->data(), "\x50"
                               "ABCDEFGHI");
}

TEST_F(HexControlGuard, cutDeleteAndTypingOverASelectionAreRefusedAndCopyWorks)
{
    fill(nine);
    for (const std::string keys : {"5", "{Del}", "{Back}", "Z"}) {
        control->selectRange(6, 12);
        press(keys);
        EXPECT_EQ(shownText(), nineText) << keys;
        EXPECT_EQ(control->data(), nine) << keys;
    }
    control->selectRange(6, 11);
    QTest::keyClick(edit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(shownText(), nineText);
    EXPECT_EQ(control->data(), nine);

    QApplication::clipboard()->clear();
    control->selectRange(6, 11);
    QTest::keyClick(edit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "41 42");
}

TEST_F(HexControlGuard, deletingAWordIsRefused)
{
    fill(nine);
    control->moveCursorTo(0, 12);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        QTest::keyClick(edit(), key, Qt::ControlModifier);
        EXPECT_EQ(shownText(), nineText);
        EXPECT_EQ(control->data(), nine);
    }
}

TEST_F(HexControlGuard, aDropIsRefused)
{
    fill(nine);
    auto* mime = new QMimeData;
    mime->setText("99 99 99");
    const QPoint at = pointOf(9);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit()->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit()->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit()->viewport(), &drop);
    delete mime;

    EXPECT_EQ(shownText(), nineText);
    EXPECT_EQ(control->data(), nine);
}

TEST_F(HexControlGuard, aDoubleClickSelectsNothingAndADraggedSelectionCollapses)
{
    fill(nine);
    const QPoint word = pointOf(7);
    QTest::mouseDClick(edit()->viewport(), Qt::LeftButton, Qt::NoModifier, word);
    EXPECT_FALSE(control->hasSelectedText());

    mouse(QEvent::MouseButtonPress, pointOf(6), Qt::LeftButton);
    mouse(QEvent::MouseMove, pointOf(20), Qt::LeftButton);
    EXPECT_TRUE(control->hasSelectedText());
    mouse(QEvent::MouseButtonRelease, pointOf(20), Qt::NoButton);
    EXPECT_FALSE(control->hasSelectedText());
    EXPECT_EQ(shownText(), nineText);
}

// Records the keys offered to the window it serves.
struct KeyRecorder : IKeyboardHandler {
    bool virtualKeyPress(IKeyboardEvent& event) override
    {
        keys.push_back(event.virtualKey());
        return true;
    }
    std::vector<IKeyboardEvent::VirtualKey> keys;
};

TEST_F(HexControlGuard, enterGoesToTheParentAndTabLeavesTheControl)
{
    KeyRecorder recorder;
    recorder.handleEventsFor(frame.get());
    HexEditControl next(104, frame.get(), 8);
    next.widget()->setGeometry(0, 310, 500, 80);
    next.show();
    fill(nine);
    QApplication::setActiveWindow(frame->widget());
    control->setFocus();
    control->moveCursorTo(0, 9);

    press("{Return}{Enter}");
    EXPECT_EQ(recorder.keys, (std::vector<IKeyboardEvent::VirtualKey>{IKeyboardEvent::newLine, IKeyboardEvent::enter}));
    press("{Tab}");
    EXPECT_EQ(shownText(), nineText);
    EXPECT_TRUE(next.widget()->hasFocus());
}

TEST_F(HexControlGuard, aNewWidthLaysTheBytesOutAgainAndTheCursorStaysWithItsByte)
{
    fill("ABCDEFGHIJKLMNOPQRST");
    control->moveCursorTo(1, 9);
    control->widget()->resize(25 * widthOfX() + widthOfX() / 2, 300);

    EXPECT_EQ(lines(),
              (std::vector<std::string>{"0000: 41 42 43 44 ABCD", "0004: 45 46 47 48 EFGH", "0008: 49 4A 4B 4C IJKL",
                                        "000C: 4D 4E 4F 50 MNOP", "0010: 51 52 53 54 QRST", "0014:             "}));
    EXPECT_EQ(control->cursorLine(), 2u);
    EXPECT_EQ(control->cursorColumn(), 6u);
    // Typing goes on under the new layout.
    press("{End}z");
    EXPECT_EQ(control->data(), "ABCDEFGHzIJKLMNOPQRST");

    control->widget()->resize(widthOfX() * 3, 300);
    const std::vector<std::string> shown = lines();
    ASSERT_EQ(shown.size(), 22u);
    EXPECT_EQ(shown[0], "0000: 41 A");
    EXPECT_EQ(shown[8], "0008: 7A z");
    EXPECT_EQ(shown[21], "0015:    ");
}

} // namespace
