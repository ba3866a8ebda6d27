#pragma once
// Copying a key's whole subtree within one store: every value and every sub-key at
// every depth, each with its values. What the target key held before and the
// source lacks is removed (a new profile application carries a key of its own
// name). Moving a sub-key is copying it under a free name and deleting the old
// one only when the whole copy succeeded; on failure the partial copy is deleted
// and the old key stays as it was. Both return false on the first failed read or
// write.

#include "store/KeyHandle.h"

#include <string>

class RegistryServiceStore;

bool copySubtree(RegistryServiceStore& store, const KeyHandle& from, const KeyHandle& to);
// Moves parent's sub-key from to the free name to.
bool moveSubKey(RegistryServiceStore& store, const KeyHandle& parent, const std::string& from, const std::string& to);
