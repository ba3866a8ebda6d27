#include "store/RegistryServiceStore.h"

#include "platform/keldra/Keldra.h"

#include <vector>

namespace {

// Service codes of the program's value types, by ValueType.
constexpr std::uint32_t nativeTypes[] = {KeldraTypeNone, KeldraTypeString,      KeldraTypeDword,
                                         KeldraTypeNone, KeldraTypeBinary,      KeldraTypeExpandString,
                                         KeldraTypeLink, KeldraTypeMultiString, KeldraTypeResourceList};

// ValueTypes of the service codes, by service code.
constexpr std::uint8_t valueTypes[] = {ValueTypeNone,   ValueTypeString,      ValueTypeExpandString,
                                       ValueTypeBinary, ValueTypeDword,       ValueTypeNone,
                                       ValueTypeLink,   ValueTypeMultiString, ValueTypeResourceList};

bool isStringType(std::uint8_t type)
{
    return type == ValueTypeString || type == ValueTypeExpandString || type == ValueTypeMultiString;
}

} // namespace

int RegistryServiceStore::openKey(const KeyHandle& path, std::uint8_t access, KeyHandle& out)
{
    KeldraKey opened = 0;
    const char* subKey = path.hasSubKey == 1 ? path.subKey.c_str() : nullptr;
    if (KeldraOpenKey(path.nativeHandle, subKey, 0, nativeAccess(access), &opened) != KeldraSuccess)
        return 0;
    out.nativeHandle = opened;
    out.kind = KeyKindRegistry;
    out.hasSubKey = 0;
    return 1;
}

int RegistryServiceStore::openSubKey(const KeyHandle& parent, const char* name, std::uint8_t access, KeyHandle& out)
{
    KeldraKey opened = 0;
    if (KeldraOpenKey(parent.nativeHandle, name, 0, nativeAccess(access), &opened) != KeldraSuccess)
        return 0;
    out.nativeHandle = opened;
    out.kind = KeyKindRegistry;
    return 1;
}

int RegistryServiceStore::openProfile(const char*, KeyHandle&)
{
    return 0;
}

int RegistryServiceStore::closeKey(KeyHandle& key, int)
{
    return KeldraCloseKey(key.nativeHandle) == KeldraSuccess ? 1 : 0;
}

int RegistryServiceStore::createKey(const KeyHandle& path, KeyHandle& out)
{
    KeldraKey created = 0;
    if (KeldraCreateKey(path.nativeHandle, path.subKey.c_str(), &created) != KeldraSuccess)
        return 0;
    out.nativeHandle = created;
    out.kind = KeyKindRegistry;
    out.hasSubKey = 0;
    return 1;
}

int RegistryServiceStore::createSubKey(const KeyHandle& parent, const char* name, KeyHandle& out)
{
    KeldraKey created = 0;
    if (KeldraCreateKey(parent.nativeHandle, name, &created) != KeldraSuccess)
        return 0;
    out.nativeHandle = created;
    out.kind = KeyKindRegistry;
    return 1;
}

int RegistryServiceStore::deleteSubKey(const KeyHandle& parent, const char* name)
{
    return KeldraDeleteKey(parent.nativeHandle, name) == KeldraSuccess ? 1 : 0;
}

int RegistryServiceStore::queryKeyInfo(const KeyHandle& key, int* subKeys, int* maxSubKeyLength, int* values,
                                       int* maxValueNameLength, std::uint32_t* maxValueLength)
{
    char className[256];
    std::uint32_t classLength = sizeof className;
    std::uint32_t counts[4] = {};
    std::uint32_t longestData = 0, longestClass = 0, securityLength = 0;
    std::uint64_t lastWrite = 0;
    if (KeldraQueryInfoKey(key.nativeHandle, className, &classLength, nullptr, &counts[0], &counts[1], &longestClass,
                           &counts[2], &counts[3], &longestData, &securityLength, &lastWrite) != KeldraSuccess)
        return 0;
    if (subKeys)
        *subKeys = static_cast<int>(counts[0]);
    if (maxSubKeyLength)
        *maxSubKeyLength = static_cast<int>(counts[1]);
    if (values)
        *values = static_cast<int>(counts[2]);
    if (maxValueNameLength)
        *maxValueNameLength = static_cast<int>(counts[3]);
    if (maxValueLength)
        *maxValueLength = longestData;
    return 1;
}

