#include "ui/window/MainHelpHandler.h"

bool MainHelpHandler::keysHelpId(IWindowEvent& event)
{
    event.setResult(keysHelpPanel);
    return true;
}
