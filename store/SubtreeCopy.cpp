#include "store/SubtreeCopy.h"

#include "store/RegistryServiceStore.h"
#include "store/ScopedKey.h"
#include "store/ValueType.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint8_t sourceAccess = AccessEnumerateSubKeys | AccessRead;

// A name as the store gave it, up to its NUL whether or not the length counts it.
std::string storedName(const std::vector<char>& buffer, int length)
{
    return std::string(buffer.data(), strnlen(buffer.data(), std::min(buffer.size(), std::size_t(length))));
}

// Names of the values of key, as the store enumerates them; false on any failure. A
// name longer than the key's longest when asked (another program wrote it meanwhile)
// is read again with a buffer that fits.
bool valueNames(RegistryServiceStore& store, const KeyHandle& key, std::vector<std::string>& names)
{
    int count = 0;
    int longest = 0;
    std::uint32_t longestData = 0;
    if (!store.queryKeyInfo(key, nullptr, nullptr, &count, &longest, &longestData))
        return false;
    std::vector<char> name(static_cast<std::size_t>(longest) + 1);
    std::vector<std::uint8_t> data(std::size_t{longestData} + 1);
    for (int index = 0; index < count; ++index) {
        int nameLength = 0;
        for (bool retried = false;; retried = true) {
            nameLength = static_cast<int>(name.size());
            std::uint32_t dataLength = static_cast<std::uint32_t>(data.size());
            std::uint8_t type = 0;
            if (store.enumValue(key, index, name.data(), &nameLength, &type, data.data(), &dataLength))
                break;
            if (retried || nameLength < static_cast<int>(name.size()))
                return false;
            name.resize(static_cast<std::size_t>(nameLength) + 1);
        }
        names.push_back(storedName(name, nameLength));
    }
    return true;
}

} // namespace

bool copySubtree(RegistryServiceStore& store, const KeyHandle& from, const KeyHandle& to)
{
    int subKeys = 0;
    int longestSubKey = 0;
    if (!store.queryKeyInfo(from, &subKeys, &longestSubKey, nullptr, nullptr, nullptr))
        return false;

    // What a new key holds before the copy (a profile application is made with a
    // key of its own name): whatever the source does not have goes afterwards.
    std::vector<std::string> placeholders;
    std::vector<std::string> copied;
    if (!valueNames(store, to, placeholders) || !valueNames(store, from, copied))
        return false;
    // Each value is read at the moment it is copied, with its own type.
    for (const std::string& value : copied) {
        const char* name = value.empty() ? nullptr : value.c_str();
        if (!store.copyValue(from, name, to, name))
            return false;
    }
    for (const std::string& placeholder : placeholders)
        if (std::find(copied.begin(), copied.end(), placeholder) == copied.end() &&
            !store.deleteValue(to, placeholder.c_str()))
            return false;

    std::vector<char> name(static_cast<std::size_t>(longestSubKey) + 1);
    std::vector<std::string> children;
    for (int index = 0; index < subKeys; ++index) {
        int nameLength = static_cast<int>(name.size());
        if (!store.enumSubKey(from, index, name.data(), &nameLength))
            return false;
        children.push_back(storedName(name, nameLength));
    }
    for (const std::string& child : children) {
        ScopedKey source(store);
        ScopedKey target(store);
        if (!source.openSubKey(from, child.c_str(), sourceAccess) || !target.createSubKey(to, child.c_str()) ||
            !copySubtree(store, source.handle(), target.handle()))
            return false;
    }
    return true;
}

bool moveSubKey(RegistryServiceStore& store, const KeyHandle& parent, const std::string& from, const std::string& to)
{
    bool copied = false;
    {
        ScopedKey source(store);
        ScopedKey target(store);
        if (!source.openSubKey(parent, from.c_str(), sourceAccess))
            return false;
        if (!target.createSubKey(parent, to.c_str()))
            return false;
        copied = copySubtree(store, source.handle(), target.handle());
    }
    if (!copied || !store.deleteSubKey(parent, from.c_str())) {
        store.deleteSubKey(parent, to.c_str());
        return false;
    }
    return true;
}
