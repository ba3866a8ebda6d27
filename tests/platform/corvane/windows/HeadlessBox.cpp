// Shows one message box and exits with its answer; the tests run it without a
// display and read what it wrote to standard error.

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IMessageBox.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    IApplication::current().setArgs(argc, argv);
    const unsigned long style = argc > 1 ? std::strtoul(argv[1], nullptr, 0) : IMessageBox::okButton;
    std::cout << "display " << IApplication::current().hasDisplay() << std::endl;
    IMessageBox box(nullptr);
    box.setTitle("Headless title");
    return box.show("Line one\nline two", style);
}
