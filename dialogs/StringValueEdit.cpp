/*
 * A multi-line edit that attaches its own key handler and derives its minimum height from its
 * font.
 */
#include "dialogs/StringValueEdit.h"

#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/ISize.h"

StringValueEdit::StringValueEdit(unsigned long id, IWindow* parent) : IMultiLineEdit(id, parent, parent), keys_(parent)
{
    keys_.handleEventsFor(this);
}

ISize StringValueEdit::calcMinimumSize() const
{
    // A character height of 15 gives 26.25, cut to 26 pixels.
    return ISize(100, static_cast<long>(1.75 * static_cast<double>(font().maxCharHeight())));
}
