#pragma once
// A mouse button event on a window: which button, what it did and where, in the
// window's own pixels (origin top left). A click is a press and a release of the
// same button inside the window; it is sent after the release.

#include "platform/corvane/windows/IPoint.h"
#include "platform/corvane/windows/IWindowEvent.h"

class IMouseClickEvent : public IWindowEvent {
public:
    enum MouseAction { press, release, click, doubleClick };
    enum MouseNumber { button1, button2, button3 };

    IMouseClickEvent(IWindow* window, MouseAction action, MouseNumber button, const IPoint& position)
        : IWindowEvent(window, IWindowEvent::mouseClick), action_(action), button_(button), position_(position)
    {
    }

    MouseAction mouseAction() const { return action_; }
    MouseNumber mouseNumber() const { return button_; }
    const IPoint& mousePosition() const { return position_; }

private:
    MouseAction action_;
    MouseNumber button_;
    IPoint position_;
};
