/*
 * Saves the main window's settings before the base class handles closing.
 */
#include "ui/MainFrameHandler.h"

#include "ui/MainWindow.h"

bool MainFrameHandler::closed(IWindowEvent& event)
{
    mainWindow->saveSettings();
    return IFrameHandler::closed(event);
}
