#pragma once
// The two forms of a 32-bit number in the DWORD editor's entry field: eight
// upper-case hexadecimal digits, so every value reads back the same through both
// forms, and the unsigned decimal number. The conversions read as many digits as
// the text holds; an empty text is 0.

#include "platform/corvane/core/IString.h"

#include <cstdint>

namespace DwordText {
IString hexadecimal(std::uint32_t value);
IString decimal(std::uint32_t value);
// The hexadecimal form of a decimal text that fits 32 bits.
IString hexadecimalFromDecimal(const IString& decimalText);
// The decimal form of a hexadecimal text, beyond 32 bits too.
IString decimalFromHexadecimal(const IString& hexadecimalText);
}
