#pragma once
// When the key tree gains the input focus, its cursored record is selected again.

#include "platform/corvane/windows/IFocusHandler.h"

class KeyTree;

class KeyTreeFocusHandler : public IFocusHandler {
public:
    explicit KeyTreeFocusHandler(KeyTree* tree) : tree_(tree) {}

protected:
    bool gotFocus(IWindowEvent& event) override;
    bool lostFocus(IWindowEvent& event) override;

private:
    KeyTree* tree_;
};
