#pragma once
// The base of every window of the class library. This core part knows only how to
// post an event to a window; the windows part adds everything that draws.

#include "platform/corvane/core/IEvent.h"

class QObject;
class QWidget;

class IWindow {
public:
    IWindow() = default;
    virtual ~IWindow();
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;

    // Queues the event for the window's handlers on the first thread; safe from any
    // thread. Events posted from one thread arrive in the order they were posted.
    // False when the window is gone or has no object to receive it.
    virtual bool postEvent(const IEvent& event) const;

    // The widget that draws the window; null for a window without one. Defined by the
    // windows part (corvane_windows), which every drawing window links.
    QWidget* widget() const;

protected:
    // The Qt object that receives posted events; set by the windows part.
    void setEventReceiver(QObject* receiver) { receiver_ = receiver; }
    QObject* eventReceiver() const { return receiver_; }

private:
    QObject* receiver_ = nullptr;
};
