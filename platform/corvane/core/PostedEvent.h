#pragma once
// The Qt event that carries a posted IEvent to a window's receiver object; the
// windows part unwraps it and offers the IEvent to the window's handlers.

#include "platform/corvane/core/IEvent.h"

#include <QEvent>

class PostedEvent : public QEvent {
public:
    static QEvent::Type type();

    explicit PostedEvent(const IEvent& event) : QEvent(type()), event_(event) {}
    const IEvent& event() const { return event_; }

private:
    IEvent event_;
};
