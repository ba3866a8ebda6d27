#include "dialogs/DwordSelectHandler.h"

#include "dialogs/DwordValueDialog.h"

bool DwordSelectHandler::selected(IWindowEvent& event)
{
    IWindow* button = event.window();
    IWindow* canvas = button ? button->parent() : nullptr;
    IWindow* editorCanvas = canvas ? canvas->parent() : nullptr;
    if (auto* dialog = dynamic_cast<DwordValueDialog*>(editorCanvas ? editorCanvas->parent() : nullptr))
        dialog->switchBase();
    return false;
}
