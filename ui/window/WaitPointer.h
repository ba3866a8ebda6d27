#pragma once
// Shows the wait pointer over a frame for as long as the object lives, then the
// pointer the frame showed before. The pointer is nudged by one pixel so that the
// window system shows the new shape at once; the nudges of one operation (its
// step) alternate in direction and so cancel out.

#include "platform/corvane/core/IWindow.h"

class IFrameWindow;

class WaitPointer {
public:
    // step starts at 1 and belongs to the calling operation.
    WaitPointer(IFrameWindow& frame, long& step);
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    IFrameWindow& frame_;
    IPointerHandle remembered_;
};
