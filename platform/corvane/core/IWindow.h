#pragma once
// The base of every window of the class library. This core part knows how to post
// an event to a window; the windows part (corvane_windows) adds everything that
// draws: the operations declared below under "windows part" are defined there, so
// only code that links corvane_windows may call them.

#include "platform/corvane/core/IEvent.h"

#include <QPointer>

#include <functional>

class IFont;
class ISize;
class QObject;
class QWidget;

// A mouse pointer: one of the system pointer ids (SPTR_ARROW, SPTR_WAIT, ...).
using IPointerHandle = unsigned long;

class IWindow {
public:
    IWindow() = default;
    // Destroys the window's widget (and with it the widgets of its child windows).
    virtual ~IWindow();
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;

    // Queues the event for the window's handlers on the first thread; safe from any
    // thread. Events posted from one thread arrive in the order they were posted.
    // False when the window is gone or has no object to receive it.
    virtual bool postEvent(const IEvent& event) const;
    // Takes the events posted to the window and not handled yet out of its queue,
    // giving each to release instead of the handlers, so that what an event carries
    // on the heap can be freed when the window goes first. First thread.
    void discardPostedEvents(const std::function<void(const IEvent&)>& release) const;

    // The window id given at construction.
    unsigned long id() const { return id_; }
    // Who receives the window's commands that its own handlers leave unhandled.
    IWindow* owner() const { return owner_; }
    IWindow& setOwner(IWindow* owner)
    {
        owner_ = owner;
        return *this;
    }

    // Windows part.

    // The widget that draws the window; null once it is gone.
    QWidget* widget() const;
    // The window that the window is drawn in; null for a top-level window.
    IWindow* parent() const;
    // The window with that id among the windows drawn directly in this one; null
    // when there is none.
    IWindow* childWithId(unsigned long id) const;
    // Moves the window into parent (null: makes it top-level).
    IWindow& setParent(IWindow* parent);

    IWindow& show(bool visible = true);
    IWindow& hide() { return show(false); }
    bool isVisible() const;
    IWindow& setFocus();
    // True when the window or one of its parts has the input focus.
    bool hasFocus() const;
    IWindow& setFont(const IFont& font);
    // Raises the window above its siblings, so that it is drawn over them.
    IWindow& positionOnSiblings();
    // The font the window draws with (its own or its parent's).
    IFont font() const;
    // Whether Tab and Backtab stop at the window.
    IWindow& enableTabStop(bool tabStop = true);
    // A disabled window takes no input and is drawn greyed.
    IWindow& enable(bool enabled = true);
    IWindow& disable() { return enable(false); }
    bool isEnabled() const;
    // The smallest size the window asks for in a canvas, beyond what its widget
    // needs anyway; the base asks for nothing more (0 x 0).
    virtual ISize calcMinimumSize() const;

    // The pointer shown over the window (SPTR_ARROW unless one was set).
    IPointerHandle mousePointer() const;
    IWindow& setMousePointer(IPointerHandle pointer);

protected:
    // The Qt object that receives posted events; set by the windows part.
    void setEventReceiver(QObject* receiver) { receiver_ = receiver; }
    QObject* eventReceiver() const { return receiver_; }

    // Windows part: makes widget this window's, with its id and owner. The window
    // then owns the widget.
    void attachWidget(QWidget* widget, unsigned long id, IWindow* owner);
    // Told when child made a widget of its own in this window; the base does nothing.
    virtual void childAttached(IWindow* child);

private:
    friend class WindowLink;
    QPointer<QObject> receiver_;
    // The windows part's event filter and handler list; destroyed before the widget.
    QPointer<QObject> link_;
    unsigned long id_ = 0;
    IWindow* owner_ = nullptr;
};
