#pragma once
// Every size change of the value list takes its column metrics afresh, so the
// Data column is refitted to the new width at the next draw.

#include "platform/corvane/windows/IResizeHandler.h"

class ValueList;

class ValueListResizeHandler : public IResizeHandler {
public:
    explicit ValueListResizeHandler(ValueList* list) : list_(list) {}

protected:
    bool windowResize(IResizeEvent& event) override;

private:
    ValueList* list_;
};
