#pragma once
// The value list's selection reaction: a value that becomes selected brings the
// menu bar in line with it; a value that loses the selection changes nothing.

#include "platform/corvane/container/ICnrHandler.h"

class ValueList;

class ValueListCnrHandler : public ICnrHandler {
public:
    explicit ValueListCnrHandler(ValueList* list) : list_(list) {}

protected:
    bool emphasisChanged(ICnrEmphasisEvent& event) override;

private:
    ValueList* list_;
};
