#pragma once
// Where the desktop shell opens a new frame window that asks for no size of its
// own: two thirds of the free screen area each way, in the middle of it. Frames
// otherwise open as small as their contents allow.

class IFrameWindow;

void applyShellPosition(IFrameWindow& frame);
