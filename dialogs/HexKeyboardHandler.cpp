#include "dialogs/HexKeyboardHandler.h"

#include "dialogs/HexEditControl.h"

namespace {

bool isHexDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}

} // namespace

bool HexKeyboardHandler::virtualKeyPress(IKeyboardEvent& event)
{
    HexEditControl& control = *control_;
    control.noteKey(control.cursorZone(), HexEditOther);
    const bool chord = event.isCtrlDown() || event.isAltDown();
    switch (event.virtualKey()) {
    // With Ctrl or Alt these delete a word, which no line rule reads back.
    case IKeyboardEvent::backSpace:
    case IKeyboardEvent::deleteKey:
        if (chord)
            return true;
        break;
    default: break;
    }
    switch (event.virtualKey()) {
    case IKeyboardEvent::backSpace: return backspace();
    case IKeyboardEvent::deleteKey: return deleteKey();
    case IKeyboardEvent::home: control.moveCursorToZoneStart(HexZoneHex, control.cursorLine()); return true;
    case IKeyboardEvent::end: control.moveCursorToZoneStart(HexZoneCharacters, control.cursorLine()); return true;
    case IKeyboardEvent::left: return left();
    case IKeyboardEvent::right: return right();
    case IKeyboardEvent::down: return control.isOnLastLine();
    case IKeyboardEvent::enter:
    case IKeyboardEvent::newLine:
        if (control.parent())
            IKeyboardHandler::sendKey(control.parent(), event);
        return true;
    case IKeyboardEvent::insert:
        // Insert alone switches between inserting and typing over; with Ctrl or
        // Shift it is the control's copy or paste.
        if (event.isCtrlDown() || event.isShiftDown())
            return false;
        control.enableOverwrite(!control.isOverwrite());
        return true;
    default: return false;
    }
}

bool HexKeyboardHandler::backspace()
{
    HexEditControl& control = *control_;
    if (control.hasSelectedText())
        return true;
    const HexColumns& columns = control.columns();
    const HexZone zone = control.keyZone();
    std::uint32_t line = control.cursorLine();
    std::uint32_t column = control.cursorColumn();
    if (zone == HexZoneHex) {
        // The low digit of a full line's last byte removes that byte, as every
        // other low digit does: from the separator, the control deletes that digit.
        if (column == columns.hexEnd - 1) {
            control.moveCursorTo(line, columns.hexEnd);
            control.expectEdit(HexEditBackspace);
            return false;
        }
        // Onto the next byte's high digit, so that the byte left of it goes.
        const std::uint32_t phase = control.hexDigitPhase(column);
        if (phase == 2)
            column += 2;
        else if (phase == 0 && column > columns.hexStart)
            column += 1;
        control.moveCursorTo(line, column);
    }
    const bool atHexStart = zone == HexZoneHex && column <= columns.hexStart + 1;
    if (atHexStart || column == columns.asciiStart) {
        if (line == 0)
            return true;
        --line;
        control.moveCursorTo(line, zone == HexZoneHex ? columns.asciiStart : columns.lineLength);
    }
    if (zone != HexZoneHex && zone != HexZoneCharacters)
        return true;
    control.expectEdit(HexEditBackspace);
    return false;
}

bool HexKeyboardHandler::deleteKey()
{
    HexEditControl& control = *control_;
    const HexZone zone = control.keyZone();
    if (control.hasSelectedText() || (zone != HexZoneHex && zone != HexZoneCharacters))
        return true;
    control.expectEdit(HexEditDelete);
    return false;
}

bool HexKeyboardHandler::left()
{
    HexEditControl& control = *control_;
    const HexColumns& columns = control.columns();
    const HexZone zone = control.keyZone();
    const std::uint32_t line = control.cursorLine();
    const std::uint32_t column = control.cursorColumn();
    const bool atHexStart = zone == HexZoneHex && column <= columns.hexStart + 1;
    if (atHexStart || column == columns.asciiStart) {
        if (line == 0)
            return true;
        control.moveCursorTo(line - 1, zone == HexZoneHex ? columns.hexEnd : columns.lineLength);
        return false;
    }
    if (zone == HexZoneHex && control.hexDigitPhase(column - 1) == 0)
        control.moveCursorTo(line, column - 1);
    return false;
}

bool HexKeyboardHandler::right()
{
    HexEditControl& control = *control_;
    const HexColumns& columns = control.columns();
    const HexZone zone = control.keyZone();
    const std::uint32_t line = control.cursorLine();
    const std::uint32_t column = control.cursorColumn();
    const bool lastLine = control.isOnLastLine();
    const auto r = static_cast<std::uint32_t>(control.data().size() % control.bytesPerLine());
    if ((zone == HexZoneHex && column + 1 == columns.hexEnd) ||
        (zone == HexZoneCharacters && column + 1 == columns.lineLength)) {
        if (lastLine)
            return true;
        control.moveCursorTo(line + 1, zone == HexZoneHex ? columns.hexStart : columns.asciiStart - 1);
        return false;
    }
    if (zone == HexZoneHex && control.hexDigitPhase(column + 1) == 0) {
        control.moveCursorTo(line, column + 1);
        return false;
    }
    // The cursor may stand on the place for one new byte after the last, not beyond.
    if (lastLine && ((zone == HexZoneHex && column == columns.highDigitColumn(r)) ||
                     (zone == HexZoneCharacters && column == columns.characterColumn(r))))
        return true;
    return false;
}

bool HexKeyboardHandler::characterKeyPress(IKeyboardEvent& event)
{
    HexEditControl& control = *control_;
    const HexZone zone = control.cursorZone();
    control.noteKey(zone, HexEditTyped);
    // The control's own shortcuts (copy, select all) still work; a change of the
    // text they make is not taken as bytes.
    if (event.isCtrlDown() && !event.isAltDown())
        return false;
    const IString& typed = event.character();
    if (event.isAltDown() || control.hasSelectedText() || typed.length() != 1)
        return true;
    const char ch = typed.text()[0];
    if (zone == HexZoneHex) {
        const std::uint32_t b = control.bytesPerLine();
        const auto r = static_cast<std::uint32_t>(control.data().size() % b);
        std::uint32_t column = control.cursorColumn();
        if (!isHexDigit(ch) || (control.isOnLastLine() && column > control.columns().highDigitColumn(r)))
            return true;
        // A digit typed on the blank before a byte goes to that byte's high digit.
        if (control.hexDigitPhase(column) == 0) {
            ++column;
            control.moveCursorTo(control.cursorLine(), column);
        }
        control.expectEdit(HexEditTyped);
        return false;
    }
    if (zone == HexZoneCharacters && ch >= 0x20 && ch <= 0x7E) {
        control.expectEdit(HexEditTyped);
        return false;
    }
    return true;
}
