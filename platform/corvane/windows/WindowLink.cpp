/*
 * Connects a Qt widget with its IWindow and carries events from Qt to the window's handlers. The
 * link filters the widget's events: translate() turns input into window events, and posted events
 * and close requests are taken in eventFilter(). All of them end in offer(), which asks the
 * handlers in turn until one reports the event handled. Commands do not come through the filter;
 * sendCommand() takes them from window to window along the owners. Events sent as IWindowEvent are
 * also kept on a stack per thread, from which windowEventOf() gives handlers their type back.
 */
#include "platform/corvane/windows/WindowLink.h"

#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/core/PostedEvent.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/ICommandEvent.h"
#include "platform/corvane/windows/IFocusHandler.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IMouseClickEvent.h"
#include "platform/corvane/windows/IResizeHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/KeyTranslation.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {
constexpr const char* windowProperty = "corvaneWindow";
// The windows part's events being dispatched on this thread, innermost last.
thread_local std::vector<IWindowEvent*> windowEvents;
}

WindowLink::WindowLink(IWindow* window, QWidget* widget) : QObject(widget), window_(window)
{
    // windowOf() reads this property back as void*, so exactly an IWindow* must be stored.
    widget->setProperty(windowProperty, QVariant::fromValue(static_cast<void*>(window)));
    widget->installEventFilter(this);
}

WindowLink::~WindowLink()
{
    // Handlers outlive windows often (members destroyed in either order); forget them.
    for (IHandler* handler : handlers_)
        std::erase(handler->windows_, window_);
    // If the widget outlives the link, windowOf() must no longer find the window through it.
    if (QWidget* widget = qobject_cast<QWidget*>(parent()))
        widget->setProperty(windowProperty, QVariant());
}

WindowLink* WindowLink::of(const IWindow* window)
{
    return window ? static_cast<WindowLink*>(window->link_.data()) : nullptr;
}

IWindow* WindowLink::windowOf(const QWidget* widget)
{
    return widget ? static_cast<IWindow*>(widget->property(windowProperty).value<void*>()) : nullptr;
}

// Turns on the translation of input, which otherwise stays off. A window whose mouse events go to
// an inner widget names that widget here, and it is filtered too.
void WindowLink::translateInput(QWidget* mouseWidget)
{
    translating_ = true;
    if (mouseWidget && mouseWidget != parent()) {
        mouseWidget_ = mouseWidget;
        mouseWidget->installEventFilter(this);
    }
}

void WindowLink::addHandler(IHandler* handler)
{
    handlers_.push_back(handler);
}

void WindowLink::removeHandler(IHandler* handler)
{
    auto found = std::find(handlers_.begin(), handlers_.end(), handler);
    if (found != handlers_.end())
        handlers_.erase(found);
}

bool WindowLink::dispatch(IEvent& event)
{
    return offer(event);
}

bool WindowLink::dispatch(IWindowEvent& event)
{
    // The stack must be popped after every offer. offer() catches what handlers throw, so the pop
    // is reached then too. A handler that causes another event nests a second entry on top.
    windowEvents.push_back(&event);
    const bool handled = offer(event);
    windowEvents.pop_back();
    return handled;
}

IWindowEvent* WindowLink::windowEventOf(IEvent& event)
{
    // Only the innermost event is compared. An event sent as a plain IEvent, such as a posted one,
    // is not on the stack and gives null, even if its id equals that of a window event.
    return !windowEvents.empty() && windowEvents.back() == &event ? windowEvents.back() : nullptr;
}

bool WindowLink::offer(IEvent& event)
{
    // A handler may detach itself or others while it runs: walk a copy, and skip
    // those gone meanwhile.
    const std::vector<IHandler*> snapshot = handlers_;
    // The handler added last is asked first.
    for (auto handler = snapshot.rbegin(); handler != snapshot.rend(); ++handler) {
        // A handler removed meanwhile may already be destroyed, so it is looked up by address
        // before it is called.
        if (std::find(handlers_.begin(), handlers_.end(), *handler) == handlers_.end())
            continue;
        try {
            if ((*handler)->dispatchHandlerEvent(event))
                return true;
        } catch (...) {
            // An exception must not unwind through Qt's event loop. The application holds it, and
            // the event counts as handled, so no further handler sees it.
            IApplication::current().holdException(std::current_exception());
            return true;
        }
    }
    return false;
}

