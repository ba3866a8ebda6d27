#pragma once
// Switches the DWORD editor's entry to the base just selected: the number is
// first repaired in the base it is written in (isValueInvalid), then rewritten in
// the new one. First thread only.

#include "platform/corvane/windows/ISelectHandler.h"

class DwordSelectHandler : public ISelectHandler {
protected:
    bool selected(IWindowEvent& event) override;
};
