#include "store/RegistryStore.h"

#include "platform/profile/Profile.h"

#include <cstring>
#include <string>

namespace {

bool isProfile(const KeyHandle& key)
{
    return key.kind == KeyKindProfile;
}

bool isApplication(const KeyHandle& key)
{
    return key.hasSubKey == 1;
}

// Copies a listed name into a caller's buffer of nameLength (+1) bytes.
void copyName(const char* listed, char* name, int* nameLength)
{
    int length = static_cast<int>(std::strlen(listed));
    if (length + 1 <= *nameLength) {
        std::memcpy(name, listed, static_cast<std::size_t>(length) + 1);
        *nameLength = length + 1;
    } else {
        std::memcpy(name, listed, static_cast<std::size_t>(*nameLength));
        name[*nameLength] = '\0';
    }
}

// The text between the first and the last double quote; unquoted text as it is.
std::string unquoted(const char* file)
{
    std::string text = file ? file : "";
    std::size_t first = text.find('"');
    std::size_t last = text.rfind('"');
    if (first == std::string::npos || first == last)
        return text;
    return text.substr(first + 1, last - first - 1);
}

} // namespace

void RegistryStore::NameList::release()
{
    buffer.reset();
    names.clear();
}

void RegistryStore::NameList::take(std::unique_ptr<char[]> filled, std::uint32_t size, std::uint64_t stampRead)
{
    buffer = std::move(filled);
    stamp = stampRead;
    names.clear();
    for (std::uint32_t at = 0; at < size && buffer[at] != '\0';) {
        names.push_back(&buffer[at]);
        at += static_cast<std::uint32_t>(std::strlen(&buffer[at])) + 1;
    }
}

RegistryStore::RegistryStore() : appCacheOwner_(KeyKindProfile, 0), keyCacheOwner_(KeyKindProfile, 0) {}

RegistryStore::~RegistryStore() = default;

std::uint8_t RegistryStore::guessProfileValueType(const std::uint8_t* data, std::uint32_t length)
{
    if (length > 0 && data && data[length - 1] == 0) {
        bool printable = true;
        for (std::uint32_t i = 0; i + 1 < length && printable; ++i)
            printable = data[i] >= 0x20 && data[i] <= 0x7E;
        if (printable)
            return ValueTypeString;
    }
    return length == 4 ? ValueTypeDword : ValueTypeBinary;
}

void RegistryStore::dropApplicationCache()
{
    appCacheOwner_.nativeHandle = 0;
    appNames_.release();
}

void RegistryStore::dropKeyCache()
{
    keyCacheOwner_.nativeHandle = 0;
    keyCacheOwner_.subKey = IString("");
    keyNames_.release();
}

int RegistryStore::loadApplicationNames(const KeyHandle& key)
{
    std::uint64_t stamp = 0;
    const bool stamped = PrfQueryProfileStamp(key.nativeHandle, &stamp) != 0;
    if (appCacheOwner_.nativeHandle == key.nativeHandle && appNames_.held() && stamped && stamp == appNames_.stamp)
        return 1;
    appNames_.release();
    std::uint32_t size = 0;
    if (PrfQueryProfileSize(key.nativeHandle, nullptr, nullptr, &size) && size > 0) {
        std::unique_ptr<char[]> buffer(new char[size + 1]());
        std::uint32_t length = size;
        if (PrfQueryProfileData(key.nativeHandle, nullptr, nullptr, buffer.get(), &length))
            appNames_.take(std::move(buffer), length, stamp);
    }
    appCacheOwner_.nativeHandle = key.nativeHandle;
    return appNames_.held() ? 1 : 0;
}

int RegistryStore::loadKeyNames(const KeyHandle& key, const char* application)
{
    std::uint64_t stamp = 0;
    const bool stamped = PrfQueryProfileStamp(key.nativeHandle, &stamp) != 0;
    if (keyCacheOwner_.nativeHandle == key.nativeHandle && keyCacheOwner_.subKey == application && keyNames_.held() &&
        stamped && stamp == keyNames_.stamp)
        return 1;
    keyNames_.release();
    std::uint32_t size = 0;
    if (PrfQueryProfileSize(key.nativeHandle, application, nullptr, &size) && size > 0) {
        std::unique_ptr<char[]> buffer(new char[size + 1]());
        std::uint32_t length = size;
        if (PrfQueryProfileData(key.nativeHandle, application, nullptr, buffer.get(), &length))
            keyNames_.take(std::move(buffer), length, stamp);
    }
    keyCacheOwner_.nativeHandle = key.nativeHandle;
    keyCacheOwner_.subKey = IString(application);
    return keyNames_.held() ? 1 : 0;
}

int RegistryStore::countApplications(const KeyHandle& key, int* count, int* maxLength, const char* name)
{
    if (!loadApplicationNames(key))
        return 0;
    for (const char* application : appNames_.names) {
        int length = static_cast<int>(std::strlen(application));
        if (count)
            ++*count;
        if (maxLength && length + 1 > *maxLength)
            *maxLength = length + 1;
        if (name && std::strcmp(name, application) == 0)
            return 1;
    }
    return name ? 0 : 1;
}

