#include "platform/corvane/windows/IPopUpMenu.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/MenuStyle.h"

#include <QCoreApplication>
#include <QMenu>

IPopUpMenu::IPopUpMenu(unsigned long resourceId, IWindow* owner)
{
    IApplication::current().startWindowSystem();
    auto* menu = new QMenu(owner ? owner->widget() : nullptr);
    menu->setStyle(MenuStyle::instance());
    // A click closes the menu and then sends its command, which may run a modal
    // loop (a confirmation box) whose events would reach a deletion queued at the
    // close: the command is bracketed, and the deletion waits for its end.
    connections_.push_back(QObject::connect(menu, &QMenu::triggered, menu, [this] { ++dispatching_; }));
    build(menu, resourceId, owner);
    connections_.push_back(QObject::connect(menu, &QMenu::triggered, menu, [this] {
        --dispatching_;
        if (autoDelete_ && closed_)
            scheduleDeletion();
    }));
    connections_.push_back(QObject::connect(menu, &QMenu::aboutToHide, menu, [this] {
        closed_ = true;
        if (autoDelete_)
            scheduleDeletion();
    }));
    connections_.push_back(QObject::connect(menu, &QObject::destroyed, qApp, [this] {
        closed_ = true;
        if (autoDelete_)
            scheduleDeletion();
    }));
}

IPopUpMenu::~IPopUpMenu()
{
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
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
    QMetaObject::invokeMethod(
        qApp,
        [this] {
            deletionScheduled_ = false;
            // A command still running asks again when it ends.
            if (dispatching_ == 0)
                delete this;
        },
        Qt::QueuedConnection);
}

IPopUpMenu& IPopUpMenu::show(const IPoint& point)
{
    auto* menu = static_cast<QMenu*>(widget());
    if (!menu)
        return *this;
    closed_ = false;
    const QPoint local(static_cast<int>(point.x()), static_cast<int>(point.y()));
    IWindow* window = owner();
    QWidget* over = window ? window->widget() : nullptr;
    menu->popup(over ? over->mapToGlobal(local) : local);
    return *this;
}
