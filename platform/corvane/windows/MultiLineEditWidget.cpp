/*
 * Holds user input to the limit by asking room() before Qt inserts anything. Typing that does not
 * fit is swallowed whole, while a paste is cut to what fits.
 */
#include "platform/corvane/windows/MultiLineEditWidget.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <limits>

MultiLineEditWidget::MultiLineEditWidget(QWidget* parent) : QPlainTextEdit(parent) {}

qsizetype MultiLineEditWidget::room() const
{
    if (limit_ <= 0)
        return std::numeric_limits<qsizetype>::max();
    const QTextCursor cursor = textCursor();
    // Qt counts the closing paragraph separator too, hence the -1. With limit 10, 8 characters and
    // 3 of them selected, 5 are kept and 5 may be inserted.
    const qsizetype length = document()->characterCount() - 1;
    const qsizetype kept = length - (cursor.selectionEnd() - cursor.selectionStart());
    // A text set by the program may exceed the limit; the room is then 0, not negative.
    return std::max<qsizetype>(0, limit_ - kept);
}

void MultiLineEditWidget::keyPressEvent(QKeyEvent* event)
{
    // Qt still types a Tab that its focus chain had nowhere to take.
    if (tabChangesFocus() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // Ignoring the key lets Qt offer it to the parent widget.
        event->ignore();
        return;
    }
    const QString typed = event->text();
    // Return arrives as "\r" and takes up one character as well.
    const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == "\r" || typed == "\t");
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Overwriting a character in the middle keeps the length; at the end it adds one.
    const QTextCursor cursor = textCursor();
    const bool replaces = overwriteMode() && !cursor.hasSelection() && !cursor.atBlockEnd();
    // Cursor keys, deletion and Ctrl or Alt combinations pass even when the text is full.
    if (inserts && !control && !replaces && room() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEditWidget::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    const qsizetype fits = room();
    if (text.size() > fits)
        text.truncate(fits);
    textCursor().insertText(text);
    ensureCursorVisible();
}
