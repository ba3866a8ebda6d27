#include "dialogs/HexEditControl.h"

#include "dialogs/HexLine.h"

#include <algorithm>
#include <optional>

namespace {

constexpr unsigned long minimumColumns = 42;
constexpr unsigned long minimumLines = 10;

// Columns line up only in a font whose characters are all as wide as "X".
IFont fixedPitchFont()
{
    IFont font("", 0);
    font.useFixedFont();
    return font;
}

} // namespace

HexEditControl::HexEditControl(unsigned long id, IWindow* parent, std::uint32_t bytesPerLine)
    : IMultiLineEdit(id, parent, parent, IMultiLineEdit::defaultStyle() | IMultiLineEdit::ignoreTab),
      columns_(bytesPerLine),
      font_(fixedPitchFont()),
      keyboardHandler_(this),
      editHandler_(this),
      mouseHandler_(this),
      resizeHandler_(this)
{
    setFont(font_);
    moveCursorToZoneStart(HexZoneHex, cursorLine());
    keyboardHandler_.handleEventsFor(this);
    editHandler_.handleEventsFor(this);
    mouseHandler_.handleEventsFor(this);
    resizeHandler_.handleEventsFor(this);
}

HexEditControl::~HexEditControl()
{
    resizeHandler_.stopHandlingEventsFor(this);
    mouseHandler_.stopHandlingEventsFor(this);
    editHandler_.stopHandlingEventsFor(this);
    keyboardHandler_.stopHandlingEventsFor(this);
}

std::string HexEditControl::lineTextFor(std::uint32_t line) const
{
    const std::uint32_t b = bytesPerLine();
    const std::size_t offset = std::size_t{line} * b;
    const std::string_view bytes = std::string_view(data_).substr(std::min(offset, data_.size()), b);
    return HexLine(static_cast<std::uint32_t>(offset), bytes, b).lineText();
}

std::uint32_t HexEditControl::renderedLineCount() const
{
    return static_cast<std::uint32_t>(data_.size() / bytesPerLine() + 1);
}

std::string HexEditControl::textOfLines(std::uint32_t lines) const
{
    std::string text;
    text.reserve(std::size_t{lines} * (columns_.lineLength + 1));
    for (std::uint32_t line = 0; line < lines; ++line) {
        if (line)
            text += '\n';
        text += lineTextFor(line);
    }
    return text;
}

void HexEditControl::showData(unsigned long position)
{
    setText(IString(textOfLines(renderedLineCount())));
    setCursorPosition(position);
}

void HexEditControl::setData(std::string_view bytes)
{
    insertBytes(bytes, 0);
    // Full lines only: the line for the next offset is renderFrom's to add.
    const std::uint32_t b = bytesPerLine();
    setText(IString(textOfLines(data_.empty() ? 1 : static_cast<std::uint32_t>((data_.size() + b - 1) / b))));
    moveCursorToZoneStart(HexZoneHex, cursorLine());
    enableWordWrap(false);
}

void HexEditControl::renderFrom(std::uint32_t offset, bool onlyThisLine)
{
    const unsigned long position = cursorPosition();
    const std::uint32_t b = bytesPerLine();
    const std::size_t n = data_.size();
    if (offset <= n) {
        const std::uint32_t first = offset / b;
        const std::uint32_t last = onlyThisLine ? first : static_cast<std::uint32_t>(n / b);
        const auto held = static_cast<std::uint32_t>(numberOfLines());
        // Lines whose text stays as it was are left alone, and a run of changed
        // lines goes in at once, so that an edit redraws only what it changed.
        std::uint32_t runStart = first;
        std::string run;
        auto flush = [&](std::uint32_t end) {
            if (end > runStart)
                replaceLines(runStart, end - runStart, run);
            run.clear();
        };
        for (std::uint32_t line = first; line <= last; ++line) {
            std::string text = lineTextFor(line);
            if (line >= held) {
                flush(line);
                addLineAsLast(IString(std::move(text)));
                runStart = line + 1;
            } else if (line != first && lineText(line).view() == text) {
                flush(line);
                runStart = line + 1;
            } else {
                if (!run.empty())
                    run += '\n';
                run += text;
            }
        }
        flush(std::min(last + 1, held));
    }
    if (n / b + 1 < numberOfLines())
        removeLine(numberOfLines() - 1);
    enableUpdate();

    const std::uint32_t stride = columns_.lineLength + 1;
    const auto line = static_cast<std::uint32_t>(position / stride);
    const auto column = static_cast<std::uint32_t>(position % stride);
    if (column == columns_.hexEnd)
        moveCursorTo(line + 1, columns_.zoneStart(HexZoneHex));
    else if (column == columns_.lineLength)
        moveCursorTo(line + 1, columns_.asciiStart);
    else
        setCursorPosition(position);
}

void HexEditControl::replaceLines(std::uint32_t first, std::uint32_t count, const std::string& text)
{
    setLinesText(first, count, IString(text));
}

