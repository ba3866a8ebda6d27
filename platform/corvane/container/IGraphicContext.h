#pragma once
// Where an owner-drawn item draws: a painter over the item's window, with a pen
// colour, a fill colour, a draw operation and a current font. Coordinates have
// their origin at the lower left of the window, y growing upward, as the window
// system's presentation spaces have them; drawing is clipped to the item.

#include "platform/corvane/windows/IColor.h"
#include "platform/corvane/windows/IFont.h"

class IGraphicContext;
class QPainter;

// A presentation space handle, as GpiQueryTextBox takes it.
using HPS = IGraphicContext*;

class IGraphicContext {
public:
    enum DrawOperation { fill, frame, fillAndFrame };

    // painter draws on a window height pixels high; font is the window's.
    IGraphicContext(QPainter& painter, long height, const IFont& font);
    IGraphicContext(const IGraphicContext&) = delete;
    IGraphicContext& operator=(const IGraphicContext&) = delete;

    HPS handle() { return this; }

    const IColor& penColor() const { return pen_; }
    IGraphicContext& setPenColor(const IColor& color)
    {
        pen_ = color;
        return *this;
    }
    const IColor& fillColor() const { return fill_; }
    IGraphicContext& setFillColor(const IColor& color)
    {
        fill_ = color;
        return *this;
    }
    DrawOperation drawOperation() const { return operation_; }
    IGraphicContext& setDrawOperation(DrawOperation operation)
    {
        operation_ = operation;
        return *this;
    }
    // The font that text is measured and drawn in unless a primitive names one.
    const IFont& currentFont() const { return font_; }
    IGraphicContext& setCurrentFont(const IFont& font)
    {
        font_ = font;
        return *this;
    }

    // For the drawing primitives: the painter, and y turned into the painter's rows.
    QPainter& painter() { return painter_; }
    long toDevice(long y) const { return height_ - y; }

private:
    QPainter& painter_;
    long height_;
    IFont font_;
    IColor pen_{0, 0, 0};
    IColor fill_{255, 255, 255};
    DrawOperation operation_ = fillAndFrame;
};
