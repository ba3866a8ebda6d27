#include "ui/tree/SubKeyNames.h"

#include "store/RegistryStore.h"
#include "store/ScopedKey.h"

#include <cstring>
#include <memory>

namespace {
constexpr std::uint8_t keyReadAccess = 9; // query value, enumerate sub-keys
}

bool readSubKeyNames(RegistryStore& store, const KeyHandle& rootKey, const IString& subKeyPath,
                     std::vector<IString>& names)
{
    names.clear();
    ScopedKey opened(store);
    if (!opened.openSubKey(rootKey, subKeyPath, keyReadAccess))
        return false;
    const KeyHandle& key = opened.handle();
    int count = 0;
    int longest = 0;
    const bool queried = store.queryKeyInfo(key, &count, &longest, nullptr, nullptr, nullptr);
    if (queried && count > 0) {
        const int size = longest + 1;
        const std::unique_ptr<char[]> buffer(new char[size]);
        names.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            int length = size;
            if (!store.enumSubKey(key, index, buffer.get(), &length))
                break;
            const std::size_t used = length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), size);
            names.emplace_back(buffer.get(), strnlen(buffer.get(), used));
        }
    }
    return queried;
}
