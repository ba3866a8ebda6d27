#pragma once
// Told after the user changed the text of an edit control (typing, deleting,
// pasting, dragging text in or out). Changes made through the control's own
// operations are not reported, so a handler may rewrite the text from here.
// First thread only.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class TextChangeHandlerBase : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool textChanged(IWindowEvent& event);
};
