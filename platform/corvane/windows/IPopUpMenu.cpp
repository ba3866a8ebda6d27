#include "platform/corvane/windows/IPopUpMenu.h"

#include "platform/corvane/windows/IApplication.h"

#include <QCoreApplication>
#include <QMenu>

IPopUpMenu::IPopUpMenu(unsigned long resourceId, IWindow* owner)
{
    IApplication::current().startWindowSystem();
    auto* menu = new QMenu(owner ? owner->widget() : nullptr);
    build(menu, resourceId, owner);
    // triggered comes after aboutToHide: the deletion waits for the event loop.
    hidden_ = QObject::connect(menu, &QMenu::aboutToHide, menu, [this] {
        if (autoDelete_)
            scheduleDeletion();
    });
    destroyed_ = QObject::connect(menu, &QObject::destroyed, qApp, [this] {
        if (autoDelete_)
            scheduleDeletion();
    });
}

IPopUpMenu::~IPopUpMenu()
{
    QObject::disconnect(hidden_);
    QObject::disconnect(destroyed_);
}

IPopUpMenu& IPopUpMenu::setAutoDeleteObject(bool autoDelete)
{
    autoDelete_ = autoDelete;
    return *this;
}

void IPopUpMenu::scheduleDeletion()
{
    if (deletionScheduled_)
        return;
    deletionScheduled_ = true;
    QMetaObject::invokeMethod(qApp, [this] { delete this; }, Qt::QueuedConnection);
}

IPopUpMenu& IPopUpMenu::show(const IPoint& point)
{
    auto* menu = static_cast<QMenu*>(widget());
    if (!menu)
        return *this;
    const QPoint local(static_cast<int>(point.x()), static_cast<int>(point.y()));
    IWindow* window = owner();
    QWidget* over = window ? window->widget() : nullptr;
    menu->popup(over ? over->mapToGlobal(local) : local);
    return *this;
}
