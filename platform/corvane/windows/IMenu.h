#pragma once
// The operations common to the menu bar and pop-up menus. Items are addressed by
// id; every search includes the submenus. An id the menu does not hold raises an
// IException, which callers catch where an item may be absent.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/IMenuItem.h"

class QAction;
class QWidget;

class IMenu : public IWindow {
public:
    IMenu& enableItem(unsigned long id, bool enable = true);
    IMenu& disableItem(unsigned long id) { return enableItem(id, false); }
    bool isItemEnabled(unsigned long id) const;

    IMenu& checkItem(unsigned long id, bool check = true);
    IMenu& uncheckItem(unsigned long id) { return checkItem(id, false); }
    bool isItemChecked(unsigned long id) const;

    // text may hold "~" before the mnemonic letter.
    IMenu& setText(unsigned long id, const char* text);
    IMenu& setText(unsigned long id, const IString& text) { return setText(id, text.c_str()); }

    IMenuItem menuItem(unsigned long id) const;

    // Inserts item at the top (or the end) of submenu intoSubmenu; 0 means the menu
    // itself.
    IMenu& addAsFirst(const IMenuItem& item, unsigned long intoSubmenu = 0);
    IMenu& addAsLast(const IMenuItem& item, unsigned long intoSubmenu = 0);
    IMenu& deleteItem(unsigned long id);

protected:
    IMenu() = default;
    // Fills menu (a QMenuBar or QMenu) from menu resource resourceId, makes it this
    // window's and sends its commands to owner.
    void build(QWidget* menu, unsigned long resourceId, IWindow* owner);

private:
    QAction* find(unsigned long id) const;
    QAction* findOrThrow(unsigned long id) const;
    void insert(const IMenuItem& item, unsigned long intoSubmenu, bool first);
};
