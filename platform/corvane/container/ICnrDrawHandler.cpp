/*
 * Turns a draw-item event into a call of the virtual drawItem, whose result goes back unchanged as
 * the answer to the dispatch.
 */
#include "platform/corvane/container/ICnrDrawHandler.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/windows/WindowLink.h"

ICnrDrawItemEvent::ICnrDrawItemEvent(ICnrCtl* container, ICnrObj* object, IContainerColumn* column,
                                     IGraphicContext& context, const IRectangle& rect)
    : IWindowEvent(container, CnrEventIds::drawItem),
      container_(container),
      object_(object),
      column_(column),
      context_(context),
      rect_(rect)
{
}

bool ICnrDrawHandler::dispatchHandlerEvent(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    // The downcast below is unchecked and rests on the id: ICnrDrawItemEvent's constructor sets
    // drawItem itself, so no other event class may use that id.
    if (windowEvent && event.eventId() == CnrEventIds::drawItem)
        return drawItem(static_cast<ICnrDrawItemEvent&>(*windowEvent));
    return false;
}

bool ICnrDrawHandler::drawItem(ICnrDrawItemEvent&)
{
    return false;
}
