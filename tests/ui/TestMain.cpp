// The main window's tests run on the offscreen platform unless the environment
// names another: real widgets, no display needed.

#include "platform/corvane/windows/IApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    IApplication::current().setArgs(argc, argv).startWindowSystem();
    return RUN_ALL_TESTS();
}
