#pragma once
// A key opened through a store and closed (without closing a profile file) when
// the scope ends, on every path out of the code that uses it. It opens a sub-key,
// creates one, or takes whatever key a given open call fills in; opening again
// closes the key held before. Works with either store: closing goes through the
// store's own closeKey.

#include "store/KeyHandle.h"
#include "store/RegistryServiceStore.h"
#include "store/ValueType.h"

#include <cstdint>

class ScopedKey {
public:
    explicit ScopedKey(RegistryServiceStore& store) : store_(store) {}
    ~ScopedKey() { close(); }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

    // Holds the key that open(KeyHandle&) fills in when it returns non-zero.
    template <typename Open>
    bool open(Open&& open)
    {
        close();
        open_ = open(handle_) != 0;
        return open_;
    }

    bool openSubKey(const KeyHandle& parent, const char* name, std::uint8_t access)
    {
        return open([&](KeyHandle& key) { return store_.openSubKey(parent, name, access, key); });
    }
    // The profile store makes an application without opening it: it is opened here.
    bool createSubKey(const KeyHandle& parent, const char* name)
    {
        return open([&](KeyHandle& key) {
            if (!store_.createSubKey(parent, name, key))
                return false;
            return parent.kind != KeyKindProfile || store_.openSubKey(parent, name, AccessRead | AccessWrite, key);
        });
    }
    void close()
    {
        if (open_)
            store_.closeKey(handle_, 0);
        open_ = false;
    }

    const KeyHandle& handle() const { return handle_; }
    // For the store operations that take the key by reference.
    KeyHandle& handle() { return handle_; }

private:
    RegistryServiceStore& store_;
    KeyHandle handle_;
    bool open_ = false;
};
