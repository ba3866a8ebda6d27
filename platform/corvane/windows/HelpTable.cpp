/*
 * Includes one definition file twice under different macros, first for the table entries and then
 * for the subtable entries, and answers lookups by scanning the two constant arrays. The first
 * match wins, and a failed lookup gives nullopt.
 */
#include "platform/corvane/windows/HelpTable.h"

namespace {

struct Item {
    unsigned long table, frame, subtable, extendedPanel;
};
struct SubItem {
    unsigned long subtable, id, panel;
};

// In this pass the subtable macros expand to nothing, so only HELPITEM lines leave an entry.
#define HELPITEM(table, frame, subtable, panel) {table, frame, subtable, panel},
#define HELPSUBTABLE(id)
#define HELPSUBITEM(subtable, id, panel)
constexpr Item items[] = {
#include "resources/helptables.def"
};
#undef HELPITEM
#undef HELPSUBTABLE
#undef HELPSUBITEM

#define HELPITEM(table, frame, subtable, panel)
#define HELPSUBTABLE(id) {id, 0, 0},
#define HELPSUBITEM(subtable, id, panel) {subtable, id, panel},
// A declared subtable appears as an entry with id 0 and panel 0, so that an empty
// one still exists.
constexpr SubItem subItems[] = {
#include "resources/helptables.def"
};
#undef HELPITEM
#undef HELPSUBTABLE
#undef HELPSUBITEM

} // namespace

std::optional<HelpTableEntry> helpTableEntry(unsigned long table, unsigned long frameId)
{
    for (const Item& item : items)
        if (item.table == table && item.frame == frameId)
            return HelpTableEntry{item.subtable, item.extendedPanel};
    return std::nullopt;
}

std::optional<unsigned long> helpSubtablePanel(unsigned long subtable, unsigned long id)
{
    // Panel 0 belongs to a declaration entry, so asking for id 0 does not take the declaration for
    // an item.
    for (const SubItem& item : subItems)
        if (item.subtable == subtable && item.panel != 0 && item.id == id)
            return item.panel;
    return std::nullopt;
}

bool helpTableExists(unsigned long table)
{
    for (const Item& item : items)
        if (item.table == table)
            return true;
    // Declaration entries do count here, which is how a subtable without items is found.
    for (const SubItem& item : subItems)
        if (item.subtable == table)
            return true;
    return false;
}
