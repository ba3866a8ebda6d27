#pragma once
// Closes the About window: Ok ends its modal loop with result 0. Every other
// command goes on as if the handler were not there. First thread only.

#include "platform/corvane/windows/ICommandHandler.h"

class AboutDialog;

class AboutCommandHandler : public ICommandHandler {
public:
    explicit AboutCommandHandler(AboutDialog* dialog) : dialog_(dialog) {}

protected:
    bool command(ICommandEvent& event) override;

private:
    AboutDialog* dialog_;
};
