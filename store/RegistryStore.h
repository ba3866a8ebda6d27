#pragma once
// The store of the program: profile keys (kind 2) go to the profile files, every
// other key to the registry service through the base.
//
// In a profile, the applications are the sub-keys of the profile's root and an
// application's keys are its values; nothing lies deeper. Profiles store no types: a
// value's type is guessed from its data on every read. The store caches the
// application names of one profile and the key names of one application, so that
// enumerating them by index reads each list once; a list is read again when the
// profile's stamp shows that it changed (through another store or another program).

#include "store/RegistryServiceStore.h"

#include <memory>
#include <vector>

class RegistryStore : public RegistryServiceStore {
public:
    RegistryStore();
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    int openKey(const KeyHandle& path, std::uint8_t access, KeyHandle& out) override;
    int openSubKey(const KeyHandle& parent, const char* name, std::uint8_t access, KeyHandle& out) override;
    // Opens a profile file; the name may stand in double quotes.
    int openProfile(const char* file, KeyHandle& out) override;
    int closeKey(KeyHandle& key, int closeProfile) override;
    int createKey(const KeyHandle& path, KeyHandle& out) override;
    int createSubKey(const KeyHandle& parent, const char* name, KeyHandle& out) override;
    int deleteSubKey(const KeyHandle& parent, const char* name) override;
    int queryKeyInfo(const KeyHandle& key, int* subKeys, int* maxSubKeyLength, int* values, int* maxValueNameLength,
                     std::uint32_t* maxValueLength) override;
    int enumSubKey(const KeyHandle& key, int index, char* name, int* nameLength) override;
    int enumValue(const KeyHandle& key, int index, char* name, int* nameLength, std::uint8_t* type, std::uint8_t* data,
                  std::uint32_t* dataLength) override;
    int queryValue(const KeyHandle& key, const char* name, std::uint8_t* type, std::uint8_t* data,
                   std::uint32_t* dataLength) override;
    int setValue(const KeyHandle& key, const char* name, std::uint8_t type, const std::uint8_t* data,
                 std::uint32_t length) override;
    int deleteValue(const KeyHandle& key, const char* name) override;
    // Between profile keys, or a profile key and a registry key, the data travel with
    // the type the program reads them as.
    int copyValue(const KeyHandle& from, const char* name, const KeyHandle& to, const char* newName) override;

    std::uint32_t nativeAccess(std::uint8_t access) override;
    std::uint32_t nativeType(std::uint8_t type) override;
    std::uint8_t valueTypeOf(std::uint32_t nativeType) override;

    // 1 string (printable characters and a final NUL), 2 DWORD (4 bytes), else 4 binary.
    static std::uint8_t guessProfileValueType(const std::uint8_t* data, std::uint32_t length);

private:
    // A list of names in the profile service's form, with the start of each name.
    struct NameList {
        std::unique_ptr<char[]> buffer;
        std::vector<const char*> names;
        std::uint64_t stamp = 0; // the profile's, when the list was read
        bool held() const { return buffer != nullptr; }
        void release();
        void take(std::unique_ptr<char[]> filled, std::uint32_t size, std::uint64_t stampRead);
    };

    int loadApplicationNames(const KeyHandle& key);
    int loadKeyNames(const KeyHandle& key, const char* application);
    int countApplications(const KeyHandle& key, int* count, int* maxLength, const char* name);
    int hasApplication(const KeyHandle& key, const char* name);
    int countKeys(const KeyHandle& key, const char* application, int* count, int* maxNameLength,
                  std::uint32_t* maxDataLength);
    void dropApplicationCache();
    void dropKeyCache();

    KeyHandle appCacheOwner_;
    NameList appNames_;
    KeyHandle keyCacheOwner_;
    NameList keyNames_;
};
