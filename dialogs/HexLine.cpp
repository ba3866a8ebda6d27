#include "dialogs/HexLine.h"

namespace {

constexpr char digits[] = "0123456789ABCDEF";

} // namespace

HexLine::HexLine(std::uint32_t offset, std::string_view bytes, std::uint32_t bytesPerLine)
{
    address_.resize(4);
    for (int i = 3; i >= 0; --i, offset >>= 4)
        address_[static_cast<std::size_t>(i)] = digits[offset & 0xF];

    hex_.reserve(3 * std::size_t{bytesPerLine});
    characters_.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        hex_ += ' ';
        hex_ += digits[byte >> 4];
        hex_ += digits[byte & 0xF];
        characters_ += byte >= 0x20 && byte <= 0x7E ? ch : '.';
    }
    if (hex_.size() < 3 * std::size_t{bytesPerLine})
        hex_.resize(3 * std::size_t{bytesPerLine}, ' ');
}

std::string HexLine::lineText() const
{
    std::string text;
    text.reserve(address_.size() + hex_.size() + characters_.size() + 2);
    text += address_;
    text += ':';
    text += hex_;
    text += ' ';
    text += characters_;
    return text;
}
