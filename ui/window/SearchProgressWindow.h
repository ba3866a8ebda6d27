#pragma once
// The small window "Searching the registry ..." (frame 1015) that is shown
// modally while a search step runs, with a Cancel button (204) that asks the
// step to stop. Showing it starts the step (FindJob); the step closes it when it
// ends. Centred on the main window, not sizable. The main window keeps the last
// one until the next search starts or the main window ends.
//
// First thread only.

#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IIconControl.h"
#include "platform/corvane/windows/IMultiCellCanvas.h"
#include "platform/corvane/windows/IPushButton.h"
#include "platform/corvane/windows/ISetCanvas.h"
#include "platform/corvane/windows/IStaticText.h"
#include "ui/window/FindJob.h"
#include "ui/window/SearchProgressCommandHandler.h"

class MainWindow;

class SearchProgressWindow : public IFrameWindow {
public:
    SearchProgressWindow(unsigned long id, MainWindow* owner);

    // Starts the search step, then runs the modal loop until the step closes the
    // window; returns the loop's result. A window closed before the step ended
    // ends it as Cancel does.
    unsigned long showModally();

    MainWindow* mainWindow() const { return owner_; }

private:
    SearchProgressCommandHandler commandHandler_;
    MainWindow* owner_;
    IMultiCellCanvas canvas_;
    IIconControl icon_;
    IStaticText text_;
    ISetCanvas buttons_;
    IPushButton cancel_;
    FindJob job_;
};