int RegistryServiceStore::enumSubKey(const KeyHandle& key, int index, char* name, int* nameLength)
{
    if (index < 0 || !nameLength || *nameLength < 0)
        return 0;
    char className[256];
    std::uint32_t classLength = sizeof className;
    std::uint64_t lastWrite = 0;
    std::uint32_t length = static_cast<std::uint32_t>(*nameLength);
    if (KeldraEnumKey(key.nativeHandle, static_cast<std::uint32_t>(index), name, &length, nullptr, className,
                      &classLength, &lastWrite) != KeldraSuccess)
        return 0;
    *nameLength = static_cast<int>(length);
    return 1;
}

int RegistryServiceStore::enumValue(const KeyHandle& key, int index, char* name, int* nameLength, std::uint8_t* type,
                                    std::uint8_t* data, std::uint32_t* dataLength)
{
    if (index < 0 || !nameLength || *nameLength < 0)
        return 0;
    std::uint32_t length = static_cast<std::uint32_t>(*nameLength);
    std::uint32_t serviceType = 0;
    KeldraResult result = KeldraEnumValue(key.nativeHandle, static_cast<std::uint32_t>(index), name, &length, nullptr,
                                          &serviceType, data, dataLength);
    if (result != KeldraSuccess && result != KeldraMoreData)
        return 0;
    // More data means cut data only while the name fitted; otherwise nothing came back.
    if (result == KeldraMoreData && length >= static_cast<std::uint32_t>(*nameLength)) {
        *nameLength = static_cast<int>(length);
        return 0;
    }
    *nameLength = static_cast<int>(length);
    if (type)
        *type = valueTypeOf(serviceType);
    return 1;
}

int RegistryServiceStore::queryValue(const KeyHandle& key, const char* name, std::uint8_t* type, std::uint8_t* data,
                                     std::uint32_t* dataLength)
{
    std::uint32_t serviceType = 0;
    if (KeldraQueryValue(key.nativeHandle, name, nullptr, &serviceType, data, dataLength) != KeldraSuccess)
        return 0;
    if (type)
        *type = valueTypeOf(serviceType);
    return 1;
}

int RegistryServiceStore::setValue(const KeyHandle& key, const char* name, std::uint8_t type, const std::uint8_t* data,
                                   std::uint32_t length)
{
    // Missing string data stand for an empty string; the length is kept, so it is
    // padded with NULs rather than read past a one-byte literal.
    std::vector<std::uint8_t> emptyString;
    if (!data && isStringType(type) && length <= KeldraMaxValueData) {
        emptyString.assign(length > 0 ? length : 1, 0);
        data = emptyString.data();
    }
    return KeldraSetValue(key.nativeHandle, name, 0, nativeType(type), data, length) == KeldraSuccess ? 1 : 0;
}

int RegistryServiceStore::deleteValue(const KeyHandle& key, const char* name)
{
    return KeldraDeleteValue(key.nativeHandle, name) == KeldraSuccess ? 1 : 0;
}

int RegistryServiceStore::copyValue(const KeyHandle& from, const char* name, const KeyHandle& to, const char* newName)
{
    // Another program may let the value grow between the size and the read.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::uint32_t serviceType = 0;
        std::uint32_t size = 0;
        if (KeldraQueryValue(from.nativeHandle, name, nullptr, &serviceType, nullptr, &size) != KeldraSuccess)
            return 0;
        std::vector<std::uint8_t> data(size > 0 ? size : 1);
        std::uint32_t length = size;
        KeldraResult result = KeldraQueryValue(from.nativeHandle, name, nullptr, &serviceType, data.data(), &length);
        if (result == KeldraMoreData)
            continue;
        if (result != KeldraSuccess)
            return 0;
        return KeldraSetValue(to.nativeHandle, newName, 0, serviceType, data.data(), length) == KeldraSuccess ? 1 : 0;
    }
    return 0;
}

std::uint32_t RegistryServiceStore::nativeAccess(std::uint8_t access)
{
    std::uint32_t mask = access & 0x3F;
    if (access & AccessReadControl)
        mask |= 0x20000;
    if (access & AccessSynchronize)
        mask |= 0x100000;
    return mask;
}

std::uint32_t RegistryServiceStore::nativeType(std::uint8_t type)
{
    return type < std::size(nativeTypes) ? nativeTypes[type] : KeldraTypeNone;
}

std::uint8_t RegistryServiceStore::valueTypeOf(std::uint32_t serviceType)
{
    return serviceType < std::size(valueTypes) ? valueTypes[serviceType] : std::uint8_t{ValueTypeNone};
}
