#include "ui/window/MainWindow.h"

#include "platform/corvane/windows/IMessageBox.h"
#include "platform/corvane/windows/ISplitCanvas.h"
#include "platform/corvane/windows/IStaticText.h"
#include "platform/corvane/windows/ShellPosition.h"
#include "platform/corvane/windows/WinPointer.h"
#include "resources/ResourceIds.h"
#include "store/NotifyEvent.h"
#include "ui/window/SearchProgressWindow.h"

namespace {

constexpr const char* helpFileName = "brondel.hlp";

} // namespace

MainWindow::MainWindow(unsigned long frameId)
    : IFrameWindow(frameId, IFrameWindow::defaultStyle() | IFrameWindow::minimizedIcon | IFrameWindow::animated),
      helpWindow(HelpId::helpTable, this),
      keyTree(WindowId::keyTree, this, this),
      valueList(WindowId::valueList, this, this),
      menuBar(MenuId::mainMenu, this),
      accelerators_(AcceleratorId::mainAccelerators, this),
      frameHandler_(this),
      commandHandler_(this, &keyTree, &valueList),
      notifyHandler_(this)
{
    // Until the settings name a size, the frame opens as the shell places new windows.
    applyShellPosition(*this);
    try {
        helpWindow.addLibraries(helpFileName);
        helpWindow.setTitle(resourceLibrary.loadString(StringId::helpWindowTitle));
        helpHandler_.handleEventsFor(this);
    } catch (...) {
        // The program goes on without help.
        IMessageBox box(this);
        box.show(resourceLibrary.loadString(StringId::helpNotFoundText),
                 IMessageBox::warningIcon | IMessageBox::enterCancelButton, 0);
    }
    frameHandler_.handleEventsFor(this);
    commandHandler_.handleEventsFor(this);
    notifyHandler_.handleEventsFor(this);

    loadSettings();
    rebuildTree(true);
    keyTree.setFocus();
    show();
}

MainWindow::~MainWindow()
{
    runningJobs_.waitForAll();
    // Notifications that came too late to be shown still own their payloads.
    discardPostedEvents([](const IEvent& event) {
        if (event.eventId() > NotifyEventBase && event.eventId() <= NotifyEventBase + NotifyProfileImported)
            delete NotifyEvent(event).payload();
    });
    // A frame that is still shown was never closed, so its settings are not saved yet.
    if (isVisible())
        saveSettings();
    // The canvas would take the tree's window with it.
    keyTree.setParent(this);
    valueList.setParent(this);
    delete statusLine_;
    delete splitCanvas_;
}

IFrameWindow& MainWindow::close()
{
    saveSettings();
    return IFrameWindow::close();
}

IFrameWindow& MainWindow::applyPointerShape(IPointerHandle pointer)
{
    WinSetPointer(HWND_DESKTOP, pointer);
    return IFrameWindow::applyPointerShape(pointer);
}
