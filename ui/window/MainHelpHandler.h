#pragma once
// Names the main window's keys help: what "Help Topics" shows.

#include "platform/corvane/windows/IHelpHandler.h"

class MainHelpHandler : public IHelpHandler {
protected:
    bool keysHelpId(IWindowEvent& event) override;
};
