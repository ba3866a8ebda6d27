#pragma once
// Told when a window has changed size, with its size before and after. First
// thread only.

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

// The name the dialog controls' handlers derive from.
using ResizeHandlerBase = IResizeHandler;
