#pragma once
// A store whose writes of values (sets and copies) succeed goodWrites times and then fail once, the way
// a full disk or a locked registry would, and succeed again after; everything else
// is the real store's.

#include "store/RegistryStore.h"

#include <cstdint>

struct FailingStore : RegistryStore {
    explicit FailingStore(int goodWrites) : goodWrites(goodWrites) {}
    int setValue(const KeyHandle& key, const char* name, std::uint8_t type, const std::uint8_t* data,
                 std::uint32_t length) override
    {
        if (goodWrites-- == 0)
            return 0;
        return RegistryStore::setValue(key, name, type, data, length);
    }
    int copyValue(const KeyHandle& from, const char* name, const KeyHandle& to, const char* newName) override
    {
        if (goodWrites-- == 0)
            return 0;
        return RegistryStore::copyValue(from, name, to, newName);
    }
    int goodWrites;
};
