#include "store/RegistryStore.h"

#include "tests/store/TestEnvironment.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using testing_support::scratchPath;

namespace {

struct GuessCase {
    std::string data;
    std::uint8_t type;
};

TEST(ProfileValueType, IsGuessedFromTheData)
{
    const GuessCase cases[] = {
        {std::string(300, 'p') + std::string(1, '\0'), ValueTypeString},
        {"abcd", ValueTypeDword},
        {std::string("abc\0", 4), ValueTypeString},
        {std::string(1, '\0'), ValueTypeString},
        {"", ValueTypeBinary},
        {std::string("a\tb\0", 4), ValueTypeDword},
        {std::string("tab\there\0", 9), ValueTypeBinary},
        {std::string("caf\xc3\xa9\0", 6), ValueTypeBinary},
        {"abcde", ValueTypeBinary},
    };
    for (const GuessCase& c : cases)
        EXPECT_EQ(RegistryStore::guessProfileValueType(reinterpret_cast<const std::uint8_t*>(c.data.data()),
                                                       static_cast<std::uint32_t>(c.data.size())),
                  c.type)
            << c.data;
}

class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = scratchPath("store.ini");
        writeBytes(file, "[First]\nalpha=one\nbeta=two\n\n[Second]\ngamma=three\n");
        ASSERT_EQ(store.openProfile(("\"" + file + "\"").c_str(), root), 1);
        EXPECT_EQ(root.profileFile, file.c_str());
    }
    void TearDown() override { store.closeKey(root, 1); }

    std::vector<std::string> applications()
    {
        std::vector<std::string> names;
        char name[64];
        for (int index = 0;; ++index) {
            int length = sizeof name - 1;
            if (!store.enumSubKey(root, index, name, &length))
                break;
            names.emplace_back(name);
        }
        return names;
    }

    std::vector<std::string> keysOf(const char* application)
    {
        KeyHandle app;
        EXPECT_EQ(store.openSubKey(root, application, AccessRead, app), 1);
        std::vector<std::string> names;
        char name[64];
        std::uint8_t data[64];
        for (int index = 0;; ++index) {
            int length = sizeof name - 1;
            std::uint32_t dataLength = sizeof data;
            std::uint8_t type = 0;
            if (!store.enumValue(app, index, name, &length, &type, data, &dataLength))
                break;
            names.emplace_back(name);
        }
        return names;
    }

    std::string file;
    RegistryStore store;
    KeyHandle root;
};

