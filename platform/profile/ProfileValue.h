#pragma once
// How a key's data stand in the value part of a "key=value" line.
//
// A C string (bytes with one final NUL and none inside) is written as its text, unless
// the text would not read back the same: a CR or LF, a blank or tab at either end, or
// a text beginning with "#hex:". Every other byte string is written as "#hex:" and two
// lower-case hexadecimal digits per byte ("#hex:" alone for no bytes at all).
//
// Reading: "#hex:" followed by an even number of hexadecimal digits (either case) gives
// those bytes; every other value gives its text followed by one NUL.

#include <cstddef>
#include <string>
#include <string_view>

namespace ProfileValue {

// The value text that reads back as exactly these bytes.
std::string encode(std::string_view data);

// Whether the value text is the hexadecimal form.
bool isHex(std::string_view value);

// The number of data bytes the value text stands for.
std::size_t decodedSize(std::string_view value);

// The data bytes the value text stands for.
std::string decode(std::string_view value);

} // namespace ProfileValue
