// Copies of values (a value rename, the subtree copy of a key rename) and the
// enumeration that feeds them: what arrives is what the registry held, type and
// bytes, and a name that did not fit is never taken for one that came back.

#include "store/KeyHandle.h"
#include "store/RegistryStore.h"
#include "store/SubtreeCopy.h"

#include "platform/keldra/Keldra.h"

#include "tests/store/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using testing_support::uniqueKey;

namespace {

struct NativeValue {
    std::uint32_t type;
    std::string data;
    friend bool operator==(const NativeValue&, const NativeValue&) = default;
};

// A key below HKEY_LOCAL_MACHINE, written and read straight through the registry
// service, as another program sees it.
class ServiceKey {
public:
    explicit ServiceKey(const std::string& path)
    {
        EXPECT_EQ(KeldraCreateKey(KeldraLocalMachine, relative(path).c_str(), &key_), KeldraSuccess);
    }
    ~ServiceKey() { KeldraCloseKey(key_); }

    void set(const char* name, std::uint32_t type, const std::string& data)
    {
        ASSERT_EQ(KeldraSetValue(key_, name, 0, type, reinterpret_cast<const std::uint8_t*>(data.data()),
                                 static_cast<std::uint32_t>(data.size())),
                  KeldraSuccess);
    }
    static std::optional<NativeValue> get(const std::string& path, const char* name)
    {
        KeldraKey key = 0;
        if (KeldraOpenKey(KeldraLocalMachine, relative(path).c_str(), 0, 0, &key) != KeldraSuccess)
            return std::nullopt;
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        std::optional<NativeValue> value;
        if (KeldraQueryValue(key, name, nullptr, &type, nullptr, &size) == KeldraSuccess) {
            std::string data(size, '\0');
            if (KeldraQueryValue(key, name, nullptr, &type, reinterpret_cast<std::uint8_t*>(data.data()), &size) ==
                KeldraSuccess)
                value = NativeValue{type, data.substr(0, size)};
        }
        KeldraCloseKey(key);
        return value;
    }

private:
    static std::string relative(const std::string& path) { return path.substr(std::strlen("HKEY_LOCAL_MACHINE\\")); }
    KeldraKey key_ = 0;
};

// Values of every kind the registry holds, also those the program has no name for.
const std::vector<std::pair<const char*, NativeValue>>& everyKind()
{
    static const std::vector<std::pair<const char*, NativeValue>> values = {
        {"none", {0, std::string("\x01\x02", 2)}},    {"string", {1, std::string("text\0", 5)}},
        {"expand", {2, std::string("%PATH%\0", 7)}},  {"binary", {3, std::string("\x00\xff\x10", 3)}},
        {"dword", {4, std::string("\x2a\0\0\0", 4)}}, {"bigEndian", {5, std::string("\0\0\0\x2a", 4)}},
        {"link", {6, std::string("L\0i\0", 4)}},      {"multi", {7, std::string("a\0b\0\0", 5)}},
        {"resources", {8, std::string("\x08", 1)}},   {"eleven", {11, std::string("\x0b\0\0\0\0\0\0\0", 8)}},
        {"large", {0x12345678, std::string("odd")}},  {"emptyString", {1, std::string()}},
    };
    return values;
}

KeyHandle opened(RegistryStore& store, const std::string& path)
{
    KeyHandle key;
    EXPECT_EQ(store.openKey(parseKeyPath(path.c_str()), AccessRead | AccessWrite | AccessEnumerateSubKeys, key), 1);
    return key;
}

// A store that, like one racing another program, was told a shorter longest value
// name than the key now holds.
struct ShortNamesStore : RegistryStore {
    int queryKeyInfo(const KeyHandle& key, int* subKeys, int* maxSubKeyLength, int* values, int* maxValueNameLength,
                     std::uint32_t* maxValueLength) override
    {
        int result =
            RegistryStore::queryKeyInfo(key, subKeys, maxSubKeyLength, values, maxValueNameLength, maxValueLength);
        if (result && maxValueNameLength && *maxValueNameLength > 2)
            *maxValueNameLength = 2;
        return result;
    }
};

} // namespace

TEST(ValueCopy, aCopiedValueKeepsItsOwnTypeAndBytes)
{
    RegistryStore store;
    const std::string path = uniqueKey("CopyTypes");
    ServiceKey source(path);
    for (const auto& [name, value] : everyKind())
        source.set(name, value.type, value.data);

    KeyHandle key = opened(store, path);
    for (const auto& [name, value] : everyKind()) {
        const std::string renamed = std::string(name) + " renamed";
        EXPECT_EQ(store.copyValue(key, name, key, renamed.c_str()), 1) << name;
        EXPECT_EQ(ServiceKey::get(path, renamed.c_str()), value) << name;
    }
    store.closeKey(key, 0);
}

