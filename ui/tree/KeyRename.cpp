#include "ui/tree/KeyRename.h"

#include "store/RegistryStore.h"
#include "store/ScopedKey.h"
#include "store/StoreNames.h"
#include "store/SubtreeCopy.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"

#include <string>

namespace {

constexpr std::uint8_t parentAccess = AccessCreateSubKey | AccessEnumerateSubKeys | AccessRead;

bool keyExists(RegistryStore& store, const KeyHandle& parent, const char* name)
{
    ScopedKey probe(store);
    return probe.openSubKey(parent, name, AccessQueryValue);
}

std::string freeKeyName(RegistryStore& store, const KeyHandle& parent, const std::string& base)
{
    for (unsigned long n = 1;; ++n) {
        std::string name = base + " (renaming " + std::to_string(n) + ")";
        if (!keyExists(store, parent, name.c_str()))
            return name;
    }
}

} // namespace

int renameKey(RegistryStore& store, const KeyRecord& record, const IString& newName)
{
    const KeyRecord* parent = record.parentRecord();
    if (record.kind() != KeyRecordSubKey || !parent || newName.isEmpty())
        return 0;
    const std::string& oldName = record.keyName().text();
    if (newName.text() == oldName)
        return 1;
    IString path;
    ScopedKey parentKey(store);
    if (!parentKey.openSubKey(parent->rootKey(), parent->subKeyPath(path), parentAccess))
        return 0;
    const KeyHandle& handle = parentKey.handle();
    if (!isProfileKey(handle) && newName.indexOf('\\') != 0)
        return 0;

    if (!sameStoreName(handle, newName.view(), oldName)) {
        if (keyExists(store, handle, newName))
            return 0;
        return moveSubKey(store, handle, oldName, newName.text()) ? 1 : 0;
    }
    // Only the case differs: the store would take the new name for the old key.
    const std::string through = freeKeyName(store, handle, newName.text());
    if (!moveSubKey(store, handle, oldName, through))
        return 0;
    if (moveSubKey(store, handle, through, newName.text()))
        return 1;
    moveSubKey(store, handle, through, oldName);
    return 0;
}
