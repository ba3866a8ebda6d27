#pragma once
// The buttons of the Print Options dialog: Ok starts printing and closes the
// dialog when printing could start (an invalid branch path keeps it open),
// Cancel closes it, Job Properties opens the queue's job-properties editor on the
// cursored printer's description. Other commands pass on. First thread only.

#include "platform/corvane/windows/ICommandHandler.h"

class PrintOptionsDialog;

class PrintOptionsCommandHandler : public ICommandHandler {
public:
    explicit PrintOptionsCommandHandler(PrintOptionsDialog* dialog) : dialog_(dialog) {}
    ~PrintOptionsCommandHandler() override;

protected:
    bool command(ICommandEvent& event) override;

private:
    PrintOptionsDialog* dialog_;
};
