/*
 * Passes four dialog keys on to the owner and reports them handled; other keys stay with the edit.
 */
#include "dialogs/StringEditKeyHandler.h"

bool StringEditKeyHandler::virtualKeyPress(IKeyboardEvent& event)
{
    switch (event.virtualKey()) {
    case IKeyboardEvent::tab:
    case IKeyboardEvent::backTab:
    case IKeyboardEvent::enter:
    case IKeyboardEvent::newLine: IKeyboardHandler::sendKey(owner_, event); return true;
    default: return false;
    }
}
