#pragma once
// Swallows the mouse buttons on a base button that is already selected, so that
// a base switch runs only on a real change. First thread only.

#include "platform/corvane/windows/MouseHandlerBase.h"

class DwordClickHandler : public MouseHandlerBase {
protected:
    bool mouseClicked(IMouseClickEvent& event) override;
};
