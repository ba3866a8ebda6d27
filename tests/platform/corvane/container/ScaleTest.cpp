// A hundred thousand records under one parent: added, shown, sorted and walked.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include "platform/corvane/container/ICnrAllocator.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Loads one parent with a hundred thousand children from a single block, then expands, sorts,
// reads the rows, walks the children with a cursor and scrolls to the last one. The numbered names
// make the sorted order known in advance, so checking both ends and the count is enough.
std::string nameOf(int i)
{
    char name[16];
    // Six padded digits make byte order equal to number order; unpadded, key10 would sort before
    // key9.
    std::snprintf(name, sizeof name, "key%06d", i);
    return name;
}

}

TEST(ScaleTest, aHundredThousandChildrenAreShownSortedAndReachable)
{
    constexpr int count = 100000;
    auto container = shownContainer();
    auto* parent = new TestRecord("parent");
    container->addObject(parent);
    ICnrAllocator block(count);
    // Made in descending order, so that the sort has all the work to do.
    for (int i = count - 1; i >= 0; --i)
        new (block) TestRecord(nameOf(i));
    container->addObjectsAfter(block, nullptr, parent);
    container->expand(parent);
    container->sortByIconText();
    container->refresh(true);

    const std::vector<std::string> rows = shownRows(*container);
    // One row more than the children, for the parent in rows[0].
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(count + 1));
    EXPECT_EQ(rows[1], "  key000000");
    EXPECT_EQ(rows.back(), "  key099999");

    ICnrCtl::ObjectCursor children(*container, parent, true);
    children.setToFirst();
    ICnrObj* last = nullptr;
    int walked = 0;
    for (; children.isValid(); children.setToNext(), ++walked)
        last = children.current();
    EXPECT_EQ(walked, count);

    // The cursor followed the sorted order, so the record it ended on must be key099999.
    container->setSelected(last);
    container->makeVisible(last);
    QTreeView* view = viewOf(*container);
    const QPoint place = placeOf(*container, "key099999");
    EXPECT_TRUE(view->viewport()->rect().contains(place)) << "the last record is scrolled into view";
    EXPECT_EQ(view->indexAt(place).data().toString(), "key099999");
}
