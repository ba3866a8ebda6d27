#pragma once
// Receives the notifications of a container control: emphasis changes, expansion
// and collapse, open requests and help requests. Each reaction returns true when
// it handled the event; an unhandled event goes to the handlers attached before,
// then to the container's own default (which does nothing more for these events).
// Before any handler sees an open request, the container asks the record
// concerned to react (ICnrObj::handleOpen).

#include "platform/corvane/container/ICnrEvent.h"
#include "platform/corvane/windows/IHandler.h"

class ICnrHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    // A record's selected, cursored or source emphasis changed.
    virtual bool emphasisChanged(ICnrEmphasisEvent& event);
    // A branch was opened or closed (by the user or the program).
    virtual bool treeExpanded(ICnrEvent& event);
    virtual bool treeCollapsed(ICnrEvent& event);
    // Enter or a double click on the container, over event.object() (may be null).
    virtual bool enter(ICnrEvent& event);
    // F1 in the container, for its cursored record (may be null).
    virtual bool help(ICnrEvent& event);
};
