// The keys of the hexadecimal edit control, case by case: where the cursor
// stands, what is pressed, and then the bytes, the lines shown and the cursor.

#include "HexControlFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct KeyCase {
    const char* name;
    std::string data;
    std::uint32_t line;
    std::uint32_t column;
    bool overwrite;
    std::string keys;
    std::string dataAfter;
    std::vector<std::string> linesAfter;
    std::uint32_t lineAfter;
    std::uint32_t columnAfter;
};

const auto row = hexRow;

const std::string nine = "ABCDEFGHI";
const std::vector<std::string> nineShown{row("0000", " 41 42 43 44 45 46 47 48", "ABCDEFGH"), row("0008", " 49", "I")};
const std::vector<std::string> eightOfNine{row("0000", " 41 42 43 44 45 46 47 49", "ABCDEFGI"), row("0008", "", "")};

const KeyCase keyCases[] = {
    {"empty data high digit typed", "", 0, 6, false, "4", "\x40", {row("0000", " 40", "@")}, 0, 7},
    {"empty data two digits typed", "", 0, 6, false, "41", "A", {row("0000", " 41", "A")}, 0, 9},
    {"empty data typed over", "", 0, 6, true, "41", "A", {row("0000", " 41", "A")}, 0, 9},
    {"eight bytes typed add a line",
     "",
     0,
     6,
     false,
     "4142434445464748",
     "ABCDEFGH",
     {row("0000", " 41 42 43 44 45 46 47 48", "ABCDEFGH"), row("0008", "", "")},
     1,
     6},
    {"lower case digits typed", "", 0, 6, false, "ab", "\xAB", {row("0000", " AB", ".")}, 0, 9},
    {"digit inserted before a byte", "\xAB", 0, 6, false, "5", "\x50\xAB", {row("0000", " 50 AB", "P.")}, 0, 7},
    {"two digits inserted before a byte", "\xAB", 0, 6, false, "5C", "\x5C\xAB", {row("0000", " 5C AB", "\\.")}, 0, 9},
    {"digit typed over a high digit", "\xAB", 0, 6, true, "5", "\x5B", {row("0000", " 5B", "[")}, 0, 7},
    {"digit typed over a low digit", "\xAB", 0, 7, true, "5", "\xA5", {row("0000", " A5", ".")}, 0, 9},
    {"digit inserted in a middle line moves the following lines",
     "ABCDEFGHIJKLMNOPQ",
     1,
     6,
     false,
     "7A",
     "ABCDEFGHzIJKLMNOPQ",
     {row("0000", " 41 42 43 44 45 46 47 48", "ABCDEFGH"), row("0008", " 7A 49 4A 4B 4C 4D 4E 4F", "zIJKLMNO"),
      row("0010", " 50 51", "PQ")},
     1,
     9},
    {"digit past the place for a new byte", "A", 0, 12, false, "5", "A", {row("0000", " 41", "A")}, 0, 12},
    {"digit on the blank before a byte goes to its high digit",
     "AB",
     0,
     8,
     true,
     "7",
     "A\x72",
     {row("0000", " 41 72", "Ar")},
     0,
     10},
    {"digit in the address", "AB", 0, 2, false, "5", "AB", {row("0000", " 41 42", "AB")}, 0, 2},
    {"letter in the hex part", "AB", 0, 6, false, "g", "AB", {row("0000", " 41 42", "AB")}, 0, 6},
    {"delete on a high digit", "AB", 0, 6, false, "{Del}", "B", {row("0000", " 42", "B")}, 0, 6},
    {"delete on a low digit", "AB", 0, 7, false, "{Del}", "B", {row("0000", " 42", "B")}, 0, 7},
    {"delete on the last line's only byte",
     "ABCDEFGHI",
     1,
     6,
     false,
     "{Del}",
     "ABCDEFGH",
     {row("0000", " 41 42 43 44 45 46 47 48", "ABCDEFGH"), row("0008", "", "")},
     1,
     6},
    {"backspace on the first high digit", "AB", 0, 6, false, "{Back}", "AB", {row("0000", " 41 42", "AB")}, 0, 6},
    {"backspace on a high digit", "AB", 0, 9, false, "{Back}", "B", {row("0000", " 42", "B")}, 0, 6},
    {"backspace on a low digit", "AB", 0, 7, false, "{Back}", "B", {row("0000", " 42", "B")}, 0, 6},
    {"backspace at a line start takes the last byte before", nine, 1, 6, false, "{Back}", "ABCDEFGI", eightOfNine, 0,
     27},
    {"backspace on the last low digit of a full line", nine, 0, 28, false, "{Back}", "ABCDEFGI", eightOfNine, 0, 27},
    {"home", nine, 1, 9, false, "{Home}", nine, nineShown, 1, 6},
    {"end", nine, 0, 15, false, "{End}", nine, nineShown, 0, 30},
    {"left from a line start", nine, 1, 6, false, "{Left}", nine, nineShown, 0, 28},
    {"left over the blank between bytes", nine, 0, 9, false, "{Left}", nine, nineShown, 0, 7},
    {"left on the first line start", nine, 0, 6, false, "{Left}", nine, nineShown, 0, 6},
    {"left from the first character", nine, 1, 30, false, "{Left}", nine, nineShown, 0, 37},
    {"right from a full line's last digit", nine, 0, 28, false, "{Right}", nine, nineShown, 1, 6},
    {"right over the blank between bytes", nine, 0, 7, false, "{Right}", nine, nineShown, 0, 9},
    {"right onto the place for a new byte", nine, 1, 7, false, "{Right}", nine, nineShown, 1, 9},
    {"right past the place for a new byte", nine, 1, 9, false, "{Right}", nine, nineShown, 1, 9},
    {"right from a full line's last character", nine, 0, 37, false, "{Right}", nine, nineShown, 1, 30},
    {"right past the last character", nine, 1, 31, false, "{Right}", nine, nineShown, 1, 31},
    {"down on the last line", nine, 1, 6, false, "{Down}", nine, nineShown, 1, 6},
    {"character inserted", "AB", 0, 30, false, "Z", "ZAB", {row("0000", " 5A 41 42", "ZAB")}, 0, 31},
    {"character typed over a short line goes in",
     "AB",
     0,
     30,
     true,
     "Z",
     "ZAB",
     {row("0000", " 5A 41 42", "ZAB")},
     0,
     31},
    {"character typed over a full line",
     nine,
     0,
     30,
     true,
     "Z",
     "ZBCDEFGHI",
     {row("0000", " 5A 42 43 44 45 46 47 48", "ZBCDEFGH"), row("0008", " 49", "I")},
     0,
     31},
    {"character completing a line",
     "ABCDEFG",
     0,
     37,
     false,
     "H",
     "ABCDEFGH",
     {row("0000", " 41 42 43 44 45 46 47 48", "ABCDEFGH"), row("0008", "", "")},
     1,
     30},
    {"character in the separator", "AB", 0, 29, false, "Z", "AB", {row("0000", " 41 42", "AB")}, 0, 29},
    {"delete of a character", "ABC", 0, 31, false, "{Del}", "AC", {row("0000", " 41 43", "AC")}, 0, 31},
    {"backspace of a character", "ABC", 0, 31, false, "{Back}", "BC", {row("0000", " 42 43", "BC")}, 0, 30},
    {"backspace at a line's first character", nine, 1, 30, false, "{Back}", "ABCDEFGI", eightOfNine, 0, 37},
    {"backspace on the first character", nine, 0, 30, false, "{Back}", nine, nineShown, 0, 30},
    {"insert switches to typing over", "\xAB", 0, 6, false, "{Ins}5", "\x5B", {row("0000", " 5B", "[")}, 0, 7},
    {"enter adds no line", nine, 0, 9, false, "{Enter}{Return}", nine, nineShown, 0, 9},
};

class HexControlKeys : public HexControlFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(HexControlKeys, LeaveBytesLinesAndCursor)
{
    const KeyCase& c = GetParam();
    fill(c.data);
    control->enableOverwrite(c.overwrite);
    control->moveCursorTo(c.line, c.column);
    press(c.keys);

    EXPECT_EQ(control->data(), c.dataAfter);
    EXPECT_EQ(lines(), c.linesAfter);
    EXPECT_EQ(control->cursorLine(), c.lineAfter);
    EXPECT_EQ(control->cursorColumn(), c.columnAfter);
}

INSTANTIATE_TEST_SUITE_P(Keys, HexControlKeys, testing::ValuesIn(keyCases),
                         [](const auto& info) { return caseName(info.param.name); });

} // namespace
