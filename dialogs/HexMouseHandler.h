#pragma once
// The mouse on the hexadecimal edit control: a double-click selects nothing, and
// a press, a release or a click drops any selection before the control places the
// cursor, so that a dragged selection collapses when the button goes up.
// First thread only.

#include "platform/corvane/windows/MouseHandlerBase.h"

class HexEditControl;

class HexMouseHandler : public MouseHandlerBase {
public:
    explicit HexMouseHandler(HexEditControl* control) : control_(control) {}

protected:
    bool mouseClicked(IMouseClickEvent& event) override;

private:
    HexEditControl* control_;
};
