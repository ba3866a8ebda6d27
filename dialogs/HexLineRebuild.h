#pragma once
// Turns the text of one line of the hexadecimal edit control, as the control left
// it after a key changed it, back into the bytes that line now stands for. What
// the text means depends on what the key was and in which zone the cursor stood
// when it arrived: a digit typed in the hex part (inserted or typed over), a
// character typed in the character part, or a Delete or Backspace in either.
// A plain function object; any thread.

#include "dialogs/HexColumns.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum HexEditKind : std::uint8_t {
    HexEditTyped = 0,
    HexEditDelete = 1,
    HexEditBackspace = 2,
    HexEditOther = 3,
};

class HexLineRebuild {
public:
    explicit HexLineRebuild(const HexColumns& columns) : columns_(columns) {}

    // lineText includes the line's line feed when another line follows it;
    // cursorColumn is where the control left the cursor. No value when the change
    // is not one these rules read: the caller shows the line's old bytes again.
    std::optional<std::string> bytesOf(HexEditKind kind, HexZone keyZone, std::string_view lineText,
                                       std::uint32_t cursorColumn) const;

    // Pairs of hexadecimal digits, blanks left out, an odd count read with a
    // leading "0"; no value when anything else is in the text.
    static std::optional<std::string> bytesFromDigits(std::string_view digits);

private:
    std::optional<std::string> typedDigit(std::string_view lineText, std::uint32_t cursorColumn) const;
    std::optional<std::string> typedCharacter(std::string_view lineText, std::uint32_t cursorColumn) const;
    std::optional<std::string> deletedDigit(std::string_view lineText, std::uint32_t cursorColumn) const;
    std::optional<std::string> deletedCharacter(std::string_view lineText, std::uint32_t cursorColumn) const;
    // count characters of lineText from column, padded with "#" past its end.
    static std::string slice(std::string_view lineText, std::uint32_t column, std::uint32_t count);

    HexColumns columns_;
};
