#pragma once
// Widths of texts in one font, for measuring many texts in a row: the widths of the
// ASCII characters are looked up once, so that a plain text costs a sum.

#include "platform/corvane/windows/IFont.h"

#include <memory>
#include <string_view>

class IWindow;

class TextWidths {
public:
    explicit TextWidths(const IFont& font);
    ~TextWidths();
    TextWidths(const TextWidths&) = delete;
    TextWidths& operator=(const TextWidths&) = delete;

    // The width in pixels of the UTF-8 text.
    long of(std::string_view text) const;

private:
    struct Metrics;
    std::unique_ptr<Metrics> metrics_;
    long ascii_[128];
};

// The width of the part of window that shows its contents, without frame or border.
long contentsWidth(const IWindow& window);
