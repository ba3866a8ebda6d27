#pragma once
// The value list's pop-up menus: 1240 over empty space; over a value, 1210 by its
// name (Delete and Rename off for the "(Default)" row) and 1220 by its data;
// nothing over its icon. The value under the pointer takes the cursor, so the
// menu's commands act on it. A request over no column counts as over the name.

#include "platform/corvane/container/ICnrMenuHandler.h"

class ValueList;

class ValueListMenuHandler : public ICnrMenuHandler {
public:
    explicit ValueListMenuHandler(ValueList* list) : list_(list) {}

protected:
    bool makePopUpMenu(ICnrMenuEvent& event) override;

private:
    ValueList* list_;
};
