#include "app/CommandLine.h"

#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IMessageBox.h"

int main(int argc, char** argv)
{
    IApplication::current().setArgs(argc, argv);
    try {
        if (!processCommandLine(argc, argv))
            return 0;
    } catch (const IException& exception) {
        IMessageBox box(nullptr);
        unsigned long buttons = exception.isRecoverable() ? IMessageBox::retryCancelButton : IMessageBox::okButton;
        box.show(exception.text(), IMessageBox::errorIcon | buttons, 0);
    }
    return 0;
}
