#pragma once
// A font by face name and point size. A face the system does not have ("Helv",
// say) falls back to the desktop's sans font, at the size asked for; with the
// fixed-size option the font is the desktop's fixed-pitch font, whatever the face.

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

    bool isFixed() const { return fixed_; }
    IFont& useFixedFont(bool fixed = true)
    {
        fixed_ = fixed;
        return *this;
    }

    // The height of the font's tallest characters, line spacing included.
    unsigned long maxCharHeight() const;
    // How far the text advances, in pixels.
    unsigned long textWidth(const IString& text) const;

    // The Qt font this font draws with.
    QFont qtFont() const;

private:
    IString faceName_;
    unsigned long pointSize_;
    bool bold_ = false;
    bool fixed_ = false;
};
