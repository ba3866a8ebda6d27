#pragma once
// A multi-line edit that shows a byte string as lines of an offset, the bytes in
// hexadecimal and the bytes as characters (HexLine), and lets the user change,
// insert and delete bytes by typing in either part. The control owns the bytes
// (data); its text is always rebuilt from them. After a key changed a line, the
// line's text is read back into bytes (HexLineRebuild), put in place of the line's
// old bytes, and that line and every line after it are shown again. A change of
// the text that no key of its own made (a paste, a cut, a drop, an undo) is not
// taken: the text goes back to showing data. A selection may still be copied.
//
// The four handlers (keys, text changes, mouse, size) are owned and attached at
// construction. First thread only.

#include "dialogs/HexColumns.h"
#include "dialogs/HexEditHandler.h"
#include "dialogs/HexKeyboardHandler.h"
#include "dialogs/HexLineRebuild.h"
#include "dialogs/HexMouseHandler.h"
#include "dialogs/HexResizeHandler.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/IMultiLineEdit.h"
#include "platform/corvane/windows/ISize.h"

#include <cstdint>
#include <string>
#include <string_view>

class HexEditControl : public IMultiLineEdit {
public:
    HexEditControl(unsigned long id, IWindow* parent, std::uint32_t bytesPerLine);
    ~HexEditControl() override;

    const std::string& data() const { return data_; }
    // Fills an empty control; renderFrom (0, false) then adds the line for the
    // next offset after a last full line.
    void setData(std::string_view bytes);
    // Shows the line holding offset again, and every line after it unless
    // onlyThisLine; ends with the line where bytes are appended.
    void renderFrom(std::uint32_t offset, bool onlyThisLine);
    // An offset past the end fills the gap with "#" bytes.
    void insertBytes(std::string_view bytes, std::uint32_t offset);
    void removeBytes(std::uint32_t offset, std::uint32_t count);
    void replaceLine(std::uint32_t line, const std::string& text);

    const HexColumns& columns() const { return columns_; }
    std::uint32_t bytesPerLine() const { return columns_.bytesPerLine(); }
    HexZone columnZone(std::uint32_t column) const { return columns_.columnZone(column); }
    std::uint32_t hexDigitPhase(std::uint32_t column) const { return columns_.hexDigitPhase(column); }
    bool isSecondHexDigit(std::uint32_t column) const { return columns_.isSecondHexDigit(column); }
    std::uint32_t cursorColumn() const;
    std::uint32_t cursorLine() const;
    HexZone cursorZone() const { return columnZone(cursorColumn()); }
    bool isOnLastLine() const { return cursorLine() + 1 >= numberOfLines(); }
    void moveCursorTo(std::uint32_t line, std::uint32_t column);
    void moveCursorToZoneStart(HexZone zone, std::uint32_t line);

    // 42 "X" widths (eight bytes a line) by ten lines of its font.
    ISize calcMinimumSize() const override;

    // What the key being handled asks for, noted by the keyboard handler before
    // it lets the control change its text: the edit handler reads it back.
    void noteKey(HexZone zone, HexEditKind kind);
    void expectEdit(HexEditKind kind);
    void forgetEdit();
    HexZone keyZone() const { return keyZone_; }
    HexEditKind editKind() const { return editKind_; }

    // The edit handler's work: the edited line back into bytes, or the whole text
    // back to data when no key of the control's own made the change.
    void takeTextChange();
    // The resize handler's work: the lines laid out for a width in "X" widths.
    void fitToWidth(unsigned long widthInX);
    unsigned long widthOfX() const;

private:
    // Every line of data, ending as renderFrom ends; the cursor at position.
    void showData(unsigned long position);
    std::string lineTextFor(std::uint32_t line) const;
    // The first lines of data, separated by line feeds.
    std::string textOfLines(std::uint32_t lines) const;
    // count lines from first in one change; text holds them separated by line feeds.
    void replaceLines(std::uint32_t first, std::uint32_t count, const std::string& text);
    std::uint32_t renderedLineCount() const;

    std::string data_;
    HexColumns columns_;
    IFont font_;
    HexZone keyZone_ = HexZoneHex;
    HexEditKind editKind_ = HexEditOther;
    bool editPending_ = false;
    std::uint32_t editLine_ = 0;
    // Where the cursor stood when the last key or click arrived: a refused change
    // puts it back there.
    unsigned long restPosition_ = 0;
    HexKeyboardHandler keyboardHandler_;
    HexEditHandler editHandler_;
    HexMouseHandler mouseHandler_;
    HexResizeHandler resizeHandler_;
};
