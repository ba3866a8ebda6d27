#pragma once
// An event that the windows part sends to a window's handlers: the window it is
// for, and a result that a handler may give back (a help panel, for one).

#include "platform/corvane/core/IEvent.h"

class IWindow;

class IWindowEvent : public IEvent {
public:
    // Event ids of the events the windows part sends.
    enum : unsigned long {
        command = 0x0020,       // parameter 1: the command id; parameter 2: its source
        systemCommand = 0x0021, // as command
        close = 0x0029,         // the frame is asked to close
        keysHelp = 0x022C,      // the help window asks for the keys-help panel
        keyPress = 0x120A,      // an IKeyboardEvent
        gotFocus = 0x120B,
        lostFocus = 0x120C,
        resize = 0x120D,     // an IResizeEvent
        mouseClick = 0x1210, // an IMouseClickEvent
        textChange = 0x1211, // the user changed a control's text
        select = 0x1212,     // a control became the selected one of its group
    };

    IWindowEvent(IWindow* window, unsigned long eventId, IEventParameter parameter1 = 0, IEventParameter parameter2 = 0)
        : IEvent(eventId, parameter1, parameter2), window_(window)
    {
    }

    IWindow* window() const { return window_; }
    IEventParameter result() const { return result_; }
    IWindowEvent& setResult(IEventParameter result)
    {
        result_ = result;
        return *this;
    }

private:
    IWindow* window_;
    IEventParameter result_ = 0;
};
