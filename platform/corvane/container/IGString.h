#pragma once
// A line of text drawn on a graphic context: point is where its baseline starts.
// The text is UTF-8 and drawn as plain characters.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/IPoint.h"

#include <optional>

class IGraphicContext;

class IGString {
public:
    explicit IGString(const IString& text, const IPoint& point = IPoint());
    IGString(const IString& text, const IPoint& point, const IFont& font);

    const IString& text() const { return text_; }
    const IPoint& point() const { return point_; }
    IGString& moveTo(const IPoint& point)
    {
        point_ = point;
        return *this;
    }

    // Draws in the context's pen colour, in the string's font (the context's
    // current font when it has none).
    IGString& drawOn(IGraphicContext& context);

private:
    IString text_;
    IPoint point_;
    std::optional<IFont> font_;
};
