#pragma once
// A message box. With a display it is a real modal box; without one (no window
// system, as on a server or in a script) it writes its title and text to standard
// error and gives the default button's answer.

#include "platform/corvane/core/IString.h"

class IWindow;

class IMessageBox {
public:
    enum Style : unsigned long {
        okButton = 0x0001,
        okCancelButton = 0x0002,
        retryCancelButton = 0x0004,
        yesNoButton = 0x0008,
        yesNoCancelButton = 0x0010,
        enterButton = 0x0020,
        enterCancelButton = 0x0040,
        informationIcon = 0x0100,
        warningIcon = 0x0200,
        errorIcon = 0x0400,
        queryIcon = 0x0800,
        defButton1 = 0x0000,
        defButton2 = 0x1000,
        moveable = 0x2000,
        applicationModal = 0x4000,
    };
    enum Response { unknown, enter, ok, cancel, retry, yes, no };

    // owner may be null: the box then belongs to no window.
    explicit IMessageBox(IWindow* owner);

    IMessageBox& setTitle(const IString& title);
    // Shows the box until it is answered; text is plain text, never markup.
    Response show(const IString& text, unsigned long style, unsigned long helpId = 0);

private:
    IWindow* owner_;
    IString title_;
};
