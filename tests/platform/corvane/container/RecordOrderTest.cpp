// Where added records appear, how sorting orders them, and who deletes them.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include "platform/corvane/container/ICnrAllocator.h"

#include <gtest/gtest.h>

using Rows = std::vector<std::string>;

// Builds small record trees through the container's calls and compares them with the rows the view
// shows, where two leading spaces stand for one level of depth. Branches are expanded before their
// children are looked for in the rows. The ownership tests give records a shared counter that goes
// up as they are destroyed; where a container is used, the counter is declared first, so it still
// exists when the container deletes its remaining records.
TEST(RecordOrderTest, recordsAppearAtTheFrontAfterASiblingOrUnderTheirParent)
{
    auto container = shownContainer();
    auto* b = new TestRecord("b");
    container->addObject(b);
    // A null sibling means the front. The top level grows from b to a b, a b c, a b c d and then a
    // b b2 c d, since c and b2 both go right after b.
    container->addObjectAfter(new TestRecord("a"), nullptr);
    container->addObjectAfter(new TestRecord("c"), b);
    container->addObject(new TestRecord("d"));
    container->addObjectAfter(new TestRecord("b2"), b);
    container->addObject(new TestRecord("y"), b);
    container->addObjectAfter(new TestRecord("x"), nullptr, b);
    container->expand(b);

    EXPECT_EQ(shownRows(*container), (Rows{"a", "b", "  x", "  y", "b2", "c", "d"}));
    // Counts children too: five at the top level and two under b.
    EXPECT_EQ(container->objectCount(), 7u);
    EXPECT_EQ(b->parentObject(), nullptr);
}

TEST(RecordOrderTest, aBlockGoesInOneStepInTheOrderItsRecordsWereMade)
{
    auto container = shownContainer();
    auto* parent = new TestRecord("parent");
    container->addObject(parent);
    auto* old = new TestRecord("old");
    container->addObject(old, parent);

    // Room for three records; the placement new below makes them in the block, and their order of
    // making becomes their order under the parent.
    ICnrAllocator front(3);
    for (const char* name : {"f1", "f2", "f3"})
        new (front) TestRecord(name);
    EXPECT_EQ(front.count(), 3u);
    container->addObjectsAfter(front, nullptr, parent);
    // Adding empties the block, so it no longer has these records to delete.
    EXPECT_EQ(front.count(), 0u);

    ICnrAllocator after(2);
    new (after) TestRecord("g1");
    new (after) TestRecord("g2");
    container->addObjectsAfter(after, old, parent);

    ICnrAllocator last(1);
    new (last) TestRecord("top");
    container->addObjects(last);
    container->expand(parent);

    EXPECT_EQ(shownRows(*container), (Rows{"parent", "  f1", "  f2", "  f3", "  old", "  g1", "  g2", "top"}));
    EXPECT_EQ(old->parentObject(), parent);
}

TEST(RecordOrderTest, recordsOfABlockThatWereNeverAddedAreDeletedWithIt)
{
    int deletions = 0;
    {
        // Has room for five, but two records are made. Closing the inner scope destroys the block,
        // which deletes just those two.
        ICnrAllocator block(5);
        new (block) TestRecord("a", &deletions);
        new (block) TestRecord("b", &deletions);
    }
    EXPECT_EQ(deletions, 2);
}

namespace {

// Longest text first; equal lengths by text.
struct ByLengthDown : ICnrCtl::CompareFn {
    int compare(ICnrObj* first, ICnrObj* second) override
    {
        const auto a = first->iconText().length(), b = second->iconText().length();
        // A longer text returns -1 and so goes first: def (3) comes before ab (2), and that before
        // c (1).
        if (a != b)
            return a > b ? -1 : 1;
        return first->iconText() == second->iconText() ? 0 : first->iconText() < second->iconText() ? -1 : 1;
    }
};

}

