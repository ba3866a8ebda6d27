#include "dialogs/HexLineRebuild.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Lines of two bytes per line: the hex part spans columns 5-10, the separator is
// column 11 and the characters start at column 12.
struct RebuildCase {
    const char* name;
    HexEditKind kind;
    HexZone zone;
    std::string text; // as the control left it
    std::uint32_t cursorColumn;
    std::optional<std::string> bytes;
};

class HexLineRebuilt : public testing::TestWithParam<RebuildCase> {};

TEST_P(HexLineRebuilt, GivesTheLinesBytes)
{
    const RebuildCase& c = GetParam();
    EXPECT_EQ(HexLineRebuild(HexColumns(2)).bytesOf(c.kind, c.zone, c.text, c.cursorColumn), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    TwoBytesPerLine, HexLineRebuilt,
    testing::Values(
        RebuildCase{"digit inserted on a high digit makes a new byte", HexEditTyped, HexZoneHex, "0000: 541 42 AB\n", 7,
                    "\x50\x41\x42"},
        RebuildCase{"digit typed over a high digit", HexEditTyped, HexZoneHex, "0000: 51 42 AB\n", 7, "\x51\x42"},
        RebuildCase{"digit inserted on a low digit replaces it", HexEditTyped, HexZoneHex, "0000: 4C1 42 AB\n", 8,
                    "\x4C\x42"},
        RebuildCase{"digit typed over a low digit", HexEditTyped, HexZoneHex, "0000: 4C 42 AB\n", 8, "\x4C\x42"},
        RebuildCase{"lower case digit", HexEditTyped, HexZoneHex, "0000: a41 42 AB\n", 7, "\xA0\x41\x42"},
        RebuildCase{"digit inserted on the last byte of a full line", HexEditTyped, HexZoneHex, "0000: 41 742 AB\n", 10,
                    "\x41\x70\x42"},
        RebuildCase{"first digit on an empty line", HexEditTyped, HexZoneHex, "0000: 4      ", 7, "\x40"},
        RebuildCase{"digit typed over the place for a new byte", HexEditTyped, HexZoneHex, "0002: 43 7  C", 10,
                    "\x43\x70"},
        RebuildCase{"character inserted", HexEditTyped, HexZoneCharacters, "0000: 41 42 AZB\n", 14, "\x41\x5A\x42"},
        RebuildCase{"character typed over on a full line", HexEditTyped, HexZoneCharacters, "0000: 41 42 AZ\n", 14,
                    "\x41\x5A"},
        RebuildCase{"character typed over a byte of a short line goes in", HexEditTyped, HexZoneCharacters,
                    "0002: 43    Z", 13, "\x5A\x43"},
        RebuildCase{"character appended to a short line", HexEditTyped, HexZoneCharacters, "0002: 43    CD", 14,
                    "\x43\x44"},
        RebuildCase{"character on an empty line", HexEditTyped, HexZoneCharacters, "0000:       A", 13, "\x41"},
        RebuildCase{"delete on a high digit", HexEditDelete, HexZoneHex, "0000: 1 42 AB\n", 6, "\x42"},
        RebuildCase{"delete on a low digit", HexEditDelete, HexZoneHex, "0000: 4 42 AB\n", 7, "\x42"},
        RebuildCase{"delete on the blank after a byte takes that byte", HexEditDelete, HexZoneHex, "0000: 4142 AB\n", 8,
                    "\x42"},
        RebuildCase{"delete before the first byte takes nothing", HexEditDelete, HexZoneHex, "0000:41 42 AB\n", 5,
                    "\x41\x42"},
        RebuildCase{"backspace at the end of the hex part takes the last byte", HexEditBackspace, HexZoneHex,
                    "0000: 41 42AB\n", 11, "\x41"},
        RebuildCase{"backspace from the second high digit takes the first byte", HexEditBackspace, HexZoneHex,
                    "0000: 4142 AB\n", 8, "\x42"},
        RebuildCase{"delete of a character", HexEditDelete, HexZoneCharacters, "0000: 41 42 B\n", 12, "\x42"},
        RebuildCase{"backspace of the last character", HexEditBackspace, HexZoneCharacters, "0000: 41 42 A\n", 13,
                    "\x41"},
        RebuildCase{"delete past the last character takes nothing", HexEditDelete, HexZoneCharacters, "0002: 43    C",
                    13, "\x43"},
        RebuildCase{"other keys rebuild nothing", HexEditOther, HexZoneHex, "0000: 41 42 AB\n", 6, std::nullopt},
        RebuildCase{"typing in the address rebuilds nothing", HexEditTyped, HexZoneAddress, "00700: 41 42 AB\n", 3,
                    std::nullopt},
        RebuildCase{"a line holding no digits rebuilds nothing", HexEditTyped, HexZoneHex, "0000: 4G1 42 AB\n", 7,
                    std::nullopt}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(HexDigits, PairsBecomeBytesAndAnOddCountReadsWithALeadingZero)
{
    EXPECT_EQ(HexLineRebuild::bytesFromDigits(" 0a FF 7"), std::string("\x00\xAF\xF7", 3));
    EXPECT_EQ(HexLineRebuild::bytesFromDigits("abc"), std::string("\x0A\xBC"));
    EXPECT_EQ(HexLineRebuild::bytesFromDigits("   "), std::string());
    EXPECT_EQ(HexLineRebuild::bytesFromDigits("4#"), std::nullopt);
}

} // namespace
