#include "app/CommandLine.h"

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "ui/window/MainWindow.h"

namespace {

void showUsageBox(const IString& title, const IString& text)
{
    IMessageBox box(nullptr);
    box.setTitle(title);
    box.show(text, IMessageBox::informationIcon | IMessageBox::okButton, 0);
}

} // namespace

int main(int argc, char** argv)
{
    IApplication::current().setArgs(argc, argv);
    try {
        if (!processCommandLine(argc, argv, showUsageBox))
            return 0;
        // Qt's widgets already use the window system's own coordinates, so the
        // orientation needs no setting. Both views are containers: the Tab key
        // is to stop at each.
        ICnrCtl::setDefaultStyle(ICnrCtl::defaultStyle() | ICnrCtl::tabStop);
        MainWindow mainWindow(WindowId::mainFrame);
        IApplication::current().run();
    } catch (const IException& exception) {
        IMessageBox box(nullptr);
        unsigned long buttons = exception.isRecoverable() ? IMessageBox::retryCancelButton : IMessageBox::okButton;
        box.show(exception.text(), IMessageBox::errorIcon | buttons, 0);
    }
    return 0;
}
