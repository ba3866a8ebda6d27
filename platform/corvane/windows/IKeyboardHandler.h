#pragma once
// Receives the key presses of a window before the window reacts to them: the
// container control, its in-place edit window and the dialog controls. A key a
// callback reports as handled is consumed; one it leaves goes on to the window.
// First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class IKeyboardEvent : public IWindowEvent {
public:
    enum VirtualKey {
        none,
        tab,
        backTab,
        enter,
        newLine,
        esc,
        space,
        backSpace,
        deleteKey,
        insert,
        home,
        end,
        up,
        down,
        left,
        right,
        pageUp,
        pageDown,
        f1,
        f2,
        f10,
        other,
    };

    IKeyboardEvent(IWindow* window, VirtualKey key, IString character, bool shift, bool ctrl, bool alt);

    // A key without a character of its own (Tab, Enter, the arrows, ...).
    bool isVirtual() const { return key_ != none; }
    VirtualKey virtualKey() const { return key_; }
    // The character typed (UTF-8); empty for a virtual key.
    const IString& character() const { return character_; }
    bool isShiftDown() const { return shift_; }
    bool isCtrlDown() const { return ctrl_; }
    bool isAltDown() const { return alt_; }

private:
    VirtualKey key_;
    IString character_;
    bool shift_, ctrl_, alt_;
};

class IKeyboardHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

    // Offers the key to the handlers of window, as if it had been pressed there;
    // true when one of them took it.
    static bool sendKey(IWindow* window, const IKeyboardEvent& key);

protected:
    virtual bool virtualKeyPress(IKeyboardEvent& event);
    virtual bool characterKeyPress(IKeyboardEvent& event);
};

// The name the dialog controls' handlers derive from.
using KeyboardHandlerBase = IKeyboardHandler;
