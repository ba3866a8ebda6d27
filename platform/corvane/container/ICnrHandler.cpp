/*
 * Maps five container notifications to virtual reactions by event id, and holds the constructors
 * of the two event classes they use. A reaction's result becomes the dispatch result, so a
 * subclass overrides just the reactions it needs and the rest answer false. An id outside the five
 * also gives false.
 */
#include "platform/corvane/container/ICnrHandler.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/windows/WindowLink.h"

ICnrEvent::ICnrEvent(ICnrCtl* container, unsigned long eventId, ICnrObj* object)
    : IWindowEvent(container, eventId), container_(container), object_(object)
{
}

// The id is fixed here rather than passed in, which lets dispatchHandlerEvent downcast on it; a
// plain ICnrEvent must not be built with the emphasis id.
ICnrEmphasisEvent::ICnrEmphasisEvent(ICnrCtl* container, ICnrObj* object, Attribute attribute)
    : ICnrEvent(container, CnrEventIds::emphasis, object), attribute_(attribute)
{
}

bool ICnrHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    if (!windowEvent)
        return false;
    switch (event.eventId()) {
    case CnrEventIds::emphasis: return emphasisChanged(static_cast<ICnrEmphasisEvent&>(*windowEvent));
    case CnrEventIds::expanded: return treeExpanded(static_cast<ICnrEvent&>(*windowEvent));
    case CnrEventIds::collapsed: return treeCollapsed(static_cast<ICnrEvent&>(*windowEvent));
    case CnrEventIds::enter: return enter(static_cast<ICnrEvent&>(*windowEvent));
    case CnrEventIds::help: return help(static_cast<ICnrEvent&>(*windowEvent));
    default: return false;
    }
}

bool ICnrHandler::emphasisChanged(ICnrEmphasisEvent&)
{
    return false;
}
bool ICnrHandler::treeExpanded(ICnrEvent&)
{
    return false;
}
bool ICnrHandler::treeCollapsed(ICnrEvent&)
{
    return false;
}
bool ICnrHandler::enter(ICnrEvent&)
{
    return false;
}
bool ICnrHandler::help(ICnrEvent&)
{
    return false;
}
