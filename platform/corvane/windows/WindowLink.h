#pragma once
// The bond between an IWindow and its widget: one event filter per window that
// turns Qt events into the class library's events and offers them to the window's
// handlers, newest first. What no handler takes goes on to Qt.

#include <QObject>

#include <vector>

class IEvent;
class IHandler;
class IWindow;
class IWindowEvent;
class QWidget;

class WindowLink : public QObject {
public:
    WindowLink(IWindow* window, QWidget* widget);
    ~WindowLink() override;

    // The link of window, or of the window that widget draws; null when there is none.
    static WindowLink* of(const IWindow* window);
    static IWindow* windowOf(const QWidget* widget);

    IWindow* window() const { return window_; }

    // From now on the widget's key presses, focus changes, size changes and mouse
    // buttons reach the window's handlers as the class library's events; those of
    // mouseWidget too, a part of the widget that takes the mouse for it (a viewport).
    void translateInput(QWidget* mouseWidget = nullptr);

    void addHandler(IHandler* handler);
    void removeHandler(IHandler* handler);

    // Offers event to the window's handlers; true when one handled it.
    bool dispatch(IEvent& event);
    bool dispatch(IWindowEvent& event);

    // event as the windows part's event, when it is the one being dispatched; null
    // for a posted event, whatever its id.
    static IWindowEvent* windowEventOf(IEvent& event);

    // Sends a command to window; unhandled, it goes up the owner chain. At the end
    // of the chain a frame carries out its default for system commands.
    static bool sendCommand(IWindow* window, unsigned long eventId, unsigned long commandId, unsigned long source);
    // The same, once the first thread is back in its message loop; nothing is sent
    // when the window is gone by then.
    static void postCommand(IWindow* window, unsigned long eventId, unsigned long commandId, unsigned long source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool offer(IEvent& event);
    bool translate(QObject* watched, QEvent* event);

    IWindow* window_;
    std::vector<IHandler*> handlers_;
    bool translating_ = false;
    QWidget* mouseWidget_ = nullptr;
    // The button pressed inside the window, for the click its release makes.
    int pressedButton_ = 0;
};
