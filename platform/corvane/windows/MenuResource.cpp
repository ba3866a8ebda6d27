/*
 * Expands resources/menus.def into one constant table and cuts single menus out of it. The nesting
 * is checked while compiling, and the lookup relies on that check to find the closing END. The
 * spans returned point into the table, which lasts as long as the program.
 */
#include "platform/corvane/windows/MenuResource.h"

#include <iterator>

namespace {

// Each macro ends in a comma, so the lines of menus.def become the elements of the array.
#define MENU(id) {MenuEntry::menu, id, nullptr},
#define SUBMENU(id, text) {MenuEntry::submenu, id, text},
#define ITEM(id, text) {MenuEntry::item, id, text},
#define SYSITEM(id, text) {MenuEntry::systemItem, id, text},
#define SEPARATOR() {MenuEntry::separator, 0, nullptr},
#define END() {MenuEntry::end, 0, nullptr},
constexpr MenuEntry menuTable[] = {
#include "resources/menus.def"
};
#undef MENU
#undef SUBMENU
#undef ITEM
#undef SYSITEM
#undef SEPARATOR
#undef END

// Every MENU and SUBMENU is closed by one END, and no END closes nothing.
constexpr bool balanced()
{
    int depth = 0;
    for (const MenuEntry& entry : menuTable) {
        // A MENU may not stand inside another; only submenus nest.
        if (entry.kind == MenuEntry::menu && depth != 0)
            return false;
        if (entry.kind == MenuEntry::menu || entry.kind == MenuEntry::submenu)
            ++depth;
        if (entry.kind == MenuEntry::end && --depth < 0)
            return false;
    }
    return depth == 0;
}
static_assert(balanced(), "resources/menus.def: every MENU and SUBMENU needs its END");

} // namespace

std::span<const MenuEntry> menuResource(unsigned long id)
{
    const MenuEntry* entries = std::begin(menuTable);
    const std::size_t count = std::size(menuTable);
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].kind != MenuEntry::menu || entries[i].id != id)
            continue;
        int depth = 1;
        std::size_t last = i + 1;
        for (; last < count && depth > 0; ++last) {
            if (entries[last].kind == MenuEntry::submenu)
                ++depth;
            else if (entries[last].kind == MenuEntry::end)
                --depth;
        }
        // The loop stops one past the closing END. For a MENU at 0, items at 1 and 2 and END at 3,
        // last is 4, which gives 2 entries starting at 1. An empty menu gives 0.
        return {entries + i + 1, last - i - 2};
    }
    return {};
}