TEST_F(ProfileStoreTest, ApplicationsAreSubKeysAndTheirKeysValues)
{
    EXPECT_EQ(applications(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(keysOf("First"), (std::vector<std::string>{"alpha", "beta"}));

    int subKeys = -1, maxSub = -1, values = -1, maxName = -1;
    std::uint32_t maxData = 99;
    EXPECT_EQ(store.queryKeyInfo(root, &subKeys, &maxSub, &values, &maxName, &maxData), 1);
    EXPECT_EQ(subKeys, 2);
    EXPECT_EQ(maxSub, 7) << "the longest name counts its NUL";
    EXPECT_EQ(values, 0);

    KeyHandle first;
    ASSERT_EQ(store.openSubKey(root, "First", AccessRead, first), 1);
    EXPECT_EQ(store.queryKeyInfo(first, &subKeys, &maxSub, &values, &maxName, &maxData), 1);
    EXPECT_EQ(subKeys, 0);
    EXPECT_EQ(values, 2);
    EXPECT_EQ(maxName, 6);
    EXPECT_EQ(maxData, 4u);

    KeyHandle missing;
    EXPECT_EQ(store.openSubKey(root, "Third", AccessRead, missing), 0);
    EXPECT_EQ(store.openSubKey(first, "Nested", AccessRead, missing), 0) << "nothing lies below an application";
}

TEST_F(ProfileStoreTest, NamesAreCutToTheBufferAndCountTheirNul)
{
    char name[8] = {};
    int length = 8;
    ASSERT_EQ(store.enumSubKey(root, 0, name, &length), 1);
    EXPECT_STREQ(name, "First");
    EXPECT_EQ(length, 6);
    length = 3;
    ASSERT_EQ(store.enumSubKey(root, 1, name, &length), 1);
    EXPECT_STREQ(name, "Sec");
    EXPECT_EQ(length, 3);
    length = 8;
    EXPECT_EQ(store.enumSubKey(root, 2, name, &length), 0);
    EXPECT_EQ(length, 0);
}

TEST_F(ProfileStoreTest, NewApplicationsAreListedAtOnce)
{
    KeyHandle created;
    ASSERT_EQ(store.createSubKey(root, "Third", created), 1);
    EXPECT_EQ(applications(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(keysOf("Third"), (std::vector<std::string>{"Third"}));
    EXPECT_NE(readBytes(file).find("[Third]\nThird=\n"), std::string::npos) << readBytes(file);
}

TEST_F(ProfileStoreTest, DeletedApplicationsAndKeysAreNotListedAgain)
{
    EXPECT_EQ(applications().size(), 2u);
    ASSERT_EQ(store.deleteSubKey(root, "Second"), 1);
    EXPECT_EQ(applications(), (std::vector<std::string>{"First"}));

    EXPECT_EQ(keysOf("First").size(), 2u);
    KeyHandle first;
    ASSERT_EQ(store.openSubKey(root, "First", AccessWrite, first), 1);
    ASSERT_EQ(store.deleteValue(first, "alpha"), 1);
    EXPECT_EQ(keysOf("First"), (std::vector<std::string>{"beta"}));
    EXPECT_EQ(readBytes(file), "[First]\nbeta=two\n\n");
}

TEST_F(ProfileStoreTest, WhatAnotherStoreOrProgramChangedIsListedAsItIsNow)
{
    // Filled the way the value list fills itself: count first, then each index into
    // one pair of buffers, a failed index skipped.
    auto listed = [this](const char* application) {
        std::vector<std::pair<std::string, std::string>> rows;
        KeyHandle app;
        if (!store.openSubKey(root, application, AccessRead, app))
            return rows;
        int count = 0, longestName = 0;
        std::uint32_t longestData = 0;
        EXPECT_EQ(store.queryKeyInfo(app, nullptr, nullptr, &count, &longestName, &longestData), 1);
        char name[64];
        std::uint8_t data[64] = {};
        for (int index = 0; index < count; ++index) {
            int length = sizeof name - 1;
            std::uint32_t dataLength = sizeof data;
            std::uint8_t type = 0;
            if (store.enumValue(app, index, name, &length, &type, data, &dataLength))
                rows.emplace_back(name, std::string(reinterpret_cast<char*>(data), dataLength));
        }
        return rows;
    };
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(listed("First"), (Rows{{"alpha", std::string("one\0", 4)}, {"beta", std::string("two\0", 4)}}));
    EXPECT_EQ(applications(), (std::vector<std::string>{"First", "Second"}));

    {
        RegistryStore other;
        KeyHandle otherRoot, first;
        ASSERT_EQ(other.openProfile(file.c_str(), otherRoot), 1);
        ASSERT_EQ(other.openSubKey(otherRoot, "First", AccessWrite, first), 1);
        ASSERT_EQ(other.deleteValue(first, "alpha"), 1);
        ASSERT_EQ(other.deleteSubKey(otherRoot, "Second"), 1);
        other.closeKey(otherRoot, 1);
    }
    EXPECT_EQ(listed("First"), (Rows{{"beta", std::string("two\0", 4)}}));
    EXPECT_EQ(applications(), (std::vector<std::string>{"First"}));

    // Another program rewrites the file; the reads see it from the next clock tick.
    writeBytes(file, "[First]\nbeta=2\n[Fourth]\nx=y\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(listed("First"), (Rows{{"beta", std::string("2\0", 2)}}));
    EXPECT_EQ(applications(), (std::vector<std::string>{"First", "Fourth"}));
    writeBytes(file, "[Fourth]\nx=y\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(listed("First"), Rows{});
    EXPECT_EQ(applications(), (std::vector<std::string>{"Fourth"}));
}

TEST_F(ProfileStoreTest, MissingDataWriteTheTypesEmptyForm)
{
    KeyHandle first;
    ASSERT_EQ(store.openSubKey(root, "First", AccessWrite, first), 1);
    ASSERT_EQ(store.setValue(first, "s", ValueTypeString, nullptr, 0), 1);
    ASSERT_EQ(store.setValue(first, "d", ValueTypeDword, nullptr, 0), 1);
    ASSERT_EQ(store.setValue(first, "b", ValueTypeBinary, nullptr, 0), 1);
    struct Expected {
        const char* name;
        std::string data;
        std::uint8_t type;
    };
    for (const Expected& e :
         {Expected{"s", std::string(1, '\0'), ValueTypeString}, Expected{"d", std::string(4, '\0'), ValueTypeDword},
          Expected{"b", std::string(2, '\0'), ValueTypeBinary}}) {
        std::uint8_t data[8];
        std::uint32_t length = sizeof data;
        std::uint8_t type = 0;
        ASSERT_EQ(store.queryValue(first, e.name, &type, data, &length), 1) << e.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), e.data) << e.name;
        EXPECT_EQ(type, e.type) << e.name;
    }
    EXPECT_EQ(store.setValue(root, "x", ValueTypeString, nullptr, 0), 0) << "a profile's root holds no values";
}

TEST(ProfileStore, AFileThatIsNotAProfileFailsAndStaysAsItWas)
{
    std::string file = scratchPath("notes.txt");
    const std::string text = "just some notes\nwithout sections\n";
    writeBytes(file, text);
    RegistryStore store;
    KeyHandle root;
    EXPECT_EQ(store.openProfile(file.c_str(), root), 0);
    KeyHandle parsed = parseKeyPath(("\"" + file + "\"\\App").c_str());
    EXPECT_EQ(parsed.nativeHandle, 0u);
    KeyHandle key;
    EXPECT_EQ(store.openKey(parsed, AccessImport, key), 0);
    EXPECT_EQ(store.setValue(key, "k", ValueTypeString, reinterpret_cast<const std::uint8_t*>("v"), 2), 0);
    EXPECT_EQ(readBytes(file), text);
}

} // namespace