int RegistryStore::hasApplication(const KeyHandle& key, const char* name)
{
    int count = 0, maxLength = 0;
    return countApplications(key, &count, &maxLength, name);
}

int RegistryStore::countKeys(const KeyHandle& key, const char* application, int* count, int* maxNameLength,
                             std::uint32_t* maxDataLength)
{
    if (!loadKeyNames(key, application))
        return 0;
    int readOne = 0;
    for (const char* name : keyNames_.names) {
        int length = static_cast<int>(std::strlen(name));
        ++*count;
        if (length + 1 > *maxNameLength)
            *maxNameLength = length + 1;
        std::uint32_t size = 0;
        if (PrfQueryProfileSize(key.nativeHandle, application, name, &size)) {
            if (size > *maxDataLength)
                *maxDataLength = size;
            readOne = 1;
        }
    }
    return readOne;
}

int RegistryStore::openKey(const KeyHandle& path, std::uint8_t access, KeyHandle& out)
{
    if (!isProfile(path))
        return RegistryServiceStore::openKey(path, access, out);
    out.nativeHandle = path.nativeHandle;
    out.kind = path.kind;
    if (path.subKey.isEmpty())
        return 1;
    out.subKey = path.subKey;
    out.hasSubKey = 1;
    out.profileFile = path.profileFile;
    return hasApplication(out, path.subKey);
}

int RegistryStore::openSubKey(const KeyHandle& parent, const char* name, std::uint8_t access, KeyHandle& out)
{
    if (!isProfile(parent))
        return RegistryServiceStore::openSubKey(parent, name, access, out);
    if (isApplication(parent))
        return 0;
    out.nativeHandle = parent.nativeHandle;
    out.kind = parent.kind;
    out.profileFile = parent.profileFile;
    if (!name || !*name) {
        out.subKey = IString();
        out.hasSubKey = 0;
        return 1;
    }
    out.subKey = IString(name);
    out.hasSubKey = 1;
    return hasApplication(out, name);
}

int RegistryStore::openProfile(const char* file, KeyHandle& out)
{
    std::string path = unquoted(file);
    HINI profile = PrfOpenProfile(WinQueryAnchorBlock(HwndDesktop), path.c_str());
    if (profile == 0)
        return RegistryServiceStore::openProfile(file, out);
    out.kind = KeyKindProfile;
    out.nativeHandle = profile;
    out.hasSubKey = 0;
    out.profileFile = IString(path);
    return 1;
}

int RegistryStore::closeKey(KeyHandle& key, int closeProfile)
{
    if (!isProfile(key))
        return RegistryServiceStore::closeKey(key, closeProfile);
    if (isApplication(key) || closeProfile != 1)
        return 1;
    if (!PrfCloseProfile(key.nativeHandle))
        return 0;
    // The service may hand the number out again for another file.
    if (appCacheOwner_.nativeHandle == key.nativeHandle)
        dropApplicationCache();
    if (keyCacheOwner_.nativeHandle == key.nativeHandle)
        dropKeyCache();
    return 1;
}

int RegistryStore::createKey(const KeyHandle& path, KeyHandle& out)
{
    if (!isProfile(path))
        return RegistryServiceStore::createKey(path, out);
    return 1;
}

int RegistryStore::createSubKey(const KeyHandle& parent, const char* name, KeyHandle& out)
{
    if (!isProfile(parent))
        return RegistryServiceStore::createSubKey(parent, name, out);
    if (isApplication(parent))
        return 0;
    dropApplicationCache();
    // An application exists while it holds a key: give it one of its own name.
    return PrfWriteProfileData(parent.nativeHandle, name, name, "", 1) ? 1 : 0;
}

int RegistryStore::deleteSubKey(const KeyHandle& parent, const char* name)
{
    if (!isProfile(parent))
        return RegistryServiceStore::deleteSubKey(parent, name);
    if (isApplication(parent))
        return 0;
    int result = PrfWriteProfileData(parent.nativeHandle, name, nullptr, nullptr, 0) ? 1 : 0;
    // Without this the same store would go on listing what is gone.
    dropApplicationCache();
    if (keyCacheOwner_.nativeHandle == parent.nativeHandle && name && keyCacheOwner_.subKey == name)
        dropKeyCache();
    return result;
}

int RegistryStore::queryKeyInfo(const KeyHandle& key, int* subKeys, int* maxSubKeyLength, int* values,
                                int* maxValueNameLength, std::uint32_t* maxValueLength)
{
    if (!isProfile(key))
        return RegistryServiceStore::queryKeyInfo(key, subKeys, maxSubKeyLength, values, maxValueNameLength,
                                                  maxValueLength);
    int ignoredCounts[4] = {};
    std::uint32_t ignoredLength = 0;
    int* outputs[4] = {subKeys ? subKeys : &ignoredCounts[0], maxSubKeyLength ? maxSubKeyLength : &ignoredCounts[1],
                       values ? values : &ignoredCounts[2],
                       maxValueNameLength ? maxValueNameLength : &ignoredCounts[3]};
    std::uint32_t* longestData = maxValueLength ? maxValueLength : &ignoredLength;
    for (int* output : outputs)
        *output = 0;
    *longestData = 0;
    if (!isApplication(key))
        return countApplications(key, outputs[0], outputs[1], nullptr);
    return countKeys(key, key.subKey, outputs[2], outputs[3], longestData);
}

