#include "platform/corvane/windows/IMultiLineEdit.h"

#include "platform/corvane/core/ITextCodec.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/MultiLineEditWidget.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {
QString shown(const IString& text)
{
    return ITextCodec::toText(text.view());
}

IString bytes(const QString& text)
{
    return ITextCodec::toBytes(text);
}
}

IMultiLineEdit::IMultiLineEdit(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style)
{
    IApplication::current().startWindowSystem();
    edit_ = new MultiLineEditWidget(parent ? parent->widget() : nullptr);
    edit_->setLineWrapMode(style & wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    edit_->setTabChangesFocus(style & ignoreTab);
    edit_->setReadOnly(style & readOnly);
    edit_->setHorizontalScrollBarPolicy(style & horizontalScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(style & verticalScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    attachWidget(edit_, id, owner);
    WindowLink::of(this)->translateInput(edit_->viewport());
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
        if (programChanges_ > 0)
            return;
        IWindowEvent changed(this, IWindowEvent::textChange);
        WindowLink::of(this)->dispatch(changed);
    });
}

template <typename Change>
void IMultiLineEdit::programChange(Change change)
{
    ++programChanges_;
    change();
    --programChanges_;
}

IMultiLineEdit& IMultiLineEdit::setText(const IString& text)
{
    programChange([&] { edit_->setPlainText(shown_.show(text)); });
    setLimit(limit_);
    return *this;
}

IString IMultiLineEdit::text() const
{
    return shown_.bytesOf(edit_->toPlainText());
}

IMultiLineEdit& IMultiLineEdit::setLimit(unsigned long characters)
{
    limit_ = characters;
    const qsizetype length = edit_->document()->characterCount() - 1;
    edit_->setLimit(characters == 0 ? 0 : std::max(static_cast<qsizetype>(characters), length));
    return *this;
}

unsigned long IMultiLineEdit::numberOfLines() const
{
    return static_cast<unsigned long>(edit_->document()->blockCount());
}

IString IMultiLineEdit::lineText(unsigned long line) const
{
    const QTextBlock block = edit_->document()->findBlockByNumber(static_cast<int>(line));
    return block.isValid() ? bytes(block.text()) : IString();
}

IMultiLineEdit& IMultiLineEdit::setLineText(unsigned long line, const IString& text)
{
    const QTextBlock block = edit_->document()->findBlockByNumber(static_cast<int>(line));
    if (!block.isValid())
        return *this;
    programChange([&] {
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(shown(text));
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::setLinesText(unsigned long first, unsigned long count, const IString& text)
{
    QTextDocument* document = edit_->document();
    const QTextBlock begin = document->findBlockByNumber(static_cast<int>(first));
    if (!begin.isValid() || count == 0)
        return *this;
    const QTextBlock last = document->findBlockByNumber(static_cast<int>(first + count - 1));
    const QTextBlock end = last.isValid() ? last : document->lastBlock();
    programChange([&] {
        QTextCursor cursor(begin);
        cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(shown(text));
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::removeLine(unsigned long line)
{
    const QTextBlock block = edit_->document()->findBlockByNumber(static_cast<int>(line));
    if (!block.isValid())
        return *this;
    programChange([&] {
        QTextCursor cursor(block);
        if (block.next().isValid()) {
            cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
        } else if (block.previous().isValid()) {
            // The last line takes the line break before it along.
            cursor.setPosition(block.previous().position() + block.previous().length() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        } else {
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    });
    return *this;
}

IMultiLineEdit& IMultiLineEdit::addLineAsLast(const IString& text)
{
    programChange([&] {
        QTextCursor cursor(edit_->document());
        cursor.movePosition(QTextCursor::End);
        if (!edit_->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(shown(text));
    });
    return *this;
}

unsigned long IMultiLineEdit::cursorPosition() const
{
    return static_cast<unsigned long>(edit_->textCursor().position());
}

IMultiLineEdit& IMultiLineEdit::setCursorPosition(unsigned long position)
{
    QTextCursor cursor = edit_->textCursor();
    const int last = edit_->document()->characterCount() - 1;
    cursor.setPosition(std::min(static_cast<int>(position), last));
    edit_->setTextCursor(cursor);
    return *this;
}

IMultiLineEdit& IMultiLineEdit::selectRange(unsigned long start, unsigned long end)
{
    QTextCursor cursor = edit_->textCursor();
    const int last = edit_->document()->characterCount() - 1;
    cursor.setPosition(std::min(static_cast<int>(start), last));
    cursor.setPosition(std::min(static_cast<int>(end), last), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
    return *this;
}

IMultiLineEdit& IMultiLineEdit::selectAll()
{
    edit_->selectAll();
    return *this;
}

bool IMultiLineEdit::hasSelectedText() const
{
    return edit_->textCursor().hasSelection();
}

unsigned long IMultiLineEdit::selectionStart() const
{
    return static_cast<unsigned long>(edit_->textCursor().selectionStart());
}

unsigned long IMultiLineEdit::selectionEnd() const
{
    return static_cast<unsigned long>(edit_->textCursor().selectionEnd());
}

IMultiLineEdit& IMultiLineEdit::enableOverwrite(bool overwrite)
{
    edit_->setOverwriteMode(overwrite);
    return *this;
}

bool IMultiLineEdit::isOverwrite() const
{
    return edit_->overwriteMode();
}

IMultiLineEdit& IMultiLineEdit::enableWordWrap(bool wrap)
{
    edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    return *this;
}

bool IMultiLineEdit::isWordWrap() const
{
    return edit_->lineWrapMode() != QPlainTextEdit::NoWrap;
}

IMultiLineEdit& IMultiLineEdit::setReadOnly(bool readOnly)
{
    edit_->setReadOnly(readOnly);
    return *this;
}

bool IMultiLineEdit::isReadOnly() const
{
    return edit_->isReadOnly();
}

IMultiLineEdit& IMultiLineEdit::disableUpdate()
{
    edit_->setUpdatesEnabled(false);
    return *this;
}

IMultiLineEdit& IMultiLineEdit::enableUpdate()
{
    edit_->setUpdatesEnabled(true);
    edit_->viewport()->update();
    return *this;
}
