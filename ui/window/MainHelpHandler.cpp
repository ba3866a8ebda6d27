#include "ui/window/MainHelpHandler.h"

#include "resources/ResourceIds.h"

bool MainHelpHandler::keysHelpId(IWindowEvent& event)
{
    event.setResult(HelpId::keysHelpPanel);
    return true;
}
