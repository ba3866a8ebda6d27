#include "ui/window/WaitPointer.h"

#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/WinPointer.h"

WaitPointer::WaitPointer(IFrameWindow& frame, long& step) : frame_(frame), remembered_(frame.mousePointer())
{
    POINTL position{};
    WinQueryPointerPos(HWND_DESKTOP, &position);
    position.x += step;
    position.y -= step;
    step = -step;
    frame_.applyPointerShape(WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, false));
    WinSetPointerPos(HWND_DESKTOP, position.x, position.y);
}

WaitPointer::~WaitPointer()
{
    frame_.applyPointerShape(remembered_);
}
