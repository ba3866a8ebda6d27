/*
 * Wraps a QLineEdit as an IWindow whose text is a byte string. setText passes the bytes through
 * shown_, which supplies the text for the widget, and text() has shown_ turn the widget's present
 * text back into bytes. limit_ keeps the limit asked for, because the maximum given to the widget
 * also depends on the text it holds.
 */
#include "platform/corvane/windows/IEntryField.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

IEntryField::IEntryField(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style)
{
    IApplication::current().startWindowSystem();
    line_ = new QLineEdit(parent ? parent->widget() : nullptr);
    line_->setFrame(style & margin);
    line_->setReadOnly(style & readOnly);
    line_->setFocusPolicy(style & tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    attachWidget(line_, id, owner);
    WindowLink::of(this)->translateInput();
    // textEdited is the user's change only; setText does not send it.
    QObject::connect(line_, &QLineEdit::textEdited, line_, [this] {
        IWindowEvent changed(this, IWindowEvent::textChange);
        WindowLink::of(this)->dispatch(changed);
    });
}

IEntryField& IEntryField::setText(const IString& text)
{
    // The old maximum is lifted first, since QLineEdit would cut the new text to it; setLimit then
    // works out the maximum for the new text.
    line_->setMaxLength(std::numeric_limits<int>::max());
    line_->setText(shown_.show(text));
    return setLimit(limit_);
}

IString IEntryField::text() const
{
    return shown_.bytesOf(line_->text());
}

IEntryField& IEntryField::setLimit(unsigned long characters)
{
    limit_ = characters;
    // Qt would cut a longer text; the limit only keeps the user from going past it.
    const int least = static_cast<int>(line_->text().size());
    // With a limit of 10 and a text of 15 characters the maximum becomes 15, so nothing is cut and
    // nothing can be added.
    line_->setMaxLength(characters == 0 ? std::numeric_limits<int>::max()
                                        : std::max(static_cast<int>(characters), least));
    return *this;
}

IEntryField& IEntryField::enableReadOnly(bool readOnly)
{
    line_->setReadOnly(readOnly);
    return *this;
}

bool IEntryField::isReadOnly() const
{
    return line_->isReadOnly();
}

IEntryField& IEntryField::setBackgroundColor(const IColor& color)
{
    // The palette is copied, changed and set back so that its other colours stay.
    QPalette palette = line_->palette();
    palette.setColor(QPalette::Base, QColor(color.redMix(), color.greenMix(), color.blueMix()));
    line_->setPalette(palette);
    return *this;
}

IEntryField& IEntryField::selectRange(unsigned long start, unsigned long end)
{
    // QLineEdit wants a start and a length: the range 2 to 5 becomes start 2, length 3.
    line_->setSelection(static_cast<int>(start), static_cast<int>(end) - static_cast<int>(start));
    return *this;
}

IEntryField& IEntryField::selectAll()
{
    line_->selectAll();
    return *this;
}

bool IEntryField::hasSelectedText() const
{
    return line_->hasSelectedText();
}
