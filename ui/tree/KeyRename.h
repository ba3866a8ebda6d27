#pragma once
// Renaming a key: its whole subtree (every sub-key at every depth, each with its
// values) is copied under the new name, and only when every copy succeeded is the
// old key deleted. Nothing changes, and 0 comes back, when:
//   - any read or write of the copy fails (the partial copy is removed again);
//   - the new name is empty, holds a backslash (for a registry key), or is the
//     name of another sub-key of the parent (registry names compare with ASCII
//     case folded, profile names exactly);
//   - the record is not a sub-key or profile application.
// A registry rename that changes only the case passes through a free name, so the
// key ends under the new spelling with nothing lost.
//
// The record's keyName is not touched: on 1 the caller gives the record its new
// name.

#include "platform/corvane/core/IString.h"

class KeyRecord;
class RegistryStore;

int renameKey(RegistryStore& store, const KeyRecord& record, const IString& newName);
