#include "store/KeyHandle.h"
#include "store/RegistryServiceStore.h"
#include "store/RegistryStore.h"

#include "tests/store/TestEnvironment.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* text;
    std::uint8_t kind;
    std::uint32_t handle;
    const char* subKey;
    std::uint32_t hasSubKey;
};

class KeyPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(KeyPathTest, ParsesRootAndSubKey)
{
    const PathCase& c = GetParam();
    KeyHandle key = parseKeyPath(c.text);
    EXPECT_EQ(key.kind, c.kind);
    EXPECT_EQ(key.nativeHandle, c.handle);
    EXPECT_EQ(key.subKey, c.subKey);
    EXPECT_EQ(key.hasSubKey, c.hasSubKey);
    if (c.kind == KeyKindRegistry) {
        EXPECT_TRUE(key.profileFile.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Roots, KeyPathTest,
                         ::testing::Values(PathCase{"HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor", KeyKindRegistry, 0xFFFFFFEF,
                                                    "SOFTWARE\\Vendor", 1},
                                           PathCase{"HKEY_USERS", KeyKindRegistry, 0xFFFFFFED, "", 0},
                                           PathCase{"HKEY_USERS\\", KeyKindRegistry, 0xFFFFFFED, "", 1},
                                           PathCase{"HKEY_CLASSES_ROOT\\.txt", KeyKindRegistry, 0xFFFFFFEC, ".txt", 1},
                                           PathCase{"HKEY_CURRENT_USER\\Software", KeyKindRegistry, 0xFFFFFFEE,
                                                    "Software", 1},
                                           PathCase{"HINI_USER_PROFILE\\App", KeyKindProfile, 0xFFFFFFFF, "App", 1},
                                           PathCase{"HINI_SYSTEM_PROFILE", KeyKindProfile, 0xFFFFFFFE, "", 0}),
                         [](const auto& info) { return caseName(info.param.text); });

TEST(KeyPath, RootNamesInOtherCaseNameAProfileFile)
{
    std::string file = testing_support::scratchPath("hkey_users");
    KeyHandle key = parseKeyPath(file.c_str());
    EXPECT_EQ(key.kind, KeyKindProfile);
    EXPECT_EQ(key.profileFile, file.c_str());

    KeyHandle lower = parseKeyPath("hkey_users\\Software");
    EXPECT_EQ(lower.kind, KeyKindProfile);
    EXPECT_EQ(lower.profileFile, "hkey_users");
    EXPECT_EQ(lower.subKey, "Software");
}

TEST(KeyPath, QuotedProfilePathKeepsItsBackslashes)
{
    std::string folder = testing_support::scratchFolder();
    std::string file = folder + "/odd\\name.ini";
    std::string text = "\"" + file + "\"\\Application";
    KeyHandle key = parseKeyPath(text.c_str());
    EXPECT_EQ(key.kind, KeyKindProfile);
    EXPECT_EQ(key.profileFile, file.c_str());
    EXPECT_EQ(key.subKey, "Application");
    EXPECT_EQ(key.hasSubKey, 1u);
    EXPECT_NE(key.nativeHandle, 0u) << "a path that does not exist yet opens as an empty profile";

    KeyHandle copy(key);
    EXPECT_TRUE(copy.profileFile.isEmpty());
    EXPECT_EQ(copy.nativeHandle, key.nativeHandle);
    EXPECT_EQ(copy.subKey, "Application");
}

TEST(KeyPath, UnsupportedRootsGiveNoKey)
{
    for (std::uint8_t code : {0, 5, 6, 7, 10, 255})
        EXPECT_EQ(keyHandleForRoot(code).kind, KeyKindNone) << int(code);
    KeyHandle machine = keyHandleForRoot(RootLocalMachine);
    EXPECT_EQ(machine.kind, KeyKindRegistry);
    EXPECT_EQ(machine.nativeHandle, 0xFFFFFFEFu);
    EXPECT_EQ(keyHandleForRoot(RootUserProfile).nativeHandle, 0xFFFFFFFFu);
}

TEST(Conversions, TypesAndAccessMasks)
{
    RegistryStore store;
    const std::uint32_t native[] = {0, 1, 4, 0, 3, 2, 6, 7, 8, 0};
    for (std::uint8_t type = 0; type < 10; ++type)
        EXPECT_EQ(store.nativeType(type), native[type]) << int(type);
    const std::uint8_t back[] = {0, 1, 5, 4, 2, 0, 6, 7, 8, 0};
    for (std::uint32_t code = 0; code < 10; ++code)
        EXPECT_EQ(store.valueTypeOf(code), back[code]) << code;
    EXPECT_EQ(store.nativeAccess(0x41), 0x20001u);
    EXPECT_EQ(store.nativeAccess(0x06), 0x06u);
    EXPECT_EQ(store.nativeAccess(0x80), 0x100000u);
}

} // namespace
