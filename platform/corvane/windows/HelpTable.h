#pragma once
// The help tables compiled in from resources/helptables.def.

#include <optional>

struct HelpTableEntry {
    unsigned long subtable;
    unsigned long extendedPanel;
};

// The entry of help table table for frame frameId.
std::optional<HelpTableEntry> helpTableEntry(unsigned long table, unsigned long frameId);
// The panel that subtable subtable names for a window or item id.
std::optional<unsigned long> helpSubtablePanel(unsigned long subtable, unsigned long id);
// Whether a table with this id exists (as a table or as a subtable).
bool helpTableExists(unsigned long table);
