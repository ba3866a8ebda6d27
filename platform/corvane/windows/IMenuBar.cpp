/*
 * Builds the bar from its resource, installs it in the frame's main window and adds an F10
 * shortcut that activates the first menu.
 */
#include "platform/corvane/windows/IMenuBar.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IFrameWindow.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

IMenuBar::IMenuBar(unsigned long resourceId, IFrameWindow* frame)
{
    IApplication::current().startWindowSystem();
    auto* window = qobject_cast<QMainWindow*>(frame ? frame->widget() : nullptr);
    auto* bar = new QMenuBar(window);
    build(bar, resourceId, frame);
    if (!window)
        return;
    window->setMenuBar(bar);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar, nullptr, nullptr, Qt::WindowShortcut);
    // The shortcut's parent is the bar, but it acts for the whole frame.
    f10->setParent(window);
    // As a child of the window the shortcut would outlive its bar, and a second F10 shortcut for a
    // new bar would then be ambiguous to Qt.
    QObject::connect(bar, &QObject::destroyed, f10, &QObject::deleteLater);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        const QList<QAction*> actions = bar->actions();
        if (!actions.isEmpty())
            bar->setActiveAction(actions.first());
    });
}
