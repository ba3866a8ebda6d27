#pragma once
// Lays the hexadecimal edit control's lines out again for its new width: as many
// bytes per line as fit (at least one), measured in "X" widths of its font. The
// first sizing keeps the bytes per line the control was made with.
// First thread only.

#include "platform/corvane/windows/IResizeHandler.h"

class HexEditControl;

class HexResizeHandler : public ResizeHandlerBase {
public:
    explicit HexResizeHandler(HexEditControl* control) : control_(control) {}

protected:
    bool windowResize(IResizeEvent& event) override;

private:
    HexEditControl* control_;
};
