#include "ui/KeyTreeEditHandler.h"

bool KeyTreeEditHandler::endEdit(ICnrEditEvent&)
{
    return true;
}
