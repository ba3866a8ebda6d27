#pragma once
// Turns the NotifyEvents that background jobs and the import post to the main
// window back into calls on the first thread: a message box at the end of an
// import, export or print, a tree rebuild after an import, and the showing of a
// profile file that received imported keys.
//
// A notification that arrives while the box of another is open waits until that
// box is answered, so the user meets the boxes one after the other, in the order
// they were posted.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IHandler.h"
#include "store/NotifyEvent.h"

#include <deque>

class MainWindow;

class NotifyHandler : public IHandler {
public:
    explicit NotifyHandler(MainWindow* mainWindow) : mainWindow_(mainWindow) {}

    // Takes the events with ids NotifyEventBase + 1 to + 7, frees their payloads
    // and reports them handled; leaves every other event alone.
    bool dispatchHandlerEvent(IEvent& event) override;

    // Calls the reaction to the event's code; returns 1.
    int dispatchNotification(NotifyEvent& event);

    void onImportFailed(NotifyEvent& event);
    // Rebuilds the tree once the box is answered.
    void onImportDone(NotifyEvent& event);
    void onExportFailed(NotifyEvent& event);
    void onExportDone(NotifyEvent& event);
    void onPrintFailed(NotifyEvent& event);
    void onPrintDone(NotifyEvent& event);
    // Shows the profile file in the tree unless a top-level record shows it.
    void onProfileImported(NotifyEvent& event);

    // True when the text of a top-level record of the key tree matches pattern
    // ("*" any run of characters, "?" one character, case-sensitive).
    bool hasRecordLike(const IString& pattern) const;

private:
    // Shows text, cut to 255 bytes, in a box owned by the main window.
    void showMessage(unsigned long titleId, const IString& text, unsigned long icon);
    void react(const IEvent& event);

    MainWindow* mainWindow_;
    bool reacting_ = false;
    std::deque<IEvent> waiting_;
};
