/*
 * Makes the keys that finish an edit call closeEdit on the view; other keys return false,
 * unhandled.
 */
#include "ui/ViewKeyboardHandler.h"

#include "ui/RegistryView.h"

bool ViewKeyboardHandler::virtualKeyPress(IKeyboardEvent& event)
{
    switch (event.virtualKey()) {
    case IKeyboardEvent::tab:
    case IKeyboardEvent::backTab:
    case IKeyboardEvent::enter:
    case IKeyboardEvent::newLine: view_->closeEdit(); return true;
    default: return false;
    }
}
