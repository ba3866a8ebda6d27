#include "dialogs/DialogButtonRow.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "resources/ResourceIds.h"

DialogButtonRow::DialogButtonRow(unsigned long id, IWindow* parent, IWindow* owner)
    : ISetCanvas(id, parent, owner),
      ok_(EditorId::okButton, this, this, IPushButton::defaultButton | IPushButton::tabStop),
      cancel_(EditorId::cancelButton, this, this, IPushButton::tabStop),
      help_(EditorId::helpButton, this, this, IPushButton::help | IPushButton::tabStop)
{
    const IResourceLibrary strings;
    ok_.setText(strings.loadString(StringId::okText));
    cancel_.setText(strings.loadString(StringId::cancelText));
    help_.setText(strings.loadString(StringId::helpText));
}
