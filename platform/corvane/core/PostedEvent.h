#pragma once
// The Qt event that carries a posted IEvent to a window's receiver object; the
// windows part unwraps it and offers the IEvent to the window's handlers. It is
// made on the posting thread and read on the first thread.

#include "platform/corvane/core/IEvent.h"

#include <QEvent>

#include <atomic>

class PostedEvent : public QEvent {
public:
    static QEvent::Type type();

    explicit PostedEvent(const IEvent& event) : QEvent(type()), event_(event)
    {
        published_.store(true, std::memory_order_release);
    }
    // Qt's queue hands the event over under a lock of its own, which a thread
    // checker cannot see; this acquire, paired with the constructor's release,
    // orders the reads of the carried event after its writes for the checker too.
    const IEvent& event() const
    {
        published_.load(std::memory_order_acquire);
        return event_;
    }

private:
    IEvent event_;
    std::atomic<bool> published_{false};
};