int RegistryStore::enumSubKey(const KeyHandle& key, int index, char* name, int* nameLength)
{
    if (!isProfile(key))
        return RegistryServiceStore::enumSubKey(key, index, name, nameLength);
    name[0] = '\0';
    if (isApplication(key))
        return 0;
    if (!loadApplicationNames(key) || index < 0 || static_cast<std::size_t>(index) >= appNames_.names.size()) {
        *nameLength = 0;
        return 0;
    }
    copyName(appNames_.names[static_cast<std::size_t>(index)], name, nameLength);
    return 1;
}

int RegistryStore::enumValue(const KeyHandle& key, int index, char* name, int* nameLength, std::uint8_t* type,
                             std::uint8_t* data, std::uint32_t* dataLength)
{
    if (!isProfile(key))
        return RegistryServiceStore::enumValue(key, index, name, nameLength, type, data, dataLength);
    if (!isApplication(key) || !loadKeyNames(key, key.subKey) || index < 0 ||
        static_cast<std::size_t>(index) >= keyNames_.names.size())
        return 0;
    const char* listed = keyNames_.names[static_cast<std::size_t>(index)];
    // A key gone since the list was read has no data of its own to show.
    std::uint8_t none = 0;
    std::uint32_t length = data && dataLength ? *dataLength : 0;
    if (!PrfQueryProfileData(key.nativeHandle, key.subKey, listed, data ? data : &none, &length))
        return 0;
    copyName(listed, name, nameLength);
    if (dataLength)
        *dataLength = length;
    if (type)
        *type = guessProfileValueType(data ? data : &none, length);
    return 1;
}

int RegistryStore::queryValue(const KeyHandle& key, const char* name, std::uint8_t* type, std::uint8_t* data,
                              std::uint32_t* dataLength)
{
    if (!isProfile(key))
        return RegistryServiceStore::queryValue(key, name, type, data, dataLength);
    if (!isApplication(key))
        return 0;
    if (data && dataLength) {
        if (!PrfQueryProfileData(key.nativeHandle, key.subKey, name, data, dataLength))
            return 0;
        if (type)
            *type = guessProfileValueType(data, *dataLength);
        return 1;
    }
    std::uint32_t size = 0;
    if (!PrfQueryProfileSize(key.nativeHandle, key.subKey, name, &size))
        return 0;
    if (dataLength)
        *dataLength = size;
    return 1;
}

int RegistryStore::setValue(const KeyHandle& key, const char* name, std::uint8_t type, const std::uint8_t* data,
                            std::uint32_t length)
{
    if (!isProfile(key))
        return RegistryServiceStore::setValue(key, name, type, data, length);
    if (!isApplication(key))
        return 0;
    static const std::uint8_t zeros[4] = {};
    if (!data || length == 0) {
        data = zeros;
        length = type == ValueTypeString ? 1 : (type == ValueTypeDword || type == ValueTypeDwordAlternate) ? 4 : 2;
    }
    dropKeyCache();
    return PrfWriteProfileData(key.nativeHandle, key.subKey, name, data, length) ? 1 : 0;
}

int RegistryStore::deleteValue(const KeyHandle& key, const char* name)
{
    if (!isProfile(key))
        return RegistryServiceStore::deleteValue(key, name);
    if (!isApplication(key))
        return 0;
    int result = PrfWriteProfileData(key.nativeHandle, key.subKey, name, nullptr, 0) ? 1 : 0;
    dropKeyCache();
    return result;
}

int RegistryStore::copyValue(const KeyHandle& from, const char* name, const KeyHandle& to, const char* newName)
{
    if (!isProfile(from) && !isProfile(to))
        return RegistryServiceStore::copyValue(from, name, to, newName);
    std::uint32_t size = 0;
    if (!queryValue(from, name, nullptr, nullptr, &size))
        return 0;
    // One byte more than the size: data that grew meanwhile fail instead of being cut.
    std::vector<std::uint8_t> data(std::size_t{size} + 1);
    std::uint32_t length = size + 1;
    std::uint8_t type = ValueTypeNone;
    if (!queryValue(from, name, &type, data.data(), &length) || length > size)
        return 0;
    return setValue(to, newName, type, data.data(), length);
}

std::uint32_t RegistryStore::nativeAccess(std::uint8_t access)
{
    return RegistryServiceStore::nativeAccess(access);
}

std::uint32_t RegistryStore::nativeType(std::uint8_t type)
{
    return RegistryServiceStore::nativeType(type);
}

std::uint8_t RegistryStore::valueTypeOf(std::uint32_t serviceType)
{
    return RegistryServiceStore::valueTypeOf(serviceType);
}
