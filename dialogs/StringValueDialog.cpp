/*
 * Fills the edit from the caller's string when built and writes back only in storeValue, so that
 * string must outlive the dialog.
 */
#include "dialogs/StringValueDialog.h"

#include "resources/ResourceIds.h"

StringValueDialog::StringValueDialog(IWindow* owner, unsigned long frameId, const IString& valueName, IString* text)
    : ValueEditDialog(owner, frameId, StringId::stringEditorTitle, valueName),
      edit_(EditorId::dataControl, &canvas()),
      text_(text)
{
    edit_.setLimit(textLimit);
    edit_.setText(*text);
    edit_.enableTabStop();
    edit_.setFocus();
    edit_.selectAll();
    // Comes last, since it sizes the frame around the finished edit.
    placeDataControl(edit_);
}

bool StringValueDialog::storeValue()
{
    *text_ = edit_.text();
    return true;
}
