#pragma once
// Reads the names of a key's sub-keys, in the store's order: the one reading that
// the first thread and the background scan share.

#include "platform/corvane/core/IString.h"
#include "store/KeyHandle.h"

#include <vector>

class RegistryStore;

// The sub-keys of subKeyPath below rootKey. False, with names empty, when the key
// cannot be opened or queried; an enumeration that fails part way keeps the names
// before the failure.
bool readSubKeyNames(RegistryStore& store, const KeyHandle& rootKey, const IString& subKeyPath,
                     std::vector<IString>& names);
