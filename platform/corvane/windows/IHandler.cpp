/*
 * Records each attachment on two sides, in windows_ and in the window's WindowLink, and undoes
 * both when detaching or when the handler is destroyed.
 */
#include "platform/corvane/windows/IHandler.h"

#include "platform/corvane/windows/WindowLink.h"

#include <algorithm>

IHandler::~IHandler()
{
    while (!windows_.empty())
        stopHandlingEventsFor(windows_.back());
}

IHandler& IHandler::handleEventsFor(IWindow* window)
{
    if (WindowLink* link = WindowLink::of(window)) {
        link->addHandler(this);
        windows_.push_back(window);
    }
    return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window)
{
    auto found = std::find(windows_.begin(), windows_.end(), window);
    if (found == windows_.end())
        return *this;
    // Erased even when the window has no link, so the destructor's loop comes to an end.
    windows_.erase(found);
    if (WindowLink* link = WindowLink::of(window))
        link->removeHandler(this);
    return *this;
}

bool IHandler::dispatchHandlerEvent(IEvent&)
{
    return false;
}
