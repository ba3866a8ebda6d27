/*
 * Gives the handler's defaults: the plain OK check accepts the file, and the dialog lookup yields
 * null unless the event's window is an IFileDialog.
 */
#include "platform/corvane/windows/IFileDialogHandler.h"

#include "platform/corvane/windows/IFileDialog.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/WindowLink.h"

bool IFileDialogHandler::checkChosenFile(const IString&, IFileDialog&)
{
    return true;
}

IFileDialog* IFileDialogHandler::dialogOf(IEvent& event)
{
    IWindowEvent* windowEvent = WindowLink::windowEventOf(event);
    return windowEvent ? dynamic_cast<IFileDialog*>(windowEvent->window()) : nullptr;
}