void HexEditControl::insertBytes(std::string_view bytes, std::uint32_t offset)
{
    if (offset > data_.size())
        data_.resize(offset, '#');
    data_.insert(offset, bytes);
}

void HexEditControl::removeBytes(std::uint32_t offset, std::uint32_t count)
{
    if (offset < data_.size())
        data_.erase(offset, count);
}

void HexEditControl::replaceLine(std::uint32_t line, const std::string& text)
{
    setLineText(line, IString(text));
}

std::uint32_t HexEditControl::cursorColumn() const
{
    return static_cast<std::uint32_t>(cursorPosition() % (columns_.lineLength + 1));
}

std::uint32_t HexEditControl::cursorLine() const
{
    return static_cast<std::uint32_t>(cursorPosition() / (columns_.lineLength + 1));
}

void HexEditControl::moveCursorTo(std::uint32_t line, std::uint32_t column)
{
    setCursorPosition(static_cast<unsigned long>(line) * (columns_.lineLength + 1) + column);
}

void HexEditControl::moveCursorToZoneStart(HexZone zone, std::uint32_t line)
{
    moveCursorTo(line, columns_.zoneStart(zone));
}

unsigned long HexEditControl::widthOfX() const
{
    return font_.textWidth("X");
}

ISize HexEditControl::calcMinimumSize() const
{
    return ISize(static_cast<long>(minimumColumns * widthOfX()),
                 static_cast<long>(minimumLines * font_.maxCharHeight()));
}

void HexEditControl::noteKey(HexZone zone, HexEditKind kind)
{
    keyZone_ = zone;
    editKind_ = kind;
    forgetEdit();
}

void HexEditControl::forgetEdit()
{
    editPending_ = false;
    restPosition_ = cursorPosition();
}

void HexEditControl::expectEdit(HexEditKind kind)
{
    // Typing over goes in as one change: the character typed over is selected
    // first, so that the control replaces it instead of deleting it and then typing.
    if (kind == HexEditTyped && isOverwrite() && cursorColumn() < lineText(cursorLine()).length())
        selectRange(cursorPosition(), cursorPosition() + 1);
    editKind_ = kind;
    editPending_ = true;
    editLine_ = cursorLine();
}

void HexEditControl::takeTextChange()
{
    if (!editPending_) {
        showData(restPosition_);
        return;
    }
    editPending_ = false;
    disableUpdate();
    const std::uint32_t line = editLine_;
    const std::uint32_t b = bytesPerLine();
    const std::uint32_t o = line * b;
    // Lines before the edited one are full, so its columns count from here even
    // while the control's own change has made it longer.
    const unsigned long lineStart = static_cast<unsigned long>(line) * (columns_.lineLength + 1);
    const unsigned long position = cursorPosition();
    std::string text = lineText(line).text();
    if (line + 1 < numberOfLines())
        text += '\n';
    const std::optional<std::string> bytes =
        position < lineStart ? std::nullopt
                             : HexLineRebuild(columns_).bytesOf(editKind_, keyZone_, text,
                                                                static_cast<std::uint32_t>(position - lineStart));
    if (!bytes || o > data_.size()) {
        renderFrom(std::min<std::uint32_t>(o, static_cast<std::uint32_t>(data_.size())), true);
        return;
    }
    if (editKind_ == HexEditBackspace && keyZone_ == HexZoneHex)
        setCursorPosition(position >= 2 ? position - 2 : 0);
    removeBytes(o, std::min<std::uint32_t>(static_cast<std::uint32_t>(data_.size()) - o, b));
    insertBytes(*bytes, o);
    renderFrom(o, false);
    // A typed digit or a Backspace never leaves the cursor on the blank between bytes.
    if (keyZone_ == HexZoneHex && editKind_ != HexEditDelete && cursorZone() == HexZoneHex &&
        hexDigitPhase(cursorColumn()) == 0)
        moveCursorTo(cursorLine(), cursorColumn() + 1);
}

void HexEditControl::fitToWidth(unsigned long widthInX)
{
    const HexColumns fitted =
        HexColumns::forWidth(static_cast<std::uint32_t>(std::min<unsigned long>(widthInX, 0xFFFFFFFF)));
    if (fitted.bytesPerLine() == bytesPerLine())
        return;
    // The cursor stays with its byte: on the first high digit of the line that now holds it.
    const std::uint32_t column = cursorColumn();
    std::size_t index = std::size_t{cursorLine()} * bytesPerLine();
    if (cursorZone() == HexZoneHex)
        index += (column - columns_.hexStart) / 3;
    else if (cursorZone() == HexZoneCharacters)
        index += column - columns_.asciiStart;
    index = std::min(index, data_.size());
    columns_ = fitted;
    showData(0);
    moveCursorToZoneStart(HexZoneHex, static_cast<std::uint32_t>(index / bytesPerLine()));
}
