#pragma once
// An event sent or posted to a window: an id and two parameters, as the window
// system carries them.

#include <cstdint>

using IEventParameter = std::uintptr_t;

class IEvent {
public:
    IEvent(unsigned long eventId, IEventParameter parameter1 = 0, IEventParameter parameter2 = 0)
        : eventId_(eventId), parameter1_(parameter1), parameter2_(parameter2)
    {
    }

    unsigned long eventId() const { return eventId_; }
    IEventParameter parameter1() const { return parameter1_; }
    IEventParameter parameter2() const { return parameter2_; }

private:
    unsigned long eventId_;
    IEventParameter parameter1_;
    IEventParameter parameter2_;
};
