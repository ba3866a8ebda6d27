#pragma once
// When the DWORD editor's entry field loses the focus, a number that does not fit
// 32 bits is replaced by the value the editor opened with (isValueInvalid). First
// thread only.

#include "platform/corvane/windows/IFocusHandler.h"

class DwordFocusHandler : public IFocusHandler {
protected:
    bool lostFocus(IWindowEvent& event) override;
};
