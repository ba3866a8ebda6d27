#include "dialogs/HexLineRebuild.h"

#include <cstdint>

namespace {

int digitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

void removeTrailing(std::string& text, char ch)
{
    while (!text.empty() && text.back() == ch)
        text.pop_back();
}

} // namespace

std::optional<std::string> HexLineRebuild::bytesFromDigits(std::string_view digits)
{
    std::string values;
    values.reserve(digits.size());
    for (const char ch : digits) {
        if (ch == ' ')
            continue;
        const int value = digitValue(ch);
        if (value < 0)
            return std::nullopt;
        values += static_cast<char>(value);
    }
    if (values.size() % 2)
        values.insert(values.begin(), '\0');
    std::string bytes(values.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(values[2 * i] << 4 | values[2 * i + 1]);
    return bytes;
}

std::string HexLineRebuild::slice(std::string_view lineText, std::uint32_t column, std::uint32_t count)
{
    std::string part(column < lineText.size() ? lineText.substr(column, count) : std::string_view());
    part.resize(count, '#');
    return part;
}

std::optional<std::string> HexLineRebuild::bytesOf(HexEditKind kind, HexZone keyZone, std::string_view lineText,
                                                   std::uint32_t cursorColumn) const
{
    if (keyZone == HexZoneHex) {
        if (kind == HexEditTyped)
            return typedDigit(lineText, cursorColumn);
        if (kind == HexEditDelete || kind == HexEditBackspace)
            return deletedDigit(lineText, cursorColumn);
    }
    if (keyZone == HexZoneCharacters) {
        if (kind == HexEditTyped)
            return typedCharacter(lineText, cursorColumn);
        if (kind == HexEditDelete || kind == HexEditBackspace)
            return deletedCharacter(lineText, cursorColumn);
    }
    return std::nullopt;
}

std::optional<std::string> HexLineRebuild::typedDigit(std::string_view lineText, std::uint32_t cursorColumn) const
{
    if (cursorColumn <= columns_.hexStart)
        return std::nullopt;
    // The digit stands at index x of the text taken from the hex part's first column.
    const std::uint32_t x = cursorColumn - columns_.hexStart - 1;
    std::string text = slice(lineText, columns_.hexStart, 3 * columns_.bytesPerLine() + 1);
    removeTrailing(text, ' ');
    // One character more than whole bytes: the control inserted the digit.
    if (text.size() % 3 && x < text.size()) {
        if (x % 3 == 1)
            text.insert(x + 1, "0 ");
        else if (x + 1 < text.size())
            text.erase(x + 1, 1);
    }
    return bytesFromDigits(text);
}

std::optional<std::string> HexLineRebuild::typedCharacter(std::string_view lineText, std::uint32_t cursorColumn) const
{
    const std::uint32_t b = columns_.bytesPerLine();
    if (cursorColumn <= columns_.asciiStart || cursorColumn - 1 >= lineText.size())
        return std::nullopt;
    const std::uint32_t column = cursorColumn - 1;
    std::optional<std::string> bytes = bytesFromDigits(slice(lineText, columns_.hexStart, 3 * b));
    if (!bytes)
        return std::nullopt;
    // A shorter line pads to b + 1, so there a typed character always goes in as a new byte.
    std::string characters = slice(lineText, columns_.asciiStart, b + 1);
    removeTrailing(characters, ' ');
    if (!characters.empty() && characters.back() == '\r')
        characters.pop_back();
    if (!characters.empty() && characters.back() == '\n')
        characters.pop_back();
    const std::size_t index = column - columns_.asciiStart;
    if (index > bytes->size())
        return std::nullopt;
    if (characters.size() > bytes->size() || index == bytes->size())
        bytes->insert(index, 1, lineText[column]);
    else
        (*bytes)[index] = lineText[column];
    return bytes;
}

std::optional<std::string> HexLineRebuild::deletedDigit(std::string_view lineText, std::uint32_t cursorColumn) const
{
    std::string text = slice(lineText, columns_.hexStart, 3 * columns_.bytesPerLine());
    // x counts from the first high digit; a deleted blank takes the byte before it,
    // a deleted digit its own byte. Before the first byte there is nothing to take.
    if (cursorColumn > columns_.hexStart) {
        const std::uint32_t x = cursorColumn - columns_.hexStart - 1;
        const std::uint32_t start = x % 3 == 0 ? x : x - 1;
        if (start < text.size())
            text.erase(start, 2);
    }
    return bytesFromDigits(text);
}

std::optional<std::string> HexLineRebuild::deletedCharacter(std::string_view lineText, std::uint32_t cursorColumn) const
{
    std::optional<std::string> bytes = bytesFromDigits(slice(lineText, columns_.hexStart, 3 * columns_.bytesPerLine()));
    if (bytes && cursorColumn >= columns_.asciiStart && cursorColumn - columns_.asciiStart < bytes->size())
        bytes->erase(cursorColumn - columns_.asciiStart, 1);
    return bytes;
}
