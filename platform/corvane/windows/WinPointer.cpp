/*
 * Carries out the pointer calls with Qt's override cursor and QCursor; the window argument is
 * ignored throughout. The flag overrideShown must match whether our cursor lies on Qt's stack, so
 * it changes only together with that stack.
 */
#include "platform/corvane/windows/WinPointer.h"

#include "platform/corvane/windows/IApplication.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
// Whether the desktop pointer is ours; Qt stacks override cursors, we keep one.
bool overrideShown = false;
}

HPOINTER WinQuerySysPointer(HWND, long id, bool)
{
    return id == SPTR_ARROW || id == SPTR_TEXT || id == SPTR_WAIT ? static_cast<HPOINTER>(id) : 0;
}

bool WinSetPointer(HWND, HPOINTER pointer)
{
    IApplication::current().startWindowSystem();
    if (pointer == 0 || pointer == SPTR_ARROW) {
        // Restoring without a cursor of our own could take off one that other code had set.
        if (overrideShown)
            QGuiApplication::restoreOverrideCursor();
        overrideShown = false;
        return true;
    }
    // A handle other than SPTR_WAIT shows the text pointer here.
    const QCursor cursor(pointer == SPTR_WAIT ? Qt::WaitCursor : Qt::IBeamCursor);
    // Replacing the cursor keeps the stack at one entry, so a single restore is enough.
    if (overrideShown)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
    overrideShown = true;
    return true;
}

bool WinQueryPointerPos(HWND, POINTL* position)
{
    if (!position)
        return false;
    IApplication::current().startWindowSystem();
    const QPoint at = QCursor::pos();
    *position = {at.x(), at.y()};
    return true;
}

bool WinSetPointerPos(HWND, long x, long y)
{
    IApplication::current().startWindowSystem();
    QCursor::setPos(static_cast<int>(x), static_cast<int>(y));
    return true;
}