// Offers the command to the window and then to each owner in turn, with a new event naming the
// window being asked. The first handler that takes it ends the walk.
bool WindowLink::sendCommand(IWindow* window, unsigned long eventId, unsigned long commandId, unsigned long source)
{
    for (IWindow* target = window; target; target = target->owner()) {
        ICommandEvent event(target, eventId, commandId, static_cast<ICommandEvent::Source>(source));
        if (WindowLink* link = of(target); link && link->dispatch(event))
            return true;
        // A system command that nobody took falls to the last window of the owner chain, if that
        // is a frame.
        if (!target->owner() && eventId == IWindowEvent::systemCommand)
            if (auto* frame = dynamic_cast<IFrameWindow*>(target))
                return frame->systemCommandDefault(commandId);
    }
    return false;
}

void WindowLink::postCommand(IWindow* window, unsigned long eventId, unsigned long commandId, unsigned long source)
{
    QWidget* widget = window ? window->widget() : nullptr;
    if (!widget)
        return;
    // The command runs later from the event loop, when the widget may be gone; the QPointer is
    // null then and nothing is sent.
    QPointer<QWidget> alive(widget);
    QMetaObject::invokeMethod(
        widget,
        [alive, window, eventId, commandId, source] {
            if (alive)
                sendCommand(window, eventId, commandId, source);
        },
        Qt::QueuedConnection);
}

// Returns true when Qt's event is to go no further. Focus and resize events are reported but
// passed on whatever the handlers answer.
bool WindowLink::translate(QObject* watched, QEvent* event)
{
    QWidget* widget = static_cast<QWidget*>(parent());
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Keys count only on the window's own widget; the inner mouse widget supplies mouse events
        // alone.
        if (watched != widget)
            return false;
        IKeyboardEvent key = keyboardEventOf(window_, *static_cast<QKeyEvent*>(event));
        if (!dispatch(key))
            return false;
        event->accept();
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The widget must still see its focus change to draw it.
        if (watched == widget) {
            IWindowEvent focus(window_,
                               event->type() == QEvent::FocusIn ? IWindowEvent::gotFocus : IWindowEvent::lostFocus);
            dispatch(focus);
        }
        return false;
    }
    case QEvent::Resize: {
        if (watched == widget) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            IResizeEvent resized(window_, ISize(resize->oldSize().width(), resize->oldSize().height()),
                                 ISize(resize->size().width(), resize->size().height()));
            dispatch(resized);
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Buttons other than the right and middle ones are reported as button1.
        const IMouseClickEvent::MouseNumber button = mouse->button() == Qt::RightButton    ? IMouseClickEvent::button2
                                                     : mouse->button() == Qt::MiddleButton ? IMouseClickEvent::button3
                                                                                           : IMouseClickEvent::button1;
        const QPoint at = mouse->position().toPoint();
        const IPoint position(at.x(), at.y());
        IMouseClickEvent::MouseAction action = IMouseClickEvent::press;
        if (event->type() == QEvent::MouseButtonRelease)
            action = IMouseClickEvent::release;
        else if (event->type() == QEvent::MouseButtonDblClick)
            action = IMouseClickEvent::doubleClick;
        IMouseClickEvent clicked(window_, action, button, position);
        bool handled = dispatch(clicked);
        if (action == IMouseClickEvent::press) {
            pressedButton_ = static_cast<int>(mouse->button());
        } else if (action == IMouseClickEvent::release) {
            const bool inside = static_cast<QWidget*>(watched)->rect().contains(at);
            // A click is a press and a release of the same button, with the release inside the
            // widget. A double click sets no pressed button, so its release makes no second click:
            // handlers get press, release, click, doubleClick, release.
            if (pressedButton_ == static_cast<int>(mouse->button()) && inside) {
                IMouseClickEvent click(window_, IMouseClickEvent::click, button, position);
                // dispatch() stands first so that the click is sent even when the release was
                // already handled. If either was handled, Qt's release is swallowed.
                handled = dispatch(click) || handled;
            }
            pressedButton_ = 0;
        }
        return handled;
    }
    default: return false;
    }
}

bool WindowLink::eventFilter(QObject* watched, QEvent* event)
{
    // Events that translate() does not consume go on to the checks below and then to the widget.
    if (translating_ && (watched == parent() || watched == mouseWidget_) && translate(watched, event))
        return true;
    if (watched != parent())
        return false;
    if (event->type() == PostedEvent::type()) {
        // A posted event may carry a heap payload that only its handler frees, so
        // it is offered even when nobody may take it.
        IEvent posted = static_cast<PostedEvent*>(event)->event();
        // The result does not matter, since a posted event ends here in any case.
        dispatch(posted);
        return true;
    }
    if (event->type() == QEvent::Close) {
        IWindowEvent closing(window_, IWindowEvent::close);
        // A handler that takes the event keeps the window open: ignore() refuses the close, and
        // the widget's own close handling is skipped.
        if (dispatch(closing)) {
            event->ignore();
            return true;
        }
    }
    return false;
}
