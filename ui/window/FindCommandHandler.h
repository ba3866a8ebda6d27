#pragma once
// The buttons of the Find window: Find Next (104) hands the window's text and
// options to the find state and ends the window with 1; Cancel (105) forgets the
// search position and ends it with 0.

#include "platform/corvane/windows/ICommandHandler.h"

class FindDialog;

class FindCommandHandler : public ICommandHandler {
public:
    explicit FindCommandHandler(FindDialog* dialog) : dialog_(dialog) {}

protected:
    bool command(ICommandEvent& event) override;

private:
    FindDialog* dialog_;
};
