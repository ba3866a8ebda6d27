// Background scans while the user opens, closes, refreshes and rebuilds the tree,
// and keys vanish and appear behind the program's back: nothing crashes, and once
// the scans are done the tree shows what the store holds. Run under
// ThreadSanitizer in CI.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "ui/window/MainWindow.h"

#include <QTreeView>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int keyCount = 120;

std::string keyName(int i)
{
    std::string name = std::to_string(i);
    return "k" + std::string(3 - name.size(), '0') + name;
}

class KeyTreeScanTest : public KeyTreeFixture {
protected:
    void SetUp() override
    {
        KeyTreeFixture::SetUp();
        std::vector<std::string> paths;
        for (int i = 0; i < keyCount; ++i)
            for (const char* child : {"c0", "c1", "c2"})
                for (const char* grandchild : {"g0", "g1"})
                    paths.push_back("HKEY_USERS\\" + keyName(i) + "\\" + child + "\\" + grandchild);
        createKeys(paths);
    }

    void toggle(const QString& displayPath)
    {
        const QModelIndex index = row(displayPath);
        if (!index.isValid())
            return;
        view()->setCurrentIndex(index);
        QTest::keyClick(view(), view()->isExpanded(index) ? Qt::Key_Left : Qt::Key_Right);
    }

    void refresh() { chooseMenuItem(*window, 2064); }

    // Handles some of what waits, not necessarily all.
    void letSomeEventsThrough() { QCoreApplication::processEvents(); }
};

TEST_F(KeyTreeScanTest, scansAgainstRefreshesRebuildsAndOutsideChangesEndInTheStoresTree)
{
    openWindow();
    std::set<std::string> removed, added;
    for (int round = 0; round < 12; ++round) {
        const QString users = "My Computer\\HKEY_USERS";
        toggle(users);
        toggle(users);
        toggle(users);
        letSomeEventsThrough();
        for (int i = round; i < keyCount; i += 17)
            toggle(users + "\\" + QString::fromStdString(keyName(i)));

        const std::string gone = keyName(round * 7 % keyCount);
        if (!removed.count(gone) && keyExists(("HKEY_USERS\\" + gone).c_str())) {
            deleteKey("HKEY_USERS", gone.c_str());
            removed.insert(gone);
        }
        const std::string made = "new" + std::to_string(round);
        createKeys({("HKEY_USERS\\" + made + "\\child").c_str()});
        added.insert(made);

        refresh();
        letSomeEventsThrough();
        if (round % 3 == 0)
            window->rebuildTree(true);
        if (round % 4 == 1) {
            toggle("My Computer");
            refresh();
        }
        letSomeEventsThrough();
    }

    ASSERT_TRUE(eventually([this] { return !window->keyTree.isScanning(); }));
    processQueuedEvents();
    if (!view()->isExpanded(row("My Computer")))
        toggle("My Computer");
    if (!view()->isExpanded(row("My Computer\\HKEY_USERS")))
        toggle("My Computer\\HKEY_USERS");
    ASSERT_TRUE(eventually([this] { return !window->keyTree.isScanning(); }));
    processQueuedEvents();

    std::set<std::string> expected(added);
    for (int i = 0; i < keyCount; ++i)
        if (!removed.count(keyName(i)))
            expected.insert(keyName(i));
    std::set<std::string> shown;
    for (const QString& text : shownBelow("My Computer\\HKEY_USERS"))
        shown.insert(text.toStdString());
    EXPECT_EQ(shown, expected);

    // One level ahead of what is open: every shown key knows its children.
    for (const std::string& name : shown) {
        const QString path = "My Computer\\HKEY_USERS\\" + QString::fromStdString(name);
        QStringList children = shownBelow(path);
        children.sort();
        EXPECT_EQ(children, name.rfind("new", 0) == 0 ? QStringList{"child"} : (QStringList{"c0", "c1", "c2"})) << name;
    }
}

TEST_F(KeyTreeScanTest, closingTheWindowWhileScansRunStopsThem)
{
    openWindow();
    for (int round = 0; round < 5; ++round) {
        toggle("My Computer\\HKEY_USERS");
        toggle("My Computer\\HKEY_USERS");
    }
    window.reset();
    // A scan that outlived the tree would post to a window that is gone.
    processQueuedEvents();
}

} // namespace
