/*
 * Cuts an overlong message at 255 bytes, then backs up to the nearest character boundary, so that
 * the result stays whole UTF-8.
 */
#include "dialogs/MessageText.h"

namespace {

constexpr std::size_t longestMessage = 255;

} // namespace

IString messageText(std::string text)
{
    if (text.size() <= longestMessage)
        return IString(text);
    std::size_t end = longestMessage;
    std::size_t start = end;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    // A two-byte character at bytes 254 and 255 moves start back to 254, and the text ends there.
    if (start < end && (static_cast<unsigned char>(text[start]) & 0x80))
        end = start;
    text.resize(end);
    return IString(text);
}
