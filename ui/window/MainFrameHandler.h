#pragma once
// Saves the settings whenever the main frame closes, then lets it close.

#include "platform/corvane/windows/IFrameHandler.h"

class MainWindow;

class MainFrameHandler : public IFrameHandler {
public:
    explicit MainFrameHandler(MainWindow* mainWindow) : mainWindow_(mainWindow) {}

protected:
    bool closed(IWindowEvent& event) override;

private:
    MainWindow* mainWindow_;
};
