/*
 * Turns a value's type and bytes into one line of cell text, limited by a character budget and
 * then by pixel width. formatValue stops reading data soon after the budget is passed and shortens
 * the result; fitToWidth measures such a text and drops whole characters from its end. Both mark a
 * cut with the same " ...", so the second can replace the mark of the first.
 */
#include "ui/values/ValueFormat.h"

#include "platform/corvane/container/TextWidths.h"
#include "store/ValueType.h"
#include "ui/values/ValueRecord.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* hexDigits = "0123456789abcdef";
constexpr std::size_t cutBack = 9;
constexpr const char* ellipsis = " ...";

void appendHex8(std::string& out, std::uint32_t value)
{
    for (int shift = 28; shift >= 0; shift -= 4)
        out += hexDigits[(value >> shift) & 0xF];
}

} // namespace

void formatValue(const ValueRecord& record, long maxChars, const ValueTexts& texts, std::string& out)
{
    out.clear();
    // Characters that fit before the terminator; one more shows that the text is cut.
    const std::size_t room = maxChars > 1 ? static_cast<std::size_t>(maxChars - 1) : 0;
    const std::uint8_t* data = record.valueData();
    const std::uint32_t length = record.valueLength();

    switch (record.valueType()) {
    case ValueTypeString:
    case ValueTypeExpandString:
    case ValueTypeMultiString:
        if (length == 0 && record.isDefault()) {
            out = texts.notSetText.text();
        } else {
            out += '"';
            if (data) {
                const char* text = reinterpret_cast<const char*>(data);
                out.append(text, strnlen(text, std::min<std::size_t>(length, room + 1)));
            }
            out += '"';
        }
        break;
    case ValueTypeDword:
    case ValueTypeDwordAlternate:
        if (length != 0) {
            const std::uint32_t value = record.dwordValue();
            out += "0x";
            appendHex8(out, value);
            out += " (" + std::to_string(value) + ")";
        }
        break;
    default:
        if (length == 0) {
            out = texts.emptyBinaryText.text();
            break;
        }
        for (std::uint32_t i = 0; i < length && out.size() <= room; ++i) {
            if (i)
                out += ' ';
            out += hexDigits[data[i] >> 4];
            out += hexDigits[data[i] & 0xF];
        }
        break;
    }

    // With maxChars 20, room is 19: a string of 16 characters makes 18 with its quotes and stays,
    // while one of 17 makes 19 and is cut to 11 plus the mark.
    if (out.size() < room)
        return;
    std::size_t keep = room + 1 > cutBack ? room + 1 - cutBack : 0;
    // out[keep] is the first byte to go. If it is a UTF-8 continuation byte the cut would fall
    // inside a character, so the cut moves back.
    while (keep > 0 && (static_cast<unsigned char>(out[keep]) & 0xC0) == 0x80)
        --keep;
    out.resize(keep);
    out += ellipsis;
}

void fitToWidth(std::string& out, long room, const TextWidths& widths)
{
    if (widths.of(out) <= room)
        return;
    const std::string_view mark = ellipsis;
    if (out.ends_with(mark))
        out.resize(out.size() - mark.size());
    const long markWidth = widths.of(mark);
    // The mark's width counts on each pass. When room is too small even for the mark, the text
    // empties and the mark stands alone.
    while (!out.empty() && widths.of(out) + markWidth > room) {
        std::size_t end = out.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80)
            --end;
        out.resize(end);
    }
    out += mark;
}
