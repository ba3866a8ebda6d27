// Deleting a key with its loaded sub-keys: the deepest keys first, and a record
// goes only when the store deleted its key.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

namespace {

class KeyTreeDeleteTest : public KeyTreeFixture {
protected:
    void SetUp() override
    {
        KeyTreeFixture::SetUp();
        createKeys({"HKEY_USERS\\k\\c1\\deep", "HKEY_USERS\\k\\c2", "HKEY_USERS\\other"});
        openWindow();
        expandByUser("My Computer\\HKEY_USERS");
        expandByUser("My Computer\\HKEY_USERS\\k");
    }

    // The open key of a record, through the tree's own store.
    KeyHandle openedKey(KeyRecord* record)
    {
        IString path;
        KeyHandle key;
        EXPECT_TRUE(window->keyTree.openSubKey(record->rootKey(), record->subKeyPath(path), 0, key));
        return key;
    }
};

TEST_F(KeyTreeDeleteTest, removesTheKeyWithItsLoadedSubKeys)
{
    KeyRecord* users = recordAt("My Computer\\HKEY_USERS");
    KeyHandle parent = openedKey(users);
    EXPECT_EQ(window->keyTree.deleteKeySubtree(parent, users, recordAt("My Computer\\HKEY_USERS\\k")), 1);
    window->keyTree.closeKey(parent, 0);

    EXPECT_FALSE(keyExists("HKEY_USERS\\k"));
    EXPECT_TRUE(keyExists("HKEY_USERS\\other"));
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS"), QStringList{"other"});
}

TEST_F(KeyTreeDeleteTest, aKeyTheStoreKeepsKeepsItsRecord)
{
    // A root cannot be deleted; its sub-keys can.
    KeyRecord* users = recordAt("My Computer\\HKEY_USERS");
    KeyHandle root = openedKey(users);
    EXPECT_EQ(window->keyTree.deleteKeySubtree(root, window->rootRecord, users), 0);
    window->keyTree.closeKey(root, 0);

    EXPECT_FALSE(keyExists("HKEY_USERS\\k"));
    EXPECT_FALSE(keyExists("HKEY_USERS\\other"));
    ASSERT_TRUE(row("My Computer\\HKEY_USERS").isValid());
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS"), QStringList{});
}

} // namespace
