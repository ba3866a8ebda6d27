#pragma once
// The menus compiled in from resources/menus.def, as a flat list of entries.

#include <span>

struct MenuEntry {
    enum Kind { menu, submenu, item, systemItem, separator, end };
    Kind kind;
    unsigned long id;
    const char* text;
};

// The entries of menu id from its MENU line up to its closing END, both excluded;
// empty when there is no such menu.
std::span<const MenuEntry> menuResource(unsigned long id);
