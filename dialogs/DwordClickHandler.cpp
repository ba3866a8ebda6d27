#include "dialogs/DwordClickHandler.h"

#include "platform/corvane/windows/IRadioButton.h"

bool DwordClickHandler::mouseClicked(IMouseClickEvent& event)
{
    auto* button = dynamic_cast<IRadioButton*>(event.window());
    return button && button->isSelected();
}
