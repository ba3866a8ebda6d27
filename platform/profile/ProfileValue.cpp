/*
 * Converts between raw bytes and the text of a one-line value. encode chooses the plain or the
 * hexadecimal form through isPlainText, while decodedSize and decode choose the way back through
 * isHex, so the two tests must stay matched or a value would not survive the round trip. Nothing
 * is kept between calls.
 */
#include "platform/profile/ProfileValue.h"

namespace {

constexpr std::string_view HexPrefix = "#hex:";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isPlainText(std::string_view data)
{
    if (data.empty() || data.back() != '\0')
        return false;
    const std::string_view text = data.substr(0, data.size() - 1);
    for (char c : text)
        if (c == '\0' || c == '\r' || c == '\n')
            return false;
    if (!text.empty() && (isBlank(text.front()) || isBlank(text.back())))
        return false;
    return !text.starts_with(HexPrefix);
}

} // namespace

namespace ProfileValue {

std::string encode(std::string_view data)
{
    if (isPlainText(data))
        return std::string(data.substr(0, data.size() - 1));
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(HexPrefix);
    out.reserve(HexPrefix.size() + 2 * data.size());
    // The unsigned type matters: as a negative char, a byte such as 0xE9 would give a negative
    // index after the shift. Here it gives "e9".
    for (unsigned char byte : data) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0xF]);
    }
    return out;
}

bool isHex(std::string_view value)
{
    if (!value.starts_with(HexPrefix))
        return false;
    const std::string_view digits = value.substr(HexPrefix.size());
    if (digits.size() % 2 != 0)
        return false;
    for (char c : digits)
        if (hexDigit(c) < 0)
            return false;
    return true;
}

std::size_t decodedSize(std::string_view value)
{
    // The added one is the NUL that decode appends: "abc" counts 4, "#hex:6162" counts 2.
    return isHex(value) ? (value.size() - HexPrefix.size()) / 2 : value.size() + 1;
}

std::string decode(std::string_view value)
{
    if (!isHex(value)) {
        std::string out(value);
        out.push_back('\0');
        return out;
    }
    std::string out;
    out.reserve((value.size() - HexPrefix.size()) / 2);
    // isHex has vouched for even length and valid digits, so hexDigit cannot give -1 here; "41"
    // becomes 4 * 16 + 1 = 65.
    for (std::size_t i = HexPrefix.size(); i + 1 < value.size(); i += 2)
        out.push_back(static_cast<char>(hexDigit(value[i]) * 16 + hexDigit(value[i + 1])));
    return out;
}

} // namespace ProfileValue
