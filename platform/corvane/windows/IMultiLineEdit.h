#pragma once
// A multi-line edit control. Its text is a sequence of lines (numbered from 0),
// each followed by one line-break position, so a character position counts the
// characters of the lines before it plus one per line break. Typing inserts, or
// overwrites once overwrite typing is on. The texts are byte strings shown as
// UTF-8 plain text; text() gives back the very bytes set when the user left the
// text unchanged. The text limit stops typing and pasting only: a longer text set
// by the program stays whole, and then the user may not make it longer. The
// control's own operations do not count as the user's text changes
// (TextChangeHandlerBase). First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/ShownBytes.h"

class MultiLineEditWidget;

class IMultiLineEdit : public IWindow {
public:
    enum Style : unsigned long {
        wordWrap = 0x0001,
        // Tab and Backtab move the focus instead of being typed.
        ignoreTab = 0x0002,
        readOnly = 0x0004,
        horizontalScroll = 0x0008,
        verticalScroll = 0x0010,
    };
    static unsigned long defaultStyle() { return wordWrap | verticalScroll; }

    IMultiLineEdit(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style = defaultStyle());

    IMultiLineEdit& setText(const IString& text);
    IString text() const;

    // 0: no limit.
    IMultiLineEdit& setLimit(unsigned long characters);
    unsigned long limit() const { return limit_; }

    unsigned long numberOfLines() const;
    IString lineText(unsigned long line) const;
    // Puts text in place of the line (without its line break).
    IMultiLineEdit& setLineText(unsigned long line, const IString& text);
    // Puts text (its lines separated by line feeds) in place of count lines from
    // first, in one change; a count past the last line replaces to the end.
    IMultiLineEdit& setLinesText(unsigned long first, unsigned long count, const IString& text);
    // Removes the line and its line break.
    IMultiLineEdit& removeLine(unsigned long line);
    IMultiLineEdit& addLineAsLast(const IString& text);

    unsigned long cursorPosition() const;
    // Moves the cursor and drops the selection.
    IMultiLineEdit& setCursorPosition(unsigned long position);
    // Selects from start to end; the cursor ends at end.
    IMultiLineEdit& selectRange(unsigned long start, unsigned long end);
    IMultiLineEdit& selectAll();
    bool hasSelectedText() const;
    unsigned long selectionStart() const;
    unsigned long selectionEnd() const;

    IMultiLineEdit& enableOverwrite(bool overwrite = true);
    bool isOverwrite() const;
    IMultiLineEdit& enableWordWrap(bool wrap = true);
    bool isWordWrap() const;
    IMultiLineEdit& setReadOnly(bool readOnly = true);
    bool isReadOnly() const;

    // Stops and restarts drawing around a series of changes.
    IMultiLineEdit& disableUpdate();
    IMultiLineEdit& enableUpdate();

protected:
    MultiLineEditWidget* editWidget() const { return edit_; }

private:
    // Runs change as the program's, not as the user's change of the text.
    template <typename Change>
    void programChange(Change change);

    MultiLineEditWidget* edit_;
    ShownBytes shown_;
    unsigned long limit_ = 0;
    int programChanges_ = 0;
};
