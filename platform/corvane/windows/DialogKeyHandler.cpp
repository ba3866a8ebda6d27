/*
 * Turns the dialog keys that reach a canvas into a focus move, a click on the default button or a
 * cancel command. virtualKeyPress finds the Qt window around the canvas and passes the key to one
 * helper; its result tells whether the key was taken. The helpers keep no state and search the
 * widgets afresh at each key.
 */
#include "platform/corvane/windows/DialogKeyHandler.h"

#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/ICommandEvent.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

namespace {
bool takesTab(const QWidget* widget, const QWidget* frame)
{
    return widget->window() == frame && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(frame) &&
           widget->isEnabled();
}

// The focus chain is a ring, so the walk ends when it is back at start; with no other tab stop the
// focus stays where it is.
void moveFocus(QWidget* frame, bool forward)
{
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != frame)
        start = frame;
    for (QWidget* next = forward ? start->nextInFocusChain() : start->previousInFocusChain(); next != start;
         next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
        if (takesTab(next, frame)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// The canvas need not be a frame itself, so this climbs to the nearest parent that is one.
void closeFrameOf(IWindow* window)
{
    for (; window; window = window->parent())
        if (auto* frame = dynamic_cast<IFrameWindow*>(window)) {
            frame->close();
            return;
        }
}

// A disabled or hidden default button is passed over; the false result then leaves Enter
// unhandled.
bool pressDefault(QWidget* frame)
{
    for (QPushButton* button : frame->findChildren<QPushButton*>())
        if (button->isDefault() && button->isEnabled() && button->isVisibleTo(frame)) {
            button->click();
            return true;
        }
    return false;
}
}

bool DialogKeyHandler::virtualKeyPress(IKeyboardEvent& event)
{
    IWindow* canvas = event.window();
    QWidget* widget = canvas ? canvas->widget() : nullptr;
    if (!widget || event.isAltDown() || event.isCtrlDown())
        return false;
    QWidget* frame = widget->window();
    switch (event.virtualKey()) {
    case IKeyboardEvent::tab:
    case IKeyboardEvent::backTab:
        // Shift with tab and backTab both come out as false here, so both move the focus
        // backwards.
        moveFocus(frame, event.virtualKey() == IKeyboardEvent::tab && !event.isShiftDown());
        return true;
    case IKeyboardEvent::enter:
    case IKeyboardEvent::newLine: return pressDefault(frame);
    case IKeyboardEvent::esc:
        // A dialog whose handlers leave Cancel alone still closes on Escape, as the window was closed.
        if (!WindowLink::sendCommand(canvas, IWindowEvent::command, cancelCommand, ICommandEvent::pushButton))
            closeFrameOf(canvas);
        return true;
    default: return false;
    }
}
