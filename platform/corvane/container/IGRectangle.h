#pragma once
// A rectangle drawn on a graphic context: filled with its fill colour, framed in
// its pen colour, or both, by the context's draw operation.

#include "platform/corvane/windows/IRectangle.h"

class IGraphicContext;

class IGRectangle {
public:
    // rect: its lower left corner and size, in the context's coordinates.
    explicit IGRectangle(const IRectangle& rect) : rect_(rect) {}
    const IRectangle& enclosingRect() const { return rect_; }
    IGRectangle& drawOn(IGraphicContext& context);

private:
    IRectangle rect_;
};
