#pragma once
// Draws items of a details view itself (owner drawing). With drawing of items
// enabled on the container (ICnrCtl::enableDrawItem), the handler is offered the
// headings of columns whose heading style holds IContainerColumn::ownerDraw and
// the cells of columns whose data style holds it. An item the handler reports as
// handled is left as the handler drew it; otherwise the container draws it.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IRectangle.h"
#include "platform/corvane/windows/IWindowEvent.h"

class ICnrCtl;
class ICnrObj;
class IContainerColumn;
class IGraphicContext;

class ICnrDrawItemEvent : public IWindowEvent {
public:
    ICnrDrawItemEvent(ICnrCtl* container, ICnrObj* object, IContainerColumn* column, IGraphicContext& context,
                      const IRectangle& rect);

    ICnrCtl* container() const { return container_; }
    // The record whose cell is drawn; null for a column heading.
    ICnrObj* object() const { return object_; }
    bool isHeading() const { return object_ == nullptr; }
    IContainerColumn* column() const { return column_; }
    // Draws into the item's window (the list, or its heading row); clipped to the item.
    IGraphicContext& graphicContext() const { return context_; }
    // The item's rectangle in the graphic context's coordinates (origin at the lower
    // left, y growing upward): position() is the item's lower left corner.
    const IRectangle& itemRect() const { return rect_; }

private:
    ICnrCtl* container_;
    ICnrObj* object_;
    IContainerColumn* column_;
    IGraphicContext& context_;
    IRectangle rect_;
};

class ICnrDrawHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    // True when the item was drawn.
    virtual bool drawItem(ICnrDrawItemEvent& event);
};
