#pragma once
// A key opened through a store and closed (without closing a profile file) when
// the scope ends, on every path out of a write.

#include "store/RegistryStore.h"
#include "store/ValueType.h"

#include <cstdint>

class ScopedKey {
public:
    explicit ScopedKey(RegistryStore& store) : store_(store) {}
    ~ScopedKey() { close(); }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

    bool openSubKey(const KeyHandle& parent, const char* name, std::uint8_t access)
    {
        close();
        open_ = store_.openSubKey(parent, name, access, handle_) != 0;
        return open_;
    }
    // The profile store makes an application without opening it: it is opened here.
    bool createSubKey(const KeyHandle& parent, const char* name)
    {
        close();
        if (!store_.createSubKey(parent, name, handle_))
            return false;
        if (parent.kind == KeyKindProfile)
            return openSubKey(parent, name, AccessRead | AccessWrite);
        open_ = true;
        return true;
    }
    void close()
    {
        if (open_)
            store_.closeKey(handle_, 0);
        open_ = false;
    }

    const KeyHandle& handle() const { return handle_; }
    RegistryStore& store() const { return store_; }

private:
    RegistryStore& store_;
    KeyHandle handle_;
    bool open_ = false;
};
