#pragma once
// Ends a view's in-place edit from the keyboard: Tab, back-tab, Enter and New-line
// in the edit window finish the edit as if the user had clicked elsewhere.

#include "platform/corvane/windows/IKeyboardHandler.h"

class RegistryView;

class ViewKeyboardHandler : public IKeyboardHandler {
public:
    explicit ViewKeyboardHandler(RegistryView* view) : view_(view) {}

protected:
    bool virtualKeyPress(IKeyboardEvent& event) override;

private:
    RegistryView* view_;
};
