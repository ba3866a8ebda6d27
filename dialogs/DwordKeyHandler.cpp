#include "dialogs/DwordKeyHandler.h"

#include "platform/corvane/windows/IRadioButton.h"
#include "resources/ResourceIds.h"

#include <cctype>

bool DwordKeyHandler::virtualKeyPress(IKeyboardEvent& event)
{
    return event.virtualKey() == IKeyboardEvent::space && !event.isCtrlDown() && !event.isAltDown();
}

bool DwordKeyHandler::characterKeyPress(IKeyboardEvent& event)
{
    IWindow* entry = event.window();
    IWindow* canvas = entry ? entry->parent() : nullptr;
    auto* hexadecimal =
        canvas ? dynamic_cast<IRadioButton*>(canvas->childWithId(EditorId::hexadecimalButton)) : nullptr;
    if (!hexadecimal)
        return false;
    const IString& typed = event.character();
    if (typed.length() != 1)
        return true;
    const unsigned char ch = static_cast<unsigned char>(typed.text()[0]);
    const bool digit = hexadecimal->isSelected() ? std::isxdigit(ch) : std::isdigit(ch);
    return !digit;
}
