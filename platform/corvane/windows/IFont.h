#pragma once
// A font by face name and point size. A face the system does not have falls back
// to the desktop's sans font, at the size asked for.

#include "platform/corvane/core/IString.h"

class QFont;

class IFont {
public:
    IFont(const IString& faceName, unsigned long pointSize);

    const IString& name() const { return faceName_; }
    unsigned long pointSize() const { return pointSize_; }
    bool isBold() const { return bold_; }
    IFont& setBold(bool bold = true)
    {
        bold_ = bold;
        return *this;
    }

    // The height of the font's tallest characters, line spacing included.
    unsigned long maxCharHeight() const;

    // The Qt font this font draws with.
    QFont qtFont() const;

private:
    IString faceName_;
    unsigned long pointSize_;
    bool bold_ = false;
};
