// Renaming a key copies its whole subtree before the old key goes, and refuses
// names that are taken. The key tree's edit end does not call it yet, so these
// tests call it with the tree's records directly.

#include "tests/support/FailingStore.h"
#include "tests/ui/values/ValueListFixture.h"

#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyRename.h"

using Names = std::vector<std::string>;

// Works on a small subtree built anew for each test; before holds its dump, so a test shows that
// nothing changed by dumping p\old again and comparing.
class KeyRenameTest : public ValueListFixture {
protected:
    void SetUp() override
    {
        ValueListFixture::SetUp();
        writeString("p\\old", "top", "t");
        writeString("p\\old", nullptr, "unnamed");
        writeDword("p\\old\\a", "count", 3);
        // The length is given because the first byte is zero and would end a C string at once.
        writeValue(RootUsers, "p\\old\\a\\b", "bytes", ValueTypeBinary, std::string("\x00\x01\xff", 3));
        // This makes c a key with no values of its own, so the copy must also carry keys that hold
        // nothing but a subkey.
        writeString("p\\old\\a\\b\\c\\d", "deep", "down here");
        createKey(RootUsers, "p\\old\\empty");
        writeString("p\\Sibling", "theirs", "s");
        openWindow();
        before = dumpTree(RootUsers, "p\\old");
        record = keyRecord("p\\old");
    }

    // Passes on renameKey's result: the tests expect 1 for a finished rename and 0 for one refused
    // or failed. record must be set, as it is dereferenced unchecked.
    int rename(const char* newName) { return renameKey(store, *record, newName); }

    RegistryStore store;
    std::vector<std::string> before;
    KeyRecord* record = nullptr;
};

TEST_F(KeyRenameTest, theWholeSubtreeMovesToTheNewName)
{
    // Two empty dumps would compare equal below and prove nothing.
    ASSERT_GT(before.size(), 8u);

    EXPECT_EQ(rename("new"), 1);

    EXPECT_FALSE(keyExists(RootUsers, "p\\old"));
    EXPECT_EQ(dumpTree(RootUsers, "p\\new"), before);
    EXPECT_EQ(storedSubKeys(RootUsers, "p"), (Names{"new", "Sibling"}));
}

TEST_F(KeyRenameTest, aRenameOntoATakenNameChangesNothing)
{
    const std::vector<std::string> sibling = dumpTree(RootUsers, "p\\Sibling");
    // Key names under this root compare without case, so all three spellings count as taken.
    for (const char* taken : {"Sibling", "SIBLING", "sibling"}) {
        EXPECT_EQ(rename(taken), 0) << taken;
        EXPECT_EQ(dumpTree(RootUsers, "p\\old"), before) << taken;
        EXPECT_EQ(dumpTree(RootUsers, "p\\Sibling"), sibling) << taken;
    }
}

TEST_F(KeyRenameTest, namesTheStoreCannotTakeChangeNothing)
{
    for (const std::string& bad : {std::string(), std::string("a\\b"), std::string(300, 'x')}) {
        EXPECT_EQ(rename(bad.c_str()), 0) << bad;
        EXPECT_EQ(dumpTree(RootUsers, "p\\old"), before) << bad;
        EXPECT_EQ(storedSubKeys(RootUsers, "p"), (Names{"old", "Sibling"})) << bad;
    }
}

TEST_F(KeyRenameTest, aRenameOfOnlyTheCaseEndsUnderTheNewSpelling)
{
    EXPECT_EQ(rename("OLD"), 1);

    // old and OLD are one key to the store, so the copy goes by way of a passing name; the exact
    // list shows that this name is gone too.
    EXPECT_EQ(storedSubKeys(RootUsers, "p"), (Names{"OLD", "Sibling"}));
    EXPECT_EQ(dumpTree(RootUsers, "p\\OLD"), before);
}

TEST_F(KeyRenameTest, rootsAndTheComputerAreNotRenamed)
{
    EXPECT_EQ(renameKey(store, *rootRecord(RootUsers), "HKEY_OTHERS"), 0);
    EXPECT_EQ(renameKey(store, *window->rootRecord, "Their Computer"), 0);
    EXPECT_TRUE(keyExists(RootUsers, "p\\old"));
}

TEST_F(KeyRenameTest, aProfileApplicationMovesWithExactlyItsKeys)
{
    writeValue(RootUserProfile, "Old App", "Width", ValueTypeString, std::string("640\0", 4));
    writeValue(RootUserProfile, "Old App", "Flags", ValueTypeBinary, std::string("\x01\x02", 2));
    writeValue(RootUserProfile, "Other", "x", ValueTypeString, std::string("y\0", 2));
    KeyRecord* application = keyRecord("Old App", RootUserProfile);
    const std::vector<std::string> keys = dumpTree(RootUserProfile, "Old App");
    const std::vector<std::string> other = dumpTree(RootUserProfile, "Other");

    // The refused rename runs first, while the record still stands for Old App, and so also shows
    // that a refusal leaves the record usable.
    EXPECT_EQ(renameKey(store, *application, "Other"), 0);
    EXPECT_EQ(renameKey(store, *application, "New App"), 1);

    EXPECT_FALSE(keyExists(RootUserProfile, "Old App"));
    EXPECT_EQ(dumpTree(RootUserProfile, "New App"), keys);
    EXPECT_EQ(dumpTree(RootUserProfile, "Other"), other);
}

TEST_F(KeyRenameTest, aCopyThatFailsAnywhereLeavesTheKeyAsItWas)
{
    // The subtree holds five values: a failure at each of them in turn.
    for (int good = 0; good < 5; ++good) {
        // good is the number of value writes that succeed before one fails: 0 fails at the first
        // value, 4 at the fifth.
        FailingStore failing(good);
        EXPECT_EQ(renameKey(failing, *record, "new"), 0) << good;
        EXPECT_EQ(dumpTree(RootUsers, "p\\old"), before) << good;
        // A half-made copy left behind would show up here as new.
        EXPECT_EQ(storedSubKeys(RootUsers, "p"), (Names{"old", "Sibling"})) << good;
    }
}

TEST_F(KeyRenameTest, aCaseOnlyRenameThatFailsHalfwayEndsUnderTheOldName)
{
    // The first pass copies the five values to a passing name; the second fails,
    // and a third brings them back.
    for (int good = 5; good < 10; ++good) {
        // With 5 the second pass fails at its first value, with 9 at its last. The pass that
        // brings the values back needs the store to take writes again after that one failure.
        FailingStore failing(good);
        EXPECT_EQ(renameKey(failing, *record, "OLD"), 0) << good;
        EXPECT_EQ(storedSubKeys(RootUsers, "p"), (Names{"old", "Sibling"})) << good;
        EXPECT_EQ(dumpTree(RootUsers, "p\\old"), before) << good;
    }
}