TEST(ValueCopy, aCopyTakesTheDataAsTheRegistryHoldsThemNow)
{
    RegistryStore store;
    const std::string path = uniqueKey("CopyNow");
    ServiceKey key(path);
    key.set("v", 1, std::string("first\0", 6));
    KeyHandle handle = opened(store, path);
    std::uint8_t buffer[16];
    std::uint32_t length = sizeof buffer;
    ASSERT_EQ(store.queryValue(handle, "v", nullptr, buffer, &length), 1);

    // Another program writes after this store read the value.
    {
        ServiceKey other(path);
        other.set("v", 5, std::string("\0\0\x01\x00-longer than the buffer", 26));
    }
    EXPECT_EQ(store.copyValue(handle, "v", handle, "w"), 1);
    EXPECT_EQ(ServiceKey::get(path, "w"), (NativeValue{5, std::string("\0\0\x01\x00-longer than the buffer", 26)}));
    EXPECT_EQ(store.copyValue(handle, "missing", handle, "x"), 0);
    EXPECT_FALSE(ServiceKey::get(path, "x"));
    store.closeKey(handle, 0);
}

TEST(ValueCopy, aMovedKeyKeepsEveryValuesTypeAndBytesAtEveryDepth)
{
    RegistryStore store;
    const std::string parentPath = uniqueKey("Move");
    {
        ServiceKey top(parentPath + "\\old");
        ServiceKey deep(parentPath + "\\old\\inner\\deeper");
        for (const auto& [name, value] : everyKind()) {
            top.set(name, value.type, value.data);
            deep.set(name, value.type, value.data);
        }
        top.set(nullptr, 5, std::string("\x01\x02\x03\x04", 4));
    }
    KeyHandle parent = opened(store, parentPath);
    ASSERT_TRUE(moveSubKey(store, parent, "old", "new"));
    store.closeKey(parent, 0);

    for (const char* below : {"\\new", "\\new\\inner\\deeper"})
        for (const auto& [name, value] : everyKind())
            EXPECT_EQ(ServiceKey::get(parentPath + below, name), value) << below << " " << name;
    EXPECT_EQ(ServiceKey::get(parentPath + "\\new", nullptr), (NativeValue{5, std::string("\x01\x02\x03\x04", 4)}));
    EXPECT_FALSE(ServiceKey::get(parentPath + "\\old", "string"));
}

TEST(ValueCopy, aNameThatDoesNotFitTheBufferIsNotReported)
{
    RegistryStore store;
    const std::string path = uniqueKey("ShortName");
    ServiceKey key(path);
    key.set("a long value name", 3, std::string("\x01\x02\x03\x04\x05\x06", 6));
    KeyHandle handle = opened(store, path);

    char name[8];
    std::memset(name, '#', sizeof name);
    int nameLength = 4;
    std::uint8_t data[16] = {};
    std::uint32_t dataLength = sizeof data;
    std::uint8_t type = 0;
    EXPECT_EQ(store.enumValue(handle, 0, name, &nameLength, &type, data, &dataLength), 0);
    EXPECT_EQ(std::string(name, sizeof name), std::string(8, '#'));
    EXPECT_GE(nameLength, 17);

    // Data cut to the buffer are still data: the name came back whole.
    char whole[32] = {};
    nameLength = sizeof whole;
    dataLength = 2;
    EXPECT_EQ(store.enumValue(handle, 0, whole, &nameLength, &type, data, &dataLength), 1);
    EXPECT_STREQ(whole, "a long value name");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 2), "\x01\x02");
    store.closeKey(handle, 0);
}

TEST(ValueCopy, namesLongerThanTheKeyReportedAreExportedAndCopiedWhole)
{
    ShortNamesStore store;
    const std::string parentPath = uniqueKey("Raced");
    {
        ServiceKey key(parentPath + "\\old");
        key.set("first long name", 3, std::string("\xaa\xbb", 2));
        key.set("second", 1, std::string("two\0", 4));
    }

    std::ostringstream out;
    KeyHandle root = parseKeyPath((parentPath + "\\old").c_str());
    IString shownPath(parentPath + "\\old");
    EXPECT_EQ(store.exportFile(out, shownPath, &root, root.subKey, 0, 0), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("first long name=hex:aa,bb"), std::string::npos) << text;
    EXPECT_NE(text.find("second=\"two\""), std::string::npos) << text;
    EXPECT_EQ(text.find("@="), std::string::npos) << text;

    KeyHandle parent = opened(store, parentPath);
    ASSERT_TRUE(moveSubKey(store, parent, "old", "new"));
    store.closeKey(parent, 0);
    EXPECT_EQ(ServiceKey::get(parentPath + "\\new", "first long name"), (NativeValue{3, std::string("\xaa\xbb", 2)}));
    EXPECT_EQ(ServiceKey::get(parentPath + "\\new", "second"), (NativeValue{1, std::string("two\0", 4)}));
}
