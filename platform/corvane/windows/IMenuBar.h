#pragma once
// The menu bar of a frame window, built from a menu resource. Its commands go to
// the frame; F10 opens its first menu.

#include "platform/corvane/windows/IMenu.h"

class IFrameWindow;

class IMenuBar : public IMenu {
public:
    IMenuBar(unsigned long resourceId, IFrameWindow* frame);
};
