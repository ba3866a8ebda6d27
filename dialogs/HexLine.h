#pragma once
// The text of one line of the hexadecimal edit control: the offset of its first
// byte as four upper-case hexadecimal digits (offsets from 0x10000 on show their
// four lowest), the bytes as " HL" triples padded with blanks to the width of a
// full line, and the bytes as characters ("." for anything outside 0x20..0x7E, no
// padding). lineText joins them with the colon and the separator blank.
// A plain value; any thread.

#include <cstdint>
#include <string>
#include <string_view>

class HexLine {
public:
    // bytes holds at most bytesPerLine bytes.
    HexLine(std::uint32_t offset, std::string_view bytes, std::uint32_t bytesPerLine);

    const std::string& addressText() const { return address_; }
    const std::string& hexText() const { return hex_; }
    const std::string& characterText() const { return characters_; }
    std::string lineText() const;

private:
    std::string address_;
    std::string hex_;
    std::string characters_;
};
