/*
 * Sets the platform before the start, because Qt reads it when the application object is created;
 * an empty variable counts as unset.
 */
#include "tests/support/OffscreenStart.h"

#include "platform/corvane/windows/IApplication.h"

#include <QByteArray>
#include <QtGlobal>

void startOffscreenWindowSystem(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    IApplication::current().setArgs(argc, argv).startWindowSystem();
}
