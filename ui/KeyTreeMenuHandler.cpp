/*
 * Passes the menu request, with the tree, to showKeyTreePopUpMenu.
 */
#include "ui/KeyTreeMenuHandler.h"

#include "ui/KeyTree.h"
#include "ui/values/KeyTreePopUpMenu.h"

bool KeyTreeMenuHandler::makePopUpMenu(ICnrMenuEvent& event)
{
    return showKeyTreePopUpMenu(*tree_, event);
}
