// Keys, mouse buttons, focus and size changes of a control reach its handlers as
// the class library's events, and a handler that takes one keeps it from the
// control.

#include "platform/corvane/windows/IFocusHandler.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IKeyboardHandler.h"
#include "platform/corvane/windows/IMultiLineEdit.h"
#include "platform/corvane/windows/IResizeHandler.h"
#include "platform/corvane/windows/MouseHandlerBase.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Swallows the character "x" and Enter, and notes every key it hears.
class SwallowingKeys : public KeyboardHandlerBase {
public:
    std::vector<std::string> heard;

protected:
    // Every virtual key except a bare modifier is noted, but only the two Enter keys are taken.
    // Home, for example, is noted and still moves the cursor.
    bool virtualKeyPress(IKeyboardEvent& event) override
    {
        // QTest presses the modifier keys themselves first.
        if (event.virtualKey() != IKeyboardEvent::other)
            heard.push_back(event.isCtrlDown() ? "ctrl+virtual" : "virtual");
        return event.virtualKey() == IKeyboardEvent::enter || event.virtualKey() == IKeyboardEvent::newLine;
    }
    bool characterKeyPress(IKeyboardEvent& event) override
    {
        // The character is noted before the decision, so a swallowed "x" still appears in the
        // list.
        heard.push_back((event.isAltDown() ? "alt+" : "") + event.character().text());
        return event.character() == "x";
    }
};

class NotingMouse : public MouseHandlerBase {
public:
    std::vector<IMouseClickEvent::MouseAction> actions;
    // When set, only the press is taken. Release, click and double click are noted and passed on.
    bool swallowPress = false;

protected:
    bool mouseClicked(IMouseClickEvent& event) override
    {
        actions.push_back(event.mouseAction());
        return swallowPress && event.mouseAction() == IMouseClickEvent::press;
    }
};

class NotingFocus : public IFocusHandler {
public:
    int gained = 0, lost = 0;

protected:
    // The comma operator counts first and then yields false, so the control still gets its focus
    // change.
    bool gotFocus(IWindowEvent&) override { return ++gained, false; }
    bool lostFocus(IWindowEvent&) override { return ++lost, false; }
};

class NotingSize : public ResizeHandlerBase {
public:
    ISize last;

protected:
    bool windowResize(IResizeEvent& event) override
    {
        // Only the latest size is kept, so a test reads the result of the last resize.
        last = event.newSize();
        return false;
    }
};

class InputHandlerTest : public ::testing::Test {
protected:
    // Both edits take the frame's address. Members are built in the order of their declaration, so
    // the frame must stay declared before them.
    InputHandlerTest() : edit(103, &frame, &frame), other(104, &frame, &frame)
    {
        frame.show();
        frame.widget()->activateWindow();
        // A constructor cannot use the ASSERT macros, because they return from the function, so
        // this check only records a failure.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
        // The two edits are placed apart, at heights 0 to 80 and 100 to 180, so that neither
        // covers the other.
        edit.widget()->setGeometry(0, 0, 200, 80);
        other.widget()->setGeometry(0, 100, 200, 80);
        // Each test starts with the focus in edit, which matters to the focus counts as well as to
        // typing.
        edit.setFocus();
    }
    QPlainTextEdit* widget() const { return static_cast<QPlainTextEdit*>(edit.widget()); }

    IFrameWindow frame{1000};
    IMultiLineEdit edit;
    IMultiLineEdit other;
};

TEST_F(InputHandlerTest, aTakenKeyNeverReachesTheControl)
{
    SwallowingKeys keys;
    keys.handleEventsFor(&edit);
    QTest::keyClicks(widget(), "axb");
    QTest::keyClick(widget(), Qt::Key_Return);
    QTest::keyClick(widget(), Qt::Key_Enter);
    QTest::keyClick(widget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(widget(), Qt::Key_Home, Qt::ControlModifier);
    // The "x" and both Enter keys were swallowed, so the text has neither an "x" nor a line break.
    // Alt+C was only noted and still typed its "c".
    EXPECT_EQ(edit.text().text(), "abc");
    EXPECT_EQ(keys.heard, (std::vector<std::string>{"a", "x", "b", "virtual", "virtual", "alt+c", "ctrl+virtual"}));

    keys.stopHandlingEventsFor(&edit);
    // Ctrl+Home was passed on and moved the cursor to the start, so this "x" lands in front of
    // "abc". It gets through because the handler is detached.
    QTest::keyClick(widget(), Qt::Key_X);
    EXPECT_EQ(edit.text().text(), "xabc");
}

// sendKey returns the answer of the target's handlers: true for Enter, which is taken, and false
// for "y". The events are built with edit, but the handlers of other hear them.
TEST_F(InputHandlerTest, aKeySentToAnotherWindowReachesItsHandlers)
{
    SwallowingKeys keys;
    keys.handleEventsFor(&other);
    const IKeyboardEvent enter(&edit, IKeyboardEvent::enter, IString(), false, false, false);
    EXPECT_TRUE(IKeyboardHandler::sendKey(&other, enter));
    const IKeyboardEvent y(&edit, IKeyboardEvent::none, "y", false, false, false);
    EXPECT_FALSE(IKeyboardHandler::sendKey(&other, y));
    EXPECT_EQ(keys.heard, (std::vector<std::string>{"virtual", "y"}));
}

TEST_F(InputHandlerTest, mouseButtonsArePressReleaseClickAndDoubleClick)
{
    NotingMouse mouse;
    mouse.handleEventsFor(&edit);
    // A plain text edit is a scroll area and gets mouse input through its viewport, so clicks are
    // sent there, although the handler is attached to the edit itself.
    QWidget* viewport = widget()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    using A = IMouseClickEvent;
    // The single click gives press, release and click, in that order. The double click adds just
    // one action.
    const std::vector<A::MouseAction> expected{A::press, A::release, A::click, A::doubleClick};
    EXPECT_EQ(mouse.actions, expected);
}

TEST_F(InputHandlerTest, aSwallowedPressNeverReachesTheControl)
{
    NotingMouse mouse;
    mouse.swallowPress = true;
    mouse.handleEventsFor(&edit);
    edit.setText("hello");
    edit.setCursorPosition(0);
    QWidget* viewport = widget()->viewport();
    // The point lies to the right of "hello", so an undisturbed press would move the cursor to the
    // end. With the press taken, the cursor stays at 0.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(190, 5));
    EXPECT_EQ(edit.cursorPosition(), 0u);
    mouse.swallowPress = false;
    // The same click without swallowing moves the cursor to 5, which shows that the first check
    // did not pass merely because the point was badly chosen.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(190, 5));
    EXPECT_EQ(edit.cursorPosition(), 5u);
}

TEST_F(InputHandlerTest, focusAndSizeChangesAreTold)
{
    NotingFocus focus;
    NotingSize size;
    focus.handleEventsFor(&edit);
    size.handleEventsFor(&edit);
    // The edit has the focus from the fixture, so moving it away and back gives one loss and one
    // gain. The handler was attached later and did not count the fixture's own setFocus.
    other.setFocus();
    edit.setFocus();
    EXPECT_EQ(focus.lost, 1);
    EXPECT_EQ(focus.gained, 1);
    edit.widget()->resize(150, 60);
    EXPECT_EQ(size.last, ISize(150, 60));
}

}
