/*
 * Builds a Qt menu from a flat list of resource entries, then reads and changes its items by id.
 * The QActions themselves hold the state: the id in their data, the original text and the
 * system-command flag in dynamic properties, from which menuItem rebuilds an item. build must come
 * first, because it attaches the widget that later calls search. A chosen item goes out through
 * WindowLink::sendCommand as a command or a system command.
 */
#include "platform/corvane/windows/IMenu.h"

#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/ICommandEvent.h"
#include "platform/corvane/windows/MenuResource.h"
#include "platform/corvane/windows/MenuStyle.h"
#include "platform/corvane/windows/MnemonicText.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace {

// Keeps the text as it was given, since the action's own text has passed through mnemonicText.
constexpr const char* textProperty = "corvaneText";
constexpr const char* systemProperty = "corvaneSystemCommand";

unsigned long idOf(const QAction* action)
{
    return action->data().toULongLong();
}

// Searches depth first and returns the first match, so of two items with the same id only the
// earlier can be reached. A submenu's title is compared before its contents.
QAction* findIn(const QList<QAction*>& actions, unsigned long id)
{
    for (QAction* action : actions) {
        if (idOf(action) == id)
            return action;
        if (QMenu* submenu = action->menu())
            if (QAction* found = findIn(submenu->actions(), id))
                return found;
    }
    return nullptr;
}

QAction* makeAction(QObject* parent, unsigned long id, const char* text, bool systemCommand)
{
    auto* action = new QAction(mnemonicText(text), parent);
    action->setData(QVariant::fromValue<qulonglong>(id));
    action->setProperty(textProperty, QByteArray(text ? text : ""));
    action->setProperty(systemProperty, systemCommand);
    return action;
}

QAction* makeSeparator(QObject* parent, unsigned long id)
{
    auto* action = new QAction(parent);
    action->setSeparator(true);
    action->setData(QVariant::fromValue<qulonglong>(id));
    return action;
}

// Adds entries [from, end) to menu up to the END that closes it; returns the index after it.
std::size_t fill(QWidget* menu, std::span<const MenuEntry> entries, std::size_t from)
{
    // Each nested call consumes its own END. For item, submenu, item, END, item, END the submenu's
    // call starts at index 2, stops at the END at 3 and returns 4, where the outer loop goes on. A
    // list that runs out without an END also stops the loop.
    std::size_t i = from;
    while (i < entries.size() && entries[i].kind != MenuEntry::end) {
        const MenuEntry& entry = entries[i++];
        switch (entry.kind) {
        case MenuEntry::submenu: {
            auto* submenu = new QMenu(mnemonicText(entry.text), menu);
            submenu->setStyle(MenuStyle::instance());
            QAction* title = submenu->menuAction();
            title->setData(QVariant::fromValue<qulonglong>(entry.id));
            title->setProperty(textProperty, QByteArray(entry.text));
            menu->addAction(title);
            i = fill(submenu, entries, i);
            break;
        }
        case MenuEntry::item:
        case MenuEntry::systemItem:
            menu->addAction(makeAction(menu, entry.id, entry.text, entry.kind == MenuEntry::systemItem));
            break;
        case MenuEntry::separator: menu->addAction(makeSeparator(menu, entry.id)); break;
        default: break;
        }
    }
    return i + 1;
}

} // namespace

void IMenu::build(QWidget* menu, unsigned long resourceId, IWindow* owner)
{
    // An unknown resource raises the exception before the widget is filled or attached.
    const std::span<const MenuEntry> entries = menuResource(resourceId);
    if (entries.empty())
        throw IException("Menu resource " + IString(std::to_string(resourceId)) + " not found");
    fill(menu, entries, 0);
    attachWidget(menu, resourceId, owner);

    auto send = [this](QAction* action) {
        // Separators and submenu titles are no commands, so nothing is sent for them.
        if (action->isSeparator() || action->menu())
            return;
        const bool system = action->property(systemProperty).toBool();
        WindowLink::sendCommand(this, system ? IWindowEvent::systemCommand : IWindowEvent::command, idOf(action),
                                ICommandEvent::menu);
    };
    // Both signals cover the actions of every submenu too.
    if (auto* bar = qobject_cast<QMenuBar*>(menu))
        QObject::connect(bar, &QMenuBar::triggered, bar, send);
    else if (auto* popup = qobject_cast<QMenu*>(menu))
        QObject::connect(popup, &QMenu::triggered, popup, send);
}

