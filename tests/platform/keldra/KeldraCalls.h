/*
 * Wraps the registry calls so that a test can compare one plain value instead of handling buffers
 * and lengths. Failures are folded into that value: a 0 handle, a "<code>" string, or a list that
 * ends. The helpers that open or create a key hand over an open handle, which the caller has to
 * close.
 */
#pragma once
// Short forms of registry calls for the tests: each returns what a caller would look at.

#include "platform/keldra/Keldra.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keldratest {

inline KeldraResult setString(KeldraKey key, const char* name, const std::string& text)
{
    // The stored size counts the terminating zero, so "after" is written as 6 bytes; queryString
    // takes that one off again.
    return KeldraSetValue(key, name, 0, KeldraTypeString, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                          static_cast<std::uint32_t>(text.size() + 1));
}

inline KeldraResult setDword(KeldraKey key, const char* name, std::uint32_t number)
{
    return KeldraSetValue(key, name, 0, KeldraTypeDword, reinterpret_cast<const std::uint8_t*>(&number), 4);
}

// The string stored under name, or "<code>" when the query fails.
inline std::string queryString(KeldraKey key, const char* name)
{
    char buffer[512];
    std::uint32_t length = sizeof buffer;
    std::uint32_t type = 0;
    const KeldraResult result =
        KeldraQueryValue(key, name, nullptr, &type, reinterpret_cast<std::uint8_t*>(buffer), &length);
    if (result != KeldraSuccess)
        return "<" + std::to_string(result) + ">";
    // Drops the terminating zero: a length of 6 gives 5 characters. A length of 0 gives an empty
    // string, as subtracting from it would wrap around.
    return std::string(buffer, length > 0 ? length - 1 : 0);
}

inline std::vector<std::string> subKeyNames(KeldraKey key)
{
    std::vector<std::string> names;
    char name[300];
    for (std::uint32_t i = 0;; ++i) {
        // The length goes in as the room in the buffer and comes out as the name's length, so it
        // is set anew on each pass; otherwise a short name would shrink the room for the next.
        std::uint32_t length = sizeof name;
        if (KeldraEnumKey(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != KeldraSuccess)
            return names;
        names.emplace_back(name, length);
    }
}

inline std::vector<std::string> valueNames(KeldraKey key)
{
    std::vector<std::string> names;
    std::string name(KeldraMaxValueName + 1, '\0');
    for (std::uint32_t i = 0;; ++i) {
        std::uint32_t length = static_cast<std::uint32_t>(name.size());
        // Any result but success ends the list, so an error part way looks the same as the end of
        // the values.
        if (KeldraEnumValue(key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != KeldraSuccess)
            return names;
        names.emplace_back(name.data(), length);
    }
}

// Opens path below root; 0 when it does not open.
inline KeldraKey openKey(KeldraKey root, const char* path)
{
    KeldraKey key = 0;
    return KeldraOpenKey(root, path, 0, 0x20019, &key) == KeldraSuccess ? key : 0;
}

inline KeldraKey createKey(KeldraKey root, const char* path)
{
    KeldraKey key = 0;
    return KeldraCreateKey(root, path, &key) == KeldraSuccess ? key : 0;
}

inline std::uint32_t subKeyCount(KeldraKey key)
{
    // An unlikely starting count, so that a failed query is not mistaken for a key without
    // subkeys.
    std::uint32_t count = 9999;
    KeldraQueryInfoKey(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr);
    return count;
}

}
