#pragma once
// Gaining the focus brings the menu bar in line with the value list's selected
// value; losing it changes nothing.

#include "platform/corvane/windows/IFocusHandler.h"

class ValueList;

class ValueListFocusHandler : public IFocusHandler {
public:
    explicit ValueListFocusHandler(ValueList* list) : list_(list) {}

protected:
    bool gotFocus(IWindowEvent& event) override;
    bool lostFocus(IWindowEvent& event) override;

private:
    ValueList* list_;
};
