#include "app/CommandLine.h"

#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "ui/MainWindow.h"

namespace {
constexpr unsigned long mainFrameId = 1000;
}

int main(int argc, char** argv)
{
    IApplication::current().setArgs(argc, argv);
    try {
        if (!processCommandLine(argc, argv))
            return 0;
        // Qt's widgets already use the window system's own coordinates, and there
        // is no container control yet whose preset style could take the tab stop.
        MainWindow mainWindow(mainFrameId);
        IApplication::current().run();
    } catch (const IException& exception) {
        IMessageBox box(nullptr);
        unsigned long buttons = exception.isRecoverable() ? IMessageBox::retryCancelButton : IMessageBox::okButton;
        box.show(exception.text(), IMessageBox::errorIcon | buttons, 0);
    }
    return 0;
}
