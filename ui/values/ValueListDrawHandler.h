#pragma once
// Draws the value list's Data cells and every column heading (the icon and Name
// cells are the container's). Refits the Data column first when it is due.

#include "platform/corvane/container/ICnrDrawHandler.h"

class ValueList;

class ValueListDrawHandler : public ICnrDrawHandler {
public:
    explicit ValueListDrawHandler(ValueList* list) : list_(list) {}

protected:
    bool drawItem(ICnrDrawItemEvent& event) override;

private:
    ValueList* list_;
};
