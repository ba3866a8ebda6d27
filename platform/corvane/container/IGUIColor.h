#pragma once
// The colours that the desktop gives item windows (lists and trees).

#include "platform/corvane/windows/IColor.h"

class IGUIColor : public IColor {
public:
    enum SysColor { hiliteBgnd, hiliteFgnd, windowBgnd, windowText };
    explicit IGUIColor(SysColor color);
};
