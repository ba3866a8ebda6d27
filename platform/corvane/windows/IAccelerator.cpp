/*
 * Gives a window the keys of one compiled-in accelerator table. For each matching entry the
 * constructor makes a shortcut on the window's widget that sends the command through WindowLink,
 * and writes the key beside the menu items with that command. The destructor removes the shortcuts
 * but leaves the keys shown in the menus.
 */
#include "platform/corvane/windows/IAccelerator.h"

#include "platform/corvane/core/IException.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/ICommandEvent.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include <iterator>
#include <string>

namespace {

struct AcceleratorEntry {
    unsigned long table;
    const char* key;
    unsigned long command;
};

#define ACCEL(table, key, command) {table, key, command},
constexpr AcceleratorEntry acceleratorTable[] = {
#include "resources/accelerators.def"
};
#undef ACCEL

// The widget is the shortcut's parent, so the shortcut dies with it and the QPointer in the list
// turns null. The lambda keeps the plain window pointer, so the window must live as long as the
// shortcut can fire.
void addShortcut(std::vector<QPointer<QShortcut>>& shortcuts, QWidget* widget, IWindow* window, const QKeySequence& key,
                 unsigned long command)
{
    auto* shortcut = new QShortcut(key, widget);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, [window, command] {
        WindowLink::sendCommand(window, IWindowEvent::command, command, ICommandEvent::accelerator);
    });
    shortcuts.emplace_back(shortcut);
}

// The window's menus show the key beside the item that sends the same command.
// There the key is bound to the open menu only, so outside a menu the window's
// shortcut stays the one shortcut for it.
void showInMenus(QWidget* widget, const QKeySequence& key, unsigned long command)
{
    // Only menus that already exist are reached. An item that has a key keeps it, so the first of
    // several keys for a command is the one shown.
    for (QMenu* menu : widget->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu() && action->shortcut().isEmpty() &&
                action->data().toULongLong() == command) {
                action->setShortcut(key);
                action->setShortcutContext(Qt::WidgetShortcut);
            }
}

} // namespace

IAccelerator::IAccelerator(unsigned long resourceId, IWindow* window)
{
    IApplication::current().startWindowSystem();
    QWidget* widget = window ? window->widget() : nullptr;
    bool found = false;
    for (const AcceleratorEntry& entry : acceleratorTable) {
        if (entry.table != resourceId)
            continue;
        // Set before the widget check, so a table that exists raises nothing when there is no
        // widget to serve.
        found = true;
        if (!widget)
            continue;
        const QKeySequence key = QKeySequence::fromString(QString::fromLatin1(entry.key), QKeySequence::PortableText);
        // An entry for Ctrl+S also gets a second shortcut for Ctrl+Shift+S below, which the menus
        // do not show.
        addShortcut(shortcuts_, widget, window, key, entry.command);
        showInMenus(widget, key, entry.command);
        // The window system matches a character key in either case.
        if (key.count() == 1 && (key[0].keyboardModifiers() & Qt::ControlModifier) && key[0].key() >= Qt::Key_A &&
            key[0].key() <= Qt::Key_Z)
            addShortcut(shortcuts_, widget, window,
                        QKeySequence(key[0].keyboardModifiers() | Qt::ShiftModifier | key[0].key()), entry.command);
    }
    if (!found)
        throw IException("Accelerator table " + IString(std::to_string(resourceId)) + " not found");
}

IAccelerator::~IAccelerator()
{
    // Deleting null does nothing, so shortcuts that went with their widget need no check.
    for (const QPointer<QShortcut>& shortcut : shortcuts_)
        delete shortcut.data();
}
