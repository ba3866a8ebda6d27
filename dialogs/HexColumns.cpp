#include "dialogs/HexColumns.h"

#include <algorithm>

HexColumns::HexColumns(std::uint32_t bytesPerLine)
{
    const std::uint32_t b = std::max<std::uint32_t>(bytesPerLine, 1);
    hexEnd = 3 * b + 5;
    asciiStart = 3 * b + 6;
    lineLength = 4 * b + 6;
}

HexColumns HexColumns::forWidth(std::uint32_t widthInX)
{
    // Nine columns for the address, the colon, the separator and slack; four per byte.
    // Narrower than that still shows one byte.
    return HexColumns(widthInX > 9 ? (widthInX - 9) / 4 : 1);
}

HexZone HexColumns::columnZone(std::uint32_t column) const
{
    if (column >= lineLength)
        return HexZoneBeyond;
    if (column < addressEnd)
        return HexZoneAddress;
    if (column < hexStart)
        return HexZoneColon;
    if (column < hexEnd)
        return HexZoneHex;
    if (column < asciiStart)
        return HexZoneSeparator;
    return HexZoneCharacters;
}

std::uint32_t HexColumns::zoneStart(HexZone zone) const
{
    switch (zone) {
    case HexZoneColon: return addressEnd;
    case HexZoneHex: return hexStart + 1;
    case HexZoneSeparator: return hexEnd;
    case HexZoneCharacters: return asciiStart;
    default: return 0;
    }
}
