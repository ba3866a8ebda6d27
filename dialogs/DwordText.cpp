#include "dialogs/DwordText.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace DwordText {

IString hexadecimal(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return IString(text);
}

IString decimal(std::uint32_t value)
{
    return IString(std::to_string(value));
}

IString hexadecimalFromDecimal(const IString& decimalText)
{
    return hexadecimal(static_cast<std::uint32_t>(std::strtoull(decimalText.c_str(), nullptr, 10)));
}

IString decimalFromHexadecimal(const IString& hexadecimalText)
{
    return IString(std::to_string(std::strtoull(hexadecimalText.c_str(), nullptr, 16)));
}

}
