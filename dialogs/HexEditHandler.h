#pragma once
// Told when the user's action changed the text of the hexadecimal edit control:
// the control reads the edited line back into bytes, or shows its bytes again when
// the change came from none of its keys. First thread only.

#include "platform/corvane/windows/TextChangeHandlerBase.h"

class HexEditControl;

class HexEditHandler : public TextChangeHandlerBase {
public:
    explicit HexEditHandler(HexEditControl* control) : control_(control) {}

protected:
    bool textChanged(IWindowEvent& event) override;

private:
    HexEditControl* control_;
};
