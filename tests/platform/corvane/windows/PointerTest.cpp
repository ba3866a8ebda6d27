// The wait pointer and the pointer position.

#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/WinPointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Qt keeps override cursors on a stack and returns null when it is empty. No override therefore
// counts as the arrow here.
Qt::CursorShape desktopPointer()
{
    const QCursor* shown = QGuiApplication::overrideCursor();
    return shown ? shown->shape() : Qt::ArrowCursor;
}

TEST(PointerTest, theWaitPointerShowsAtOnceAndTheRememberedOneComesBack)
{
    IFrameWindow frame(1000);
    const IPointerHandle remembered = frame.mousePointer();
    EXPECT_EQ(remembered, static_cast<IPointerHandle>(SPTR_ARROW));

    const HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, false);
    ASSERT_NE(wait, 0u);
    WinSetPointer(HWND_DESKTOP, wait);
    frame.applyPointerShape(wait);
    EXPECT_EQ(desktopPointer(), Qt::WaitCursor);
    EXPECT_EQ(frame.widget()->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(frame.mousePointer(), wait);

    // Setting the wait pointer again does not stack: one arrow undoes it.
    WinSetPointer(HWND_DESKTOP, wait);
    WinSetPointer(HWND_DESKTOP, remembered);
    frame.applyPointerShape(remembered);
    // A null override cursor means the stack is empty, so an entry left behind by the second wait
    // call would show up here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(frame.mousePointer(), remembered);
}

TEST(PointerTest, aNudgedPointerPositionCanBeReadBack)
{
    POINTL at{};
    ASSERT_TRUE(WinQueryPointerPos(HWND_DESKTOP, &at));
    // The axes move in opposite directions, so swapped axes would fail the checks below: from
    // (100, 100) the pointer must read back as (101, 99).
    WinSetPointerPos(HWND_DESKTOP, at.x + 1, at.y - 1);
    POINTL moved{};
    WinQueryPointerPos(HWND_DESKTOP, &moved);
    EXPECT_EQ(moved.x, at.x + 1);
    EXPECT_EQ(moved.y, at.y - 1);
    EXPECT_FALSE(WinQueryPointerPos(HWND_DESKTOP, nullptr));
}

TEST(PointerTest, anUnknownSystemPointerIsNone)
{
    // 0 is the "no pointer" handle, the same value the wait pointer is checked against above.
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 999, false), 0u);
}

} // namespace
