#pragma once
// The small window "Searching the registry ..." (frame 1015) that is shown
// modally while a search step runs, with a Cancel button (204). Showing it starts
// the step (FindJob); the step closes it when it ends. Centred on the main
// window, not sizable.
//
// First thread only.

#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IStaticText.h"
#include "ui/window/FindJob.h"
#include "ui/window/SearchProgressCommandHandler.h"

class MainWindow;

class SearchProgressWindow : public IFrameWindow {
public:
    SearchProgressWindow(unsigned long id, MainWindow* owner);

    // Starts the search step, then runs the modal loop until the step closes the
    // window; returns the loop's result.
    unsigned long showModally();

    MainWindow* mainWindow() const { return owner_; }

private:
    SearchProgressCommandHandler commandHandler_;
    MainWindow* owner_;
    IStaticText text_;
    FindJob job_;
};
