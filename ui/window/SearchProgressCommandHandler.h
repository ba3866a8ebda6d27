#pragma once
// The Cancel button of the search progress window: it only asks the running
// search to stop; the search ends at its next record and closes the window.

#include "platform/corvane/windows/ICommandHandler.h"

class SearchProgressWindow;

class SearchProgressCommandHandler : public ICommandHandler {
public:
    explicit SearchProgressCommandHandler(SearchProgressWindow* window) : window_(window) {}

protected:
    bool command(ICommandEvent& event) override;

private:
    SearchProgressWindow* window_;
};
