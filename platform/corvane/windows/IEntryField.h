#pragma once
// A one-line entry field. Its text is a byte string shown as UTF-8 plain text;
// text() gives back the very bytes set when the user left the text unchanged. The
// text limit stops typing and pasting only: a longer text set by the program stays
// whole. The user's changes reach its TextChangeHandlerBase handlers. First
// thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/IColor.h"
#include "platform/corvane/windows/ShownBytes.h"

class QLineEdit;

class IEntryField : public IWindow {
public:
    enum Style : unsigned long {
        // The text scrolls sideways as the user types past the field's end.
        autoScroll = 0x0001,
        // A border around the field.
        margin = 0x0002,
        readOnly = 0x0004,
        tabStop = 0x0008,
    };
    static unsigned long defaultStyle() { return autoScroll | margin; }

    IEntryField(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style = defaultStyle());

    IEntryField& setText(const IString& text);
    IString text() const;

    // 0: no limit.
    IEntryField& setLimit(unsigned long characters);
    unsigned long limit() const { return limit_; }

    IEntryField& enableReadOnly(bool readOnly = true);
    bool isReadOnly() const;
    IEntryField& setBackgroundColor(const IColor& color);

    IEntryField& selectRange(unsigned long start, unsigned long end);
    IEntryField& selectAll();
    bool hasSelectedText() const;

private:
    QLineEdit* line_;
    ShownBytes shown_;
    unsigned long limit_ = 0;
};
