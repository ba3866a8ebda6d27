#pragma once
// The dialog keys of a canvas, for the keys its controls leave to it or send to
// it: Tab and Backtab move the focus to the next or previous tab stop of the
// frame, Enter presses the frame's default button, and Escape sends the cancel
// command (id 2) up the canvas's owner chain. First thread only.

#include "platform/corvane/windows/IKeyboardHandler.h"

class DialogKeyHandler : public IKeyboardHandler {
public:
    enum : unsigned long { cancelCommand = 2 };

protected:
    bool virtualKeyPress(IKeyboardEvent& event) override;
};
