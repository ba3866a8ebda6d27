#pragma once
// Where things stand on one line of the hexadecimal edit control, for b bytes per
// line: the address (columns 0-3), the colon (4), the hex part (a blank, the high
// and the low digit per byte, from column 5), the separator blank (3b + 5) and one
// character per byte (from 3b + 6). Every line is followed by one line-break
// position, so column c of line k is character position k * (lineLength + 1) + c.
// A plain value; any thread.

#include <cstdint>

enum HexZone : std::uint8_t {
    HexZoneAddress = 0,
    HexZoneColon = 1,
    HexZoneHex = 2,
    HexZoneSeparator = 3,
    HexZoneCharacters = 4,
    HexZoneBeyond = 5,
};

class HexColumns {
public:
    // At least one byte per line, whatever is asked.
    explicit HexColumns(std::uint32_t bytesPerLine);
    // The layout that fits a control widthInX "X" widths wide.
    static HexColumns forWidth(std::uint32_t widthInX);

    std::uint32_t bytesPerLine() const { return lineLength - asciiStart; }
    HexZone columnZone(std::uint32_t column) const;
    // 0 the blank before a byte, 1 its high digit, 2 its low digit.
    std::uint32_t hexDigitPhase(std::uint32_t column) const { return (column - hexStart) % 3; }
    bool isSecondHexDigit(std::uint32_t column) const { return hexDigitPhase(column) == 2; }
    // The column where moveCursorToZoneStart puts the cursor for a zone.
    std::uint32_t zoneStart(HexZone zone) const;
    // The high digit of byte index i of a line, and its character.
    std::uint32_t highDigitColumn(std::uint32_t index) const { return hexStart + 1 + 3 * index; }
    std::uint32_t characterColumn(std::uint32_t index) const { return asciiStart + index; }

    std::uint32_t addressEnd = 4;
    std::uint32_t hexStart = 5;
    std::uint32_t hexEnd;
    std::uint32_t asciiStart;
    std::uint32_t lineLength;
};
