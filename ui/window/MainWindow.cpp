#include "ui/window/MainWindow.h"

#include "platform/corvane/windows/IMessageBox.h"
#include "platform/corvane/windows/ISplitCanvas.h"
#include "platform/corvane/windows/IStaticText.h"
#include "platform/corvane/windows/ShellPosition.h"
#include "platform/corvane/windows/WinPointer.h"

namespace {

enum : unsigned long {
    helpTableId = 33000,
    keyTreeId = 1003,
    valueListId = 1004,
    menuId = 1000,
    acceleratorTableId = 1000,
    helpWindowTitle = 10250,
    helpNotFoundText = 10252,
};

constexpr const char* helpFileName = "brondel.hlp";

} // namespace

MainWindow::MainWindow(unsigned long frameId)
    : IFrameWindow(frameId, IFrameWindow::defaultStyle() | IFrameWindow::minimizedIcon | IFrameWindow::animated),
      helpWindow(helpTableId, this),
      keyTree(keyTreeId, this, this),
      valueList(valueListId, this, this),
      menuBar(menuId, this),
      accelerators(acceleratorTableId, this),
      frameHandler(this),
      commandHandler(this, &keyTree, &valueList),
      notifyHandler(this)
{
    // Until the settings name a size, the frame opens as the shell places new windows.
    applyShellPosition(*this);
    try {
        helpWindow.addLibraries(helpFileName);
        helpWindow.setTitle(resourceLibrary.loadString(helpWindowTitle));
        helpHandler.handleEventsFor(this);
    } catch (...) {
        // The program goes on without help.
        IMessageBox box(this);
        box.show(resourceLibrary.loadString(helpNotFoundText),
                 IMessageBox::warningIcon | IMessageBox::enterCancelButton, 0);
    }
    frameHandler.handleEventsFor(this);
    commandHandler.handleEventsFor(this);
    notifyHandler.handleEventsFor(this);

    loadSettings();
    rebuildTree(true);
    keyTree.setFocus();
    show();
}

MainWindow::~MainWindow()
{
    // A frame that is still shown was never closed, so its settings are not saved yet.
    if (isVisible())
        saveSettings();
    // The canvas would take the tree's window with it.
    keyTree.setParent(this);
    valueList.setParent(this);
    delete statusLine;
    delete splitCanvas;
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
