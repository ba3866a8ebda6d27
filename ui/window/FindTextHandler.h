#pragma once
// The Find window's text field: Find Next can be pressed only while the field
// holds a text.

#include "platform/corvane/windows/TextChangeHandlerBase.h"

class FindDialog;

class FindTextHandler : public TextChangeHandlerBase {
public:
    explicit FindTextHandler(FindDialog* dialog) : dialog_(dialog) {}

protected:
    bool textChanged(IWindowEvent& event) override;

private:
    FindDialog* dialog_;
};
