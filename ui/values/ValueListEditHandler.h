#pragma once
// In-place edits in the value list. At the start: the "(Default)" row's name is
// closed at once (the unnamed value has no name to change), and a Data cell that
// is not a string is closed and handed to the value's editor (command 8100). At
// the end: a changed name renames the value, a changed string or DWORD number is
// written; the same text writes nothing.

#include "platform/corvane/container/ICnrEditHandler.h"

class ValueList;

class ValueListEditHandler : public ICnrEditHandler {
public:
    explicit ValueListEditHandler(ValueList* list) : list_(list) {}

protected:
    bool beginEdit(ICnrEditEvent& event) override;
    bool endEdit(ICnrEditEvent& event) override;

private:
    ValueList* list_;
};
