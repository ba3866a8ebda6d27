#include "app/CommandLine.h"

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "ui/window/MainWindow.h"

#include <cstdio>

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
        // The window would open where nobody sees it and never close: a script
        // that started the program learns of it by the exit status.
        if (!IApplication::current().hasDisplay()) {
            std::fputs("tovrin2: no display can be reached (DISPLAY and WAYLAND_DISPLAY are not set or cannot be "
                       "opened), so the window cannot open; to export or import without it, add -x, as in "
                       "tovrin2 -i file.reg -x\n",
                       stderr);
            return 1;
        }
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
