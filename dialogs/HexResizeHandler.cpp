#include "dialogs/HexResizeHandler.h"

#include "dialogs/HexEditControl.h"

bool HexResizeHandler::windowResize(IResizeEvent& event)
{
    const unsigned long widthOfX = control_->widthOfX();
    if (event.oldSize().width() <= 0 || event.newSize().width() <= 0 || widthOfX == 0)
        return false;
    control_->fitToWidth(static_cast<unsigned long>(event.newSize().width()) / widthOfX);
    // The control still lays out its own view for the new size.
    return false;
}