QAction* IMenu::find(unsigned long id) const
{
    QWidget* menu = widget();
    // Without an attached widget every id counts as not found.
    return menu ? findIn(menu->actions(), id) : nullptr;
}

QAction* IMenu::findOrThrow(unsigned long id) const
{
    if (QAction* action = find(id))
        return action;
    throw IException("Menu item " + IString(std::to_string(id)) + " not found", true);
}

IMenu& IMenu::enableItem(unsigned long id, bool enable)
{
    findOrThrow(id)->setEnabled(enable);
    return *this;
}

bool IMenu::isItemEnabled(unsigned long id) const
{
    return findOrThrow(id)->isEnabled();
}

IMenu& IMenu::checkItem(unsigned long id, bool check)
{
    QAction* action = findOrThrow(id);
    // Qt ignores setChecked on an action that is not checkable, so this must come first. The item
    // stays checkable after it is unchecked.
    action->setCheckable(true);
    action->setChecked(check);
    return *this;
}

bool IMenu::isItemChecked(unsigned long id) const
{
    return findOrThrow(id)->isChecked();
}

IMenu& IMenu::setText(unsigned long id, const char* text)
{
    QAction* action = findOrThrow(id);
    action->setText(mnemonicText(text));
    // The property must change together with the visible text, or menuItem would go on returning
    // the old one. A null text is stored as empty.
    action->setProperty(textProperty, QByteArray(text ? text : ""));
    return *this;
}

IMenuItem IMenu::menuItem(unsigned long id) const
{
    QAction* action = findOrThrow(id);
    // The style is put together from the live action: a system command gives 0x0040, a submenu
    // title 0x0010. Separators were given neither property, so they read as empty text and no
    // system command.
    unsigned long style = IMenuItem::plainItem;
    if (action->isSeparator())
        style |= IMenuItem::separator;
    if (action->menu())
        style |= IMenuItem::submenu;
    if (action->property(systemProperty).toBool())
        style |= IMenuItem::systemCommand;
    IMenuItem item(id, style);
    item.setText(IString(action->property(textProperty).toByteArray().toStdString()));
    item.setDisabled(!action->isEnabled());
    item.setChecked(action->isChecked());
    return item;
}

IMenu& IMenu::addAsFirst(const IMenuItem& item, unsigned long intoSubmenu)
{
    insert(item, intoSubmenu, true);
    return *this;
}

IMenu& IMenu::addAsLast(const IMenuItem& item, unsigned long intoSubmenu)
{
    insert(item, intoSubmenu, false);
    return *this;
}

void IMenu::insert(const IMenuItem& item, unsigned long intoSubmenu, bool first)
{
    QWidget* into = widget();
    // Id 0 cannot name a submenu here, since it stands for the menu itself.
    if (intoSubmenu != 0) {
        QAction* title = findOrThrow(intoSubmenu);
        if (!title->menu())
            throw IException("Menu item " + IString(std::to_string(intoSubmenu)) + " is no submenu", true);
        into = title->menu();
    }
    QAction* action = item.isSeparator() ? makeSeparator(into, item.id())
                                         : makeAction(into, item.id(), item.text().c_str(), item.isSystemCommand());
    action->setEnabled(!item.isDisabled());
    // Only a checked item is made checkable now; for the others checkItem does it when needed.
    if (item.isChecked()) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    const QList<QAction*> present = into->actions();
    // Inserting before a null action appends, which serves both addAsLast and an empty menu that
    // has no first action.
    into->insertAction(first && !present.isEmpty() ? present.first() : nullptr, action);
}

IMenu& IMenu::deleteItem(unsigned long id)
{
    QAction* action = findOrThrow(id);
    // The action may be the title of a submenu, whose menu goes with it.
    const QList<QObject*> users = action->associatedObjects();
    // The action is taken out of its menus at once, so the item disappears and can no longer be
    // found by id even though its deletion is deferred.
    for (QObject* user : users)
        if (auto* holder = qobject_cast<QWidget*>(user))
            holder->removeAction(action);
    // A submenu owns its title action, so deleting the menu removes both. Deletion waits for the
    // event loop because this may run inside a handler of the very item being deleted, while Qt is
    // still using the action.
    if (QMenu* submenu = action->menu())
        submenu->deleteLater();
    else
        action->deleteLater();
    return *this;
}
