#include "platform/corvane/core/IWindow.h"

#include "platform/corvane/core/PostedEvent.h"
#include "platform/corvane/windows/ISize.h"

#include <QCoreApplication>

QEvent::Type PostedEvent::type()
{
    static const QEvent::Type registered = static_cast<QEvent::Type>(QEvent::registerEventType());
    return registered;
}

IWindow::~IWindow()
{
    // The handlers go first, so that nothing is dispatched to a window half destroyed.
    delete link_.data();
    delete receiver_.data();
}

bool IWindow::postEvent(const IEvent& event) const
{
    QObject* receiver = receiver_.data();
    if (!receiver)
        return false;
    // postEvent is thread-safe and keeps the order of events posted from one thread.
    QCoreApplication::postEvent(receiver, new PostedEvent(event));
    return true;
}

namespace {
// Hands the posted events that reach its object to a release function instead.
class PostedEventSink : public QObject {
public:
    explicit PostedEventSink(const std::function<void(const IEvent&)>& release) : release_(release) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != PostedEvent::type())
            return false;
        release_(static_cast<PostedEvent*>(event)->event());
        return true;
    }

private:
    const std::function<void(const IEvent&)>& release_;
};
} // namespace

void IWindow::discardPostedEvents(const std::function<void(const IEvent&)>& release) const
{
    QObject* receiver = receiver_.data();
    if (!receiver)
        return;
    PostedEventSink sink(release);
    receiver->installEventFilter(&sink);
    QCoreApplication::sendPostedEvents(receiver, PostedEvent::type());
    receiver->removeEventFilter(&sink);
}

ISize IWindow::calcMinimumSize() const
{
    return ISize();
}

void IWindow::childAttached(IWindow*) {}
