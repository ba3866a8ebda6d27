#pragma once
// The Ok, Cancel and Help buttons of a value editor, in one row: Ok (id 105) is
// the frame's default button, Cancel (106) sends its command, and Help (107) asks
// for the editor's help instead of sending one. First thread only.

#include "platform/corvane/windows/IPushButton.h"
#include "platform/corvane/windows/ISetCanvas.h"

class DialogButtonRow : public ISetCanvas {
public:
    DialogButtonRow(unsigned long id, IWindow* parent, IWindow* owner);

    IPushButton& okButton() { return ok_; }
    IPushButton& cancelButton() { return cancel_; }
    IPushButton& helpButton() { return help_; }

private:
    IPushButton ok_;
    IPushButton cancel_;
    IPushButton help_;
};
