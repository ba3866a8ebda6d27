/*
 * Tests texts, raw bytes and DWORDs against a search pattern, ignoring ASCII case. Text is folded
 * here but the pattern is not, so matchesText and matchesBytes need a pattern already in lower
 * case, as lowered() returns it; matchesDword takes either case.
 */
#include "ui/window/FindMatch.h"

#include "platform/corvane/core/IString.h"

#include <algorithm>

namespace {

char lowerAscii(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

int hexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    ch = lowerAscii(ch);
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

} // namespace

namespace FindMatch {

std::string lowered(std::string_view text)
{
    std::string copy(text);
    std::transform(copy.begin(), copy.end(), copy.begin(), lowerAscii);
    return copy;
}

bool isHexDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return hexDigitValue(ch) >= 0; });
}

bool matchesText(std::string_view text, std::string_view pattern, bool wholeString)
{
    // Without this test, std::search would find an empty pattern in every non-empty text.
    if (pattern.empty())
        return false;
    if (wholeString)
        return IString(lowered(text)).matchesWildcard(pattern);
    // Folded as it is compared: most texts are walked without a copy.
    return std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), [](char fromText, char fromPattern) {
               return lowerAscii(fromText) == fromPattern;
           }) != text.end();
}

// Compares in hex digits: the bytes 1A FF become "1aff", which the pattern "aff" matches as a part
// but not as a whole.
bool matchesBytes(const std::uint8_t* data, std::size_t length, std::string_view pattern, bool wholeString)
{
    if (!data || length == 0 || pattern.empty())
        return false;
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (std::size_t i = 0; i < length; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0xF];
    }
    if (wholeString)
        return text == pattern;
    return text.find(pattern) != std::string::npos;
}

bool matchesDword(std::uint32_t value, std::string_view pattern)
{
    if (!isHexDigits(pattern))
        return false;
    std::uint64_t number = 0;
    for (char ch : pattern) {
        number = number * 16 + static_cast<std::uint64_t>(hexDigitValue(ch));
        // Tested inside the loop, so a long pattern cannot wrap the 64-bit number. Leading zeros
        // do no harm: "00ff" equals 255, while "100000000" matches nothing.
        if (number > 0xFFFFFFFFu)
            return false;
    }
    return number == value;
}

} // namespace FindMatch
