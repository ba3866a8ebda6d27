// Widget tests run on real widgets of the offscreen platform unless the environment
// names another: no display is needed, and text metrics are those of the machine's fonts.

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
