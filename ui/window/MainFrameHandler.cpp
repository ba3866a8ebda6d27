#include "ui/window/MainFrameHandler.h"

#include "ui/window/MainWindow.h"

bool MainFrameHandler::closed(IWindowEvent& event)
{
    mainWindow_->saveSettings();
    return IFrameHandler::closed(event);
}
