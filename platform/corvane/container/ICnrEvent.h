#pragma once
// A notification of a container control about one of its records: an expansion,
// a collapse, an open request (Enter or double click), a help request, or a
// change of emphasis.

#include "platform/corvane/windows/IWindowEvent.h"

class ICnrCtl;
class ICnrObj;

class ICnrEvent : public IWindowEvent {
public:
    ICnrEvent(ICnrCtl* container, unsigned long eventId, ICnrObj* object);

    ICnrCtl* container() const { return container_; }
    // The record concerned; null when there is none (Enter over empty space).
    ICnrObj* object() const { return object_; }

private:
    ICnrCtl* container_;
    ICnrObj* object_;
};

class ICnrEmphasisEvent : public ICnrEvent {
public:
    enum Attribute { selected, cursored, sourceEmphasis };

    ICnrEmphasisEvent(ICnrCtl* container, ICnrObj* object, Attribute attribute);

    // Which emphasis of object() changed; its new state is on the record
    // (isSelected(), isCursored(), hasSourceEmphasis()).
    Attribute attribute() const { return attribute_; }

private:
    Attribute attribute_;
};
