#pragma once
// The main window with its tree operations and Find watched: a test sees when
// the window asks for them, without their work (or the Find window) happening.

#include "ui/window/MainWindow.h"

#include <functional>
#include <vector>

class WatchedMainWindow : public MainWindow {
public:
    WatchedMainWindow() : MainWindow(1000) {}

    void rebuildTree(bool expandRoot) override
    {
        if (onRebuild)
            onRebuild(expandRoot);
    }
    void refreshTree() override { ++refreshes; }
    int find(bool askFirst) override
    {
        finds.push_back(askFirst);
        return 1;
    }

    std::function<void(bool)> onRebuild;
    int refreshes = 0;
    // askFirst of each find, in order.
    std::vector<bool> finds;
};
