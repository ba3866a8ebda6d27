#pragma once
// A line of text that the user reads but does not edit. The text is plain text,
// never markup.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/IColor.h"
#include "platform/corvane/windows/IRectangle.h"

class QLabel;

class IStaticText : public IWindow {
public:
    enum Alignment { topLeft, centerLeft, bottomLeft, topCenter, center, bottomCenter };

    static unsigned long defaultStyle() { return 0; }

    IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect = IRectangle(),
                unsigned long style = defaultStyle());

    // A text longer than the limit is cut to it.
    IStaticText& setText(const IString& text);
    IString text() const;
    IStaticText& setLimit(unsigned long characters);
    unsigned long limit() const { return limit_; }

    IStaticText& setAlignment(Alignment alignment);
    IStaticText& setBackgroundColor(const IColor& color);
    IStaticText& setForegroundColor(const IColor& color);

private:
    QLabel* label_;
    unsigned long limit_ = 0;
};
