#pragma once
// The DWORD editor's key filter: a character is typed only when it is a digit of
// the base selected (0-9, and a-f or A-F in hexadecimal); keys without a
// character (Backspace, Delete, the arrows, Tab, Enter) all pass; Space, which
// types a blank, does not. First thread only.

#include "platform/corvane/windows/IKeyboardHandler.h"

class DwordKeyHandler : public KeyboardHandlerBase {
protected:
    bool virtualKeyPress(IKeyboardEvent& event) override;
    bool characterKeyPress(IKeyboardEvent& event) override;
};
