// Enumeration one level ahead of what the user opens: at once while a key's
// children have not been read below, in the background once they have; refresh
// picking up keys made and removed behind the program's back.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QTreeView>

namespace {

using KeyTreeExpansionTest = KeyTreeFixture;

TEST_F(KeyTreeExpansionTest, anOpenedKeysChildrenShowWhetherTheyCanBeOpened)
{
    // The fourth level d is there so that c has a sub-key in the registry which the tree has not
    // read yet.
    createKeys({"HKEY_USERS\\a\\b\\c\\d", "HKEY_USERS\\e"});
    openWindow();
    // Nothing has let the background scans deliver: the opening reads at once.
    expandByUser("My Computer\\HKEY_USERS");
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS"), (QStringList{"a", "e"}));
    // a gets its button because its child b was read together with a itself, one level further
    // than what is on screen.
    EXPECT_TRUE(hasExpansionButton("My Computer\\HKEY_USERS\\a"));
    EXPECT_FALSE(hasExpansionButton("My Computer\\HKEY_USERS\\e"));

    expandByUser("My Computer\\HKEY_USERS\\a");
    EXPECT_TRUE(hasExpansionButton("My Computer\\HKEY_USERS\\a\\b"));
    // c does hold d, but opening a reads down to c and not below it. The button for c comes with a
    // later read, as the next test shows.
    EXPECT_FALSE(hasExpansionButton("My Computer\\HKEY_USERS\\a\\b\\c"));
}

TEST_F(KeyTreeExpansionTest, openingAKeyAgainReadsTheNextLevelInTheBackground)
{
    createKeys({"HKEY_USERS\\a\\b\\c\\d"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    expandByUser("My Computer\\HKEY_USERS\\a");
    // This must hold before the second opening; otherwise the wait below would succeed without any
    // new read.
    ASSERT_FALSE(hasExpansionButton("My Computer\\HKEY_USERS\\a\\b\\c"));

    view()->setCurrentIndex(row("My Computer\\HKEY_USERS\\a"));
    // Left closes the branch and Right opens it again. By now the children of b are known, so this
    // opening has to look one level further, below c.
    QTest::keyClick(view(), Qt::Key_Left);
    QTest::keyClick(view(), Qt::Key_Right);
    // The result of a background read reaches the tree through the event loop, so the test has to
    // process events here instead of checking at once.
    EXPECT_TRUE(eventually([this] { return hasExpansionButton("My Computer\\HKEY_USERS\\a\\b\\c"); }));
    expandByUser("My Computer\\HKEY_USERS\\a\\b");
    // c itself stays collapsed; shownBelow reads the model, which already holds d.
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS\\a\\b\\c"), QStringList{"d"});
}

TEST_F(KeyTreeExpansionTest, theSortAfterAnOpeningIsByteOrder)
{
    // The names are chosen so that byte order differs from a dictionary's. Their first bytes are A
    // 0x41, G 0x47, underscore 0x5F, b 0x62 and 0xC3 for the accented letter, which gives the
    // order expected below.
    createKeys({"HKEY_USERS\\k\\beta", "HKEY_USERS\\k\\Alpha", "HKEY_USERS\\k\\Gamma", "HKEY_USERS\\k\\_x",
                "HKEY_USERS\\k\\\xc3\xa9t\xc3\xa9"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    expandByUser("My Computer\\HKEY_USERS\\k");
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS\\k"),
              (QStringList{"Alpha", "Gamma", "_x", "beta", QString::fromUtf8("\xc3\xa9t\xc3\xa9")}));
}

TEST_F(KeyTreeExpansionTest, refreshShowsKeysMadeAndRemovedBehindTheProgramsBack)
{
    createKeys({"HKEY_USERS\\x\\x1", "HKEY_USERS\\y\\y1\\y2"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    // Opening y loads y1 and y2, so the later removal concerns a record with loaded records
    // beneath it and not a single row.
    expandByUser("My Computer\\HKEY_USERS\\y");
    ASSERT_EQ(shownBelow("My Computer\\HKEY_USERS"), (QStringList{"x", "y"}));

    // Both changes go through the test's own store, so the tree knows nothing of them until the
    // refresh is chosen.
    createKeys({"HKEY_USERS\\new", "HKEY_USERS\\x\\x0"});
    deleteKey("HKEY_USERS", "y");
    chooseMenuItem(*window, 2064);

    // New keys come first among their siblings; the removed key goes with its
    // loaded sub-keys.
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS"), (QStringList{"new", "x"}));
    // x is collapsed, yet x0 appears: its parent HKEY_USERS is expanded, and a refresh reads the
    // children of each key shown there.
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS\\x"), (QStringList{"x0", "x1"}));
    EXPECT_FALSE(row("My Computer\\HKEY_USERS\\y").isValid());
    EXPECT_TRUE(view()->isExpanded(row("My Computer\\HKEY_USERS")));
}

TEST_F(KeyTreeExpansionTest, refreshLeavesCollapsedBranchesAsTheyAre)
{
    createKeys({"HKEY_USERS\\x\\x1"});
    openWindow();
    ASSERT_FALSE(view()->isExpanded(row("My Computer\\HKEY_USERS")));
    // The first scans must be finished and delivered before x2 is written. A scan still running
    // could pick up x2 by itself, and the test would then say nothing about refresh.
    ASSERT_TRUE(eventually([this] { return !window->keyTree.isScanning(); }));
    processQueuedEvents();
    createKeys({"HKEY_USERS\\x\\x2\\deep"});
    chooseMenuItem(*window, 2064);
    // Only the children of expanded records are read again: HKEY_USERS's own.
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS\\x"), QStringList{"x1"});
}

TEST_F(KeyTreeExpansionTest, makingADeepRecordVisibleOpensTheBranchesAboveIt)
{
    createKeys({"HKEY_USERS\\a\\b\\c\\d"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    expandByUser("My Computer\\HKEY_USERS\\a");
    // The record is fetched while its row can be found by path; makeVisible takes the record, not
    // the path.
    KeyRecord* c = recordAt("My Computer\\HKEY_USERS\\a\\b\\c");
    ASSERT_NE(c, nullptr);
    // Both opened branches are closed again, and b was never opened, so three levels below My
    // Computer have to be expanded to bring c into sight.
    view()->collapse(row("My Computer\\HKEY_USERS\\a"));
    view()->collapse(row("My Computer\\HKEY_USERS"));

    window->keyTree.makeVisible(c);
    EXPECT_TRUE(view()->isExpanded(row("My Computer\\HKEY_USERS")));
    EXPECT_TRUE(view()->isExpanded(row("My Computer\\HKEY_USERS\\a")));
    EXPECT_TRUE(view()->isExpanded(row("My Computer\\HKEY_USERS\\a\\b")));
    // Only the branches above the record open; the record's own branch stays closed.
    EXPECT_FALSE(view()->isExpanded(row("My Computer\\HKEY_USERS\\a\\b\\c")));
    // QTreeView gives an empty rectangle for a row inside a collapsed branch, so a valid one shows
    // that c is really laid out.
    EXPECT_TRUE(view()->visualRect(row("My Computer\\HKEY_USERS\\a\\b\\c")).isValid());
}

} // namespace
