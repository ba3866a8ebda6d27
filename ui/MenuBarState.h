#pragma once
// How the main menu bar follows the current record.
//
// For a key: "Modify" and its separator leave the Edit menu, and New Key, the New
// value items, Delete, Rename and Close Profile are set by the key's kind:
//   "My Computer"        all off
//   opened profile file  New Key and Close Profile on, the rest off
//   root                 the four New items on, Delete, Rename, Close Profile off
//   sub-key              all on but Close Profile
// For a value: "Modify" and a separator head the Edit menu (inserted once), and
// Delete and Rename are off only for the "(Default)" row.

#include <cstdint>

class IMenuBar;
class IResourceLibrary;

void updateMenuBarForKeyKind(IMenuBar& menuBar, std::uint8_t keyRecordKind);
void updateMenuBarForValueRow(IMenuBar& menuBar, const IResourceLibrary& strings, bool isDefault);
