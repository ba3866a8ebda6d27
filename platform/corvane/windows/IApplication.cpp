#include "platform/corvane/windows/IApplication.h"

#include <QApplication>
#include <QByteArray>
#include <QThread>

#include <cstdlib>
#include <utility>

namespace {

bool environmentHas(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Qt reports a platform plugin that cannot connect at length; the caller learns
// the outcome from hasDisplay() and needs none of it.
void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// QApplication keeps a reference to argc for its whole life.
int qtArgc = 1;
char qtProgramName[] = "tovrin2";
char* qtArgvFallback[] = {qtProgramName, nullptr};

} // namespace

IApplication& IApplication::current()
{
    static IApplication application;
    return application;
}

IApplication& IApplication::setArgs(int argc, char** argv)
{
    argc_ = argc;
    argv_ = argv;
    return *this;
}

void IApplication::startWindowSystem()
{
    if (started_)
        return;
    started_ = true;
    if (QApplication::instance()) {
        displayReached_ = QGuiApplication::platformName() != "offscreen" || environmentHas("QT_QPA_PLATFORM");
        return;
    }

    // Qt aborts the process when its platform plugin cannot start, so the offscreen
    // plugin is always offered last as a fallback. Landing on it without having
    // asked for it means there is no display.
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    const bool askedForPlatform = !requested.isEmpty();
    QByteArray candidates;
    if (askedForPlatform)
        candidates = requested;
    else if (environmentHas("WAYLAND_DISPLAY") || environmentHas("DISPLAY"))
        candidates = environmentHas("WAYLAND_DISPLAY") ? "wayland;xcb" : "xcb";
    const bool offscreenAsked = candidates.split(';').contains("offscreen");
    qputenv("QT_QPA_PLATFORM", candidates.isEmpty() ? QByteArray("offscreen") : candidates + ";offscreen");

    QtMessageHandler previous = qInstallMessageHandler(dropMessages);
    if (argc_ > 0 && argv_)
        qtArgc = argc_;
    new QApplication(qtArgc, argc_ > 0 && argv_ ? argv_ : qtArgvFallback);
    qInstallMessageHandler(previous);

    if (askedForPlatform)
        qputenv("QT_QPA_PLATFORM", requested);
    else
        qunsetenv("QT_QPA_PLATFORM");
    displayReached_ = QGuiApplication::platformName() != "offscreen" || offscreenAsked;
}

bool IApplication::hasDisplay()
{
    // Without any display named there is nothing to try, and nothing worth starting.
    if (!started_ && !QCoreApplication::instance() && !environmentHas("QT_QPA_PLATFORM") &&
        !environmentHas("WAYLAND_DISPLAY") && !environmentHas("DISPLAY"))
        return false;
    startWindowSystem();
    return displayReached_;
}

void IApplication::run()
{
    startWindowSystem();
    QApplication::exec();
    if (std::exception_ptr exception = std::exchange(held_, nullptr))
        std::rethrow_exception(exception);
}

void IApplication::holdException(std::exception_ptr exception)
{
    if (QThread::currentThread()->loopLevel() == 0)
        std::rethrow_exception(exception);
    if (!held_)
        held_ = exception;
    // Ends every loop of the first thread, modal ones included.
    QCoreApplication::exit(0);
}
