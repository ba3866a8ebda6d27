#include "platform/corvane/core/IWindow.h"

#include "platform/corvane/core/PostedEvent.h"

#include <QCoreApplication>

QEvent::Type PostedEvent::type()
{
    static const QEvent::Type registered = static_cast<QEvent::Type>(QEvent::registerEventType());
    return registered;
}

IWindow::~IWindow() = default;

bool IWindow::postEvent(const IEvent& event) const
{
    if (!receiver_)
        return false;
    // postEvent is thread-safe and keeps the order of events posted from one thread.
    QCoreApplication::postEvent(receiver_, new PostedEvent(event));
    return true;
}
