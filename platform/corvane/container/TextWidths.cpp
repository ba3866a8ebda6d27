/*
 * Measures text by summing ASCII advances that are tabulated once per font, and turns to Qt's font
 * metrics when a byte outside ASCII appears.
 */
#include "platform/corvane/container/TextWidths.h"

#include "platform/corvane/core/ITextCodec.h"
#include "platform/corvane/core/IWindow.h"

#include <QFontMetrics>
#include <QWidget>

struct TextWidths::Metrics {
    QFontMetrics metrics;
};

TextWidths::TextWidths(const IFont& font) : metrics_(new Metrics{QFontMetrics(font.qtFont())})
{
    for (int ch = 0; ch < 128; ++ch)
        ascii_[ch] = metrics_->metrics.horizontalAdvance(QChar(ch));
}

// Defined here because unique_ptr can delete Metrics only where that type is complete.
TextWidths::~TextWidths() = default;

long TextWidths::of(std::string_view text) const
{
    long width = 0;
    for (const char ch : text) {
        // The sum so far is dropped and the whole text measured, since a single byte of a
        // multi-byte character has no width of its own.
        if (static_cast<unsigned char>(ch) >= 128)
            return metrics_->metrics.horizontalAdvance(ITextCodec::toText(text));
        width += ascii_[static_cast<unsigned char>(ch)];
    }
    return width;
}

long contentsWidth(const IWindow& window)
{
    QWidget* widget = window.widget();
    return widget ? widget->contentsRect().width() : 0;
}
