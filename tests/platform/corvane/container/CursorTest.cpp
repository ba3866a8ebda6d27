// Cursors walk the records in pre-order and know when the container changed.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Starts over from the first record wherever the cursor stood, and leaves it invalid, since the
// loop ends only when the cursor has run off its walk.
Texts walk(ICnrCtl::ObjectCursor& cursor)
{
    Texts texts;
    for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext())
        texts.push_back(cursor.current()->iconText().text());
    return texts;
}

// a (a1 (a1x), a2), b: a1 is left collapsed.
struct CursorTest : testing::Test {
    // A parent must be in the container before its children, so a1 goes in before a1x. Adding b
    // before a1 shows that the walk follows the tree and not the order of insertion.
    CursorTest()
    {
        container.addObject(a);
        container.addObject(b);
        container.addObject(a1, a);
        container.addObject(a2, a);
        container.addObject(a1x, a1);
    }
    ICnrCtl container{1003, nullptr, nullptr};
    TestRecord* a = new TestRecord("a");
    TestRecord* b = new TestRecord("b");
    TestRecord* a1 = new TestRecord("a1");
    TestRecord* a2 = new TestRecord("a2");
    TestRecord* a1x = new TestRecord("a1x");
};

}

TEST_F(CursorTest, walksEveryRecordInPreOrderOpenOrNot)
{
    ICnrCtl::ObjectCursor all(container);
    EXPECT_EQ(walk(all), (Texts{"a", "a1", "a1x", "a2", "b"}));
    // A cursor given a record walks what lies below it, without the record itself. The third
    // argument limits it to direct children, and a null record then means the top level.
    ICnrCtl::ObjectCursor below(container, a);
    EXPECT_EQ(walk(below), (Texts{"a1", "a1x", "a2"}));
    ICnrCtl::ObjectCursor children(container, a, true);
    EXPECT_EQ(walk(children), (Texts{"a1", "a2"}));
    ICnrCtl::ObjectCursor topLevel(container, nullptr, true);
    EXPECT_EQ(walk(topLevel), (Texts{"a", "b"}));
    ICnrCtl::ObjectCursor none(container, a1x, true);
    EXPECT_FALSE(none.setToFirst());
    EXPECT_EQ(none.current(), nullptr);
}

TEST_F(CursorTest, becomesInvalidWhenARecordIsAddedOrRemovedAndOnlyThen)
{
    ICnrCtl::ObjectCursor cursor(container);
    ASSERT_TRUE(cursor.setCurrent(a1));

    // Sorting, selecting and expanding keep the set of records, so the cursor stays valid. Its
    // next record is a1x in either sort direction, because a child follows its parent directly.
    container.sortByIconText(false);
    container.setSelected(b);
    container.expand(a);
    EXPECT_TRUE(cursor.isValid());
    EXPECT_EQ(cursor.next(), a1x);

    container.addObject(new TestRecord("new"), b);
    EXPECT_FALSE(cursor.isValid());
    EXPECT_EQ(cursor.current(), nullptr);
    EXPECT_FALSE(cursor.setToNext());

    // Placing an invalid cursor on a record makes it usable again.
    ASSERT_TRUE(cursor.setCurrent(a2));
    container.removeObject(a2);
    EXPECT_FALSE(cursor.isValid());
    // removeObject takes the record out without deleting it, so the test does that itself.
    delete a2;
    // Asking is safe although the record it stood on is gone.
    EXPECT_FALSE(cursor.isValid());

    ASSERT_TRUE(cursor.setCurrent(a1x));
    container.deleteObject(a1);
    EXPECT_FALSE(cursor.isValid());
    EXPECT_TRUE(cursor.setToFirst());
    // Deleting a1 took a1x with it and a2 was removed before, so a has no children left. b comes
    // first because the reversed sort still holds.
    EXPECT_EQ(walk(cursor), (Texts{"b", "new", "a"}));
}

TEST_F(CursorTest, cannotBePlacedOutsideItsWalk)
{
    ICnrCtl::ObjectCursor children(container, a, true);
    EXPECT_FALSE(children.setCurrent(a1x));
    EXPECT_FALSE(children.setCurrent(b));
    EXPECT_TRUE(children.setCurrent(a2));
    // a2 is the last direct child of a, so there is nowhere to go, although b follows in the whole
    // tree.
    EXPECT_FALSE(children.setToNext());

    TestRecord outside("outside");
    ICnrCtl::ObjectCursor all(container);
    EXPECT_FALSE(all.setCurrent(&outside));
    EXPECT_FALSE(all.setCurrent(nullptr));
}
