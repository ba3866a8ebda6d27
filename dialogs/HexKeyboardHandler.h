#pragma once
// The keys of the hexadecimal edit control. Moves keep the cursor on digits and
// characters and within the bytes there are (plus the place for one new byte);
// a hexadecimal digit in the hex part and a printable character in the character
// part are typed by the control, Delete and Backspace delete by it, and the
// control's edit handler then reads the changed line back into bytes. Enter goes
// to the parent (the dialog's canvas). Keys that cannot apply are consumed with no
// effect, and so is any editing key while text is selected, so that the text
// never stops showing the bytes. First thread only.

#include "platform/corvane/windows/IKeyboardHandler.h"

class HexEditControl;

class HexKeyboardHandler : public KeyboardHandlerBase {
public:
    explicit HexKeyboardHandler(HexEditControl* control) : control_(control) {}

protected:
    bool virtualKeyPress(IKeyboardEvent& event) override;
    bool characterKeyPress(IKeyboardEvent& event) override;

private:
    bool backspace();
    bool deleteKey();
    bool left();
    bool right();

    HexEditControl* control_;
};
