#pragma once
// The main window with its tree operations watched: what the key tree will do
// there is not built yet, but when the window asks for it is.

#include "ui/window/MainWindow.h"

#include <functional>

class WatchedMainWindow : public MainWindow {
public:
    WatchedMainWindow() : MainWindow(1000) {}

    void rebuildTree(bool expandRoot) override
    {
        if (onRebuild)
            onRebuild(expandRoot);
    }
    void refreshTree() override { ++refreshes; }

    std::function<void(bool)> onRebuild;
    int refreshes = 0;
};
