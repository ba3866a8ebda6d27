#include "dialogs/HexLine.h"
#include "dialogs/HexColumns.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
    const char* name;
    std::uint32_t offset;
    std::string bytes;
    std::uint32_t bytesPerLine;
    std::string text;
};

class HexLineText : public testing::TestWithParam<LineCase> {};

TEST_P(HexLineText, ShowsAddressDigitsAndCharacters)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(HexLine(c.offset, c.bytes, c.bytesPerLine).lineText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HexLineText,
    testing::Values(LineCase{"full line of letters", 0, "ABCDEFGH", 8, "0000: 41 42 43 44 45 46 47 48 ABCDEFGH"},
                    LineCase{"no bytes at offset 8", 8, "", 8, "0008:                         "},
                    LineCase{"offset 0x10000 shows 0000", 0x10000, std::string(1, '\0'), 8,
                             "0000: 00                      ."},
                    LineCase{"offset 0x12345 shows its lowest digits", 0x12345, "z", 2, "2345: 7A    z"},
                    LineCase{"bytes outside the printable range show a dot", 0x20, "\x7F\x80\xFF\x20\x7E", 8,
                             "0020: 7F 80 FF 20 7E          ... ~"},
                    LineCase{"high bytes in upper case", 0xABC, "\xab\xcd", 2, "0ABC: AB CD .."}),
    [](const auto& info) { return caseName(info.param.name); });

TEST(HexLineParts, AreTheThreeTextsLineTextJoins)
{
    const HexLine line(0x10, "Hi", 4);
    EXPECT_EQ(line.addressText(), "0010");
    EXPECT_EQ(line.hexText(), " 48 69      ");
    EXPECT_EQ(line.characterText(), "Hi");
}

struct ZoneCase {
    std::uint32_t column;
    HexZone zone;
};

class HexColumnZone : public testing::TestWithParam<ZoneCase> {};

TEST_P(HexColumnZone, OfAnEightByteLine)
{
    EXPECT_EQ(HexColumns(8).columnZone(GetParam().column), GetParam().zone);
}

INSTANTIATE_TEST_SUITE_P(Columns, HexColumnZone,
                         testing::Values(ZoneCase{0, HexZoneAddress}, ZoneCase{3, HexZoneAddress},
                                         ZoneCase{4, HexZoneColon}, ZoneCase{5, HexZoneHex}, ZoneCase{28, HexZoneHex},
                                         ZoneCase{29, HexZoneSeparator}, ZoneCase{30, HexZoneCharacters},
                                         ZoneCase{37, HexZoneCharacters}, ZoneCase{38, HexZoneBeyond},
                                         ZoneCase{90, HexZoneBeyond}),
                         [](const auto& info) { return "column_" + std::to_string(info.param.column); });

TEST(HexColumnLayout, EightBytesPerLine)
{
    const HexColumns columns(8);
    EXPECT_EQ(columns.hexEnd, 29u);
    EXPECT_EQ(columns.asciiStart, 30u);
    EXPECT_EQ(columns.lineLength, 38u);
    EXPECT_EQ(columns.bytesPerLine(), 8u);
    EXPECT_EQ(columns.zoneStart(HexZoneHex), 6u);
    EXPECT_EQ(columns.zoneStart(HexZoneCharacters), 30u);
    EXPECT_EQ(columns.zoneStart(HexZoneSeparator), 29u);
    EXPECT_EQ(columns.zoneStart(HexZoneColon), 4u);
    EXPECT_EQ(columns.zoneStart(HexZoneBeyond), 0u);
}

TEST(HexColumnLayout, DigitPhasesRunBlankHighLow)
{
    const HexColumns columns(8);
    EXPECT_EQ(columns.hexDigitPhase(5), 0u);
    EXPECT_EQ(columns.hexDigitPhase(6), 1u);
    EXPECT_EQ(columns.hexDigitPhase(7), 2u);
    EXPECT_EQ(columns.hexDigitPhase(8), 0u);
    EXPECT_TRUE(columns.isSecondHexDigit(28));
    EXPECT_FALSE(columns.isSecondHexDigit(27));
}

struct WidthCase {
    std::uint32_t widthInX;
    std::uint32_t bytesPerLine;
};

class HexColumnWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(HexColumnWidth, GivesBytesPerLine)
{
    EXPECT_EQ(HexColumns::forWidth(GetParam().widthInX).bytesPerLine(), GetParam().bytesPerLine);
}

INSTANTIATE_TEST_SUITE_P(Widths, HexColumnWidth,
                         testing::Values(WidthCase{42, 8}, WidthCase{45, 9}, WidthCase{41, 8}, WidthCase{13, 1},
                                         WidthCase{12, 1}, WidthCase{9, 1}, WidthCase{3, 1}, WidthCase{0, 1},
                                         WidthCase{73, 16}),
                         [](const auto& info) { return std::to_string(info.param.widthInX) + "_X_wide"; });

} // namespace
