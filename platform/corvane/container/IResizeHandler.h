/*
 * Pairs an event that keeps its own copies of the sizes before and after a resize with a handler
 * that picks this event out of the general dispatch and passes it to an overridable windowResize.
 */
#pragma once
// Told when a window of the container library changes size.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/ISize.h"
#include "platform/corvane/windows/IWindowEvent.h"

class IResizeEvent : public IWindowEvent {
public:
    IResizeEvent(IWindow* window, const ISize& oldSize, const ISize& newSize);
    const ISize& oldSize() const { return oldSize_; }
    const ISize& newSize() const { return newSize_; }

private:
    ISize oldSize_, newSize_;
};

class IResizeHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    virtual bool windowResize(IResizeEvent& event);
};