TEST(RecordOrderTest, sortPutsTheChildrenOfEveryParentInCompareOrderAndKeepsWhatTheUserHad)
{
    auto container = shownContainer();
    auto* one = new TestRecord("ab");
    container->addObject(new TestRecord("c"));
    container->addObject(one);
    container->addObject(new TestRecord("def"));
    for (const char* name : {"x", "xyz", "xy"})
        container->addObject(new TestRecord(name), one);
    container->expand(one);
    auto* picked = new TestRecord("wxyz");
    container->addObject(picked, one);
    container->setSelected(picked);

    ByLengthDown order;
    container->sort(order);

    // Siblings are sorted among themselves: wxyz is the longest text of all, yet it stays under
    // ab.
    EXPECT_EQ(shownRows(*container), (Rows{"def", "ab", "  wxyz", "  xyz", "  xy", "  x", "c"}));
    EXPECT_TRUE(one->isExpanded());
    EXPECT_EQ(container->selectedObject(), picked);
    EXPECT_EQ(container->cursoredObject(), picked);
}

TEST(RecordOrderTest, orderByTextIsByteOrderInTheCLocaleAndCanRunDescending)
{
    auto container = shownContainer();
    for (const char* name : {"b", "a", "B", "_", "aa"})
        container->addObject(new TestRecord(name));
    container->sortByIconText();
    // Byte values decide: B is 66, _ is 95, a is 97 and b is 98, and a precedes aa as its prefix.
    // A dictionary order would put a before B.
    EXPECT_EQ(shownRows(*container), (Rows{"B", "_", "a", "aa", "b"}));
    container->sortByIconText(false);
    EXPECT_EQ(shownRows(*container), (Rows{"b", "aa", "a", "_", "B"}));
}

TEST(RecordOrderTest, aRemovedRecordKeepsItsChildrenAndBelongsToTheCallerUntilAddedAgain)
{
    int deletions = 0;
    auto container = shownContainer();
    auto* moved = new TestRecord("moved", &deletions);
    auto* target = new TestRecord("target", &deletions);
    container->addObject(moved);
    container->addObject(target);
    container->addObject(new TestRecord("child", &deletions), moved);

    // Takes out the whole branch without deleting it; child stays attached to moved and comes back
    // with it below.
    container->removeObject(moved);
    EXPECT_EQ(moved->container(), nullptr);
    EXPECT_EQ(shownRows(*container), (Rows{"target"}));
    EXPECT_EQ(deletions, 0);

    container->addObject(moved, target);
    container->expand(target);
    container->expand(moved);
    EXPECT_EQ(shownRows(*container), (Rows{"target", "  moved", "    child"}));
}

TEST(RecordOrderTest, deletingARecordDeletesItsDescendantsAndTheContainerDeletesTheRest)
{
    int deletions = 0;
    auto container = shownContainer();
    auto* doomed = new TestRecord("doomed", &deletions);
    container->addObject(doomed);
    auto* child = new TestRecord("child", &deletions);
    container->addObject(child, doomed);
    container->addObject(new TestRecord("grandchild", &deletions), child);
    auto* kept = new TestRecord("kept", &deletions);
    container->addObject(kept);
    auto* byProgram = new TestRecord("deleted by the program", &deletions);
    container->addObject(byProgram);

    container->deleteObject(doomed);
    // The record, its child and its grandchild.
    EXPECT_EQ(deletions, 3);
    // A direct delete also takes the record out of the container; otherwise its row would remain
    // and the container would delete it a second time.
    delete byProgram;
    EXPECT_EQ(deletions, 4);
    EXPECT_EQ(shownRows(*container), (Rows{"kept"}));

    container.reset();
    EXPECT_EQ(deletions, 5);
}

TEST(RecordOrderTest, deleteAllObjectsEmptiesTheView)
{
    int deletions = 0;
    auto container = shownContainer();
    auto* a = new TestRecord("a", &deletions);
    container->addObject(a);
    container->addObject(new TestRecord("b", &deletions));
    container->addObject(new TestRecord("c", &deletions), a);
    container->deleteAllObjects();
    EXPECT_EQ(deletions, 3);
    EXPECT_TRUE(shownRows(*container).empty());
    EXPECT_EQ(container->objectCount(), 0u);
}

TEST(RecordOrderTest, textsFromDataAreShownAsTheyAre)
{
    auto container = shownContainer();
    auto* record = new TestRecord("<b>bold</b> & \xc3\xa9t\xc3\xa9");
    container->addObject(record);
    // Renames a record already in the view, with no refresh call. Tags and the entity must show
    // literally; read as rich text, they would vanish from the row.
    record->setIconText(IString("<i>renamed</i> &amp;"));
    EXPECT_EQ(shownRows(*container), (Rows{"<i>renamed</i> &amp;"}));
}
