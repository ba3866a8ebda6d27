// Deleting a value or a key asks first; only Yes deletes.

#include "tests/ui/values/ValueListFixture.h"

#include "store/ValueType.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/tree/KeyDeletion.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueRecord.h"

using Names = std::vector<std::string>;

// Runs each deletion under a ModalAnswerer, which presses the named button and counts the
// questions, and then checks both the store and what the window shows. A count of zero proves that
// nothing was asked.
class DeletionTest : public ValueListFixture {
protected:
    // Sets both the selection and the cursor, as a user's click on the row would.
    void cursorTo(const std::string& name)
    {
        list->setSelected(row(name));
        list->setCursor(row(name));
    }
};

TEST_F(DeletionTest, aValueGoesOnlyWhenTheUserAnswersYes)
{
    writeString("k", "keep", "k");
    writeString("k", "drop", "d");
    openWindow();
    showValues(keyRecord("k"));
    cursorTo("drop");

    {
        // Lives in its own block so that it is gone before the one that answers Yes is made; two
        // at once could compete for the same question.
        ModalAnswerer no("No");
        list->deleteSelected();
        // ASSERT, because at(0) below throws when no question was recorded.
        ASSERT_EQ(no.answered(), 1);
        EXPECT_EQ(no.titles().at(0), "Confirm Value Delete");
        EXPECT_EQ(no.texts().at(0), "Are you sure you want to delete this value?");
    }
    EXPECT_EQ(storedNames(RootUsers, "k").size(), 2u);
    EXPECT_NE(row("drop"), nullptr);

    {
        ModalAnswerer yes("Yes");
        list->deleteSelected();
        EXPECT_EQ(yes.answered(), 1);
    }
    EXPECT_EQ(storedNames(RootUsers, "k"), (Names{"keep"}));
    // The list has a "(Default)" row although the key stores no unnamed value, so the shown names
    // differ from the stored ones.
    EXPECT_EQ(shownNames(), (Names{"(Default)", "keep"}));
}

TEST_F(DeletionTest, theDefaultRowAndValuesOfAGoneKeyAskNothing)
{
    writeString("k", nullptr, "unnamed");
    // An ordinary value whose name equals the text of the default row. Looking a row up by text
    // could find either, so the loop below goes by isDefault.
    writeString("k", "(Default)", "named so");
    openWindow();
    showValues(keyRecord("k"));
    ValueRecord* unnamed = nullptr;
    ICnrCtl::ObjectCursor cursor(*list);
    for (ICnrObj* object = cursor.first(); object; object = cursor.next())
        if (static_cast<ValueRecord*>(object)->isDefault())
            unnamed = static_cast<ValueRecord*>(object);
    ASSERT_NE(unnamed, nullptr);
    list->setCursor(unnamed);

    // Answers Yes, so a question asked by mistake would be counted and would also delete the
    // value. It covers both attempts in this test.
    ModalAnswerer yes("Yes");
    list->deleteSelected();
    EXPECT_EQ(yes.answered(), 0);
    EXPECT_EQ(storedNames(RootUsers, "k").size(), 2u);

    showValues(keyRecord("no such key"));
    // A row for a value whose key is not in the store, as when the key vanished while its values
    // were shown.
    auto* orphan = new ValueRecord(keyRecord("no such key"), "v", ValueTypeString, nullptr, 0, false);
    list->addObject(orphan);
    list->setCursor(orphan);
    list->deleteSelected();
    EXPECT_EQ(yes.answered(), 0);
}

TEST_F(DeletionTest, aKeyGoesWithItsSubtreeOnlyWhenTheUserAnswersYes)
{
    writeString("p\\gone\\child\\grandchild", "v", "x");
    writeString("p\\stays", "v", "y");
    openWindow();
    KeyRecord* grandchild = keyRecord("p\\gone\\child\\grandchild");
    // Two steps up from "grandchild": first "child", then "gone".
    KeyRecord* gone = grandchild->parentRecord()->parentRecord();
    window->keyTree.setCursor(gone);

    {
        ModalAnswerer no("No");
        deleteSelectedKey(window->keyTree);
        ASSERT_EQ(no.answered(), 1);
        EXPECT_EQ(no.titles().at(0), "Confirm Key Delete");
        EXPECT_EQ(no.texts().at(0), "Are you sure you want to delete this key?");
    }
    // The deepest key is checked, since a deletion that began before the answer could have emptied
    // the subtree while "gone" itself remained.
    EXPECT_TRUE(keyExists(RootUsers, "p\\gone\\child\\grandchild"));

    {
        ModalAnswerer yes("Yes");
        deleteSelectedKey(window->keyTree);
        EXPECT_EQ(yes.answered(), 1);
    }
    // The sibling survives, so only the chosen subtree went. The tree is compared as well below,
    // as it must drop the record too.
    EXPECT_EQ(storedSubKeys(RootUsers, "p"), (Names{"stays"}));
    std::vector<std::string> shown;
    for (KeyRecord* child : window->keyTree.childrenOf(keyRecord("p")))
        shown.push_back(child->keyName().text());
    EXPECT_EQ(shown, (Names{"stays"}));
}

TEST_F(DeletionTest, rootsAreNotDeletedAndAskNothing)
{
    writeString("k", "v", "x");
    openWindow();
    window->keyTree.setCursor(rootRecord(RootUsers));

    ModalAnswerer yes("Yes");
    deleteSelectedKey(window->keyTree);
    EXPECT_EQ(yes.answered(), 0);
    // "k" lies directly under the root, so it would be lost if the root's contents were deleted
    // without asking.
    EXPECT_TRUE(keyExists(RootUsers, "k"));
}
