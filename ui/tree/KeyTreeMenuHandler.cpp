#include "ui/tree/KeyTreeMenuHandler.h"

#include "ui/tree/KeyTree.h"
#include "ui/tree/KeyTreePopUpMenu.h"

bool KeyTreeMenuHandler::makePopUpMenu(ICnrMenuEvent& event)
{
    return showKeyTreePopUpMenu(*tree_, event);
}
