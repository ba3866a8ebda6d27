#pragma once
// The matching rules of Find. Texts (key names, value names, string data) are
// compared with only A-Z folded to a-z, every other byte as it is: as a substring,
// or with the whole-string option as a whole against a pattern where "*" stands
// for any run of characters and "?" for one. Data that are not strings are
// compared only with a text of hexadecimal digits: a DWORD as the number that the
// text gives read in hexadecimal, anything else as its bytes written two
// lower-case digits each ("0aff").
//
// Pure functions; any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace FindMatch {

std::string lowered(std::string_view text);
// True for a text that is not empty and holds only 0-9, a-f, A-F.
bool isHexDigits(std::string_view text);

// pattern is lowered already; an empty pattern never matches.
bool matchesText(std::string_view text, std::string_view pattern, bool wholeString);
// The bytes against a lowered pattern of hexadecimal digits.
bool matchesBytes(const std::uint8_t* data, std::size_t length, std::string_view pattern, bool wholeString);
// value equals the lowered hexadecimal pattern read as a number; a pattern too
// large for 32 bits equals no value.
bool matchesDword(std::uint32_t value, std::string_view pattern);

} // namespace FindMatch
