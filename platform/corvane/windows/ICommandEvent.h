#pragma once
// A command: a menu item, an accelerator or a button chosen, with its id.

#include "platform/corvane/windows/IWindowEvent.h"

class ICommandEvent : public IWindowEvent {
public:
    enum Source : unsigned long { pushButton = 1, menu = 2, accelerator = 3 };

    ICommandEvent(IWindow* window, unsigned long eventId, unsigned long commandId, Source source)
        : IWindowEvent(window, eventId, commandId, source)
    {
    }

    // The low 16 bits of the first parameter, as the window system carries it.
    unsigned long commandId() const { return parameter1() & 0xFFFF; }
    Source source() const { return static_cast<Source>(parameter2()); }
};
