#pragma once
// The Find window (frame 1014): the search text, which of key names, value names
// and value data to look at, and whether the text must match a whole name (with
// "*" and "?"). Built on the stack by MainWindow::find and shown modally; it
// opens with the text and options of the last search, centred on the main window.
// Find Next hands what it holds to the main window's find state: the same text
// again keeps the search position, so the search goes on after the last hit.
//
// First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/ICheckBox.h"
#include "platform/corvane/windows/IEntryField.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IMultiCellCanvas.h"
#include "platform/corvane/windows/IPushButton.h"
#include "platform/corvane/windows/ISetCanvas.h"
#include "platform/corvane/windows/IStaticText.h"
#include "ui/window/FindCommandHandler.h"
#include "ui/window/FindTextHandler.h"

class MainWindow;

class FindDialog : public IFrameWindow {
public:
    FindDialog(unsigned long id, MainWindow* owner);

    // Copies the options and the text into the find state; a text that differs
    // from the one the window opened with forgets the search position.
    void readFindDialog();
    // Find Next is enabled while the text field holds a text.
    void enableFindNext();

    MainWindow* mainWindow() const { return owner_; }

private:
    FindCommandHandler commandHandler_;
    FindTextHandler textHandler_;
    MainWindow* owner_;
    IMultiCellCanvas canvas_;
    IStaticText label_;
    IEntryField text_;
    ISetCanvas buttons_;
    IPushButton findNext_;
    IPushButton cancel_;
    IPushButton help_;
    ISetCanvas lookAt_;
    ICheckBox keys_;
    ICheckBox values_;
    ICheckBox data_;
    ICheckBox wholeString_;
    IString previousText_;
};
