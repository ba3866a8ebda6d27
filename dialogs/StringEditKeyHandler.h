#pragma once
// Keeps Tab, Backtab, Enter and Newline from the string editor's edit: they go to
// the owner window (the dialog's canvas), which moves the focus or presses the
// default button, so the string never gets a tab or a line break typed into it.
// First thread only.

#include "platform/corvane/windows/IKeyboardHandler.h"

class StringEditKeyHandler : public KeyboardHandlerBase {
public:
    explicit StringEditKeyHandler(IWindow* owner) : owner_(owner) {}

protected:
    bool virtualKeyPress(IKeyboardEvent& event) override;

private:
    IWindow* owner_;
};
