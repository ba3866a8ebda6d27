#pragma once
// The key tree's pop-up menus (showKeyTreePopUpMenu).

#include "platform/corvane/container/ICnrMenuHandler.h"

class KeyTree;

class KeyTreeMenuHandler : public ICnrMenuHandler {
public:
    explicit KeyTreeMenuHandler(KeyTree* tree) : tree_(tree) {}

protected:
    bool makePopUpMenu(ICnrMenuEvent& event) override;

private:
    KeyTree* tree_;
};
