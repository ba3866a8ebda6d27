// Find Next after Find Next: the walk resumes right after the last hit, a search
// that finds nothing says so and starts afresh the next time, and a search that
// runs for many slices keeps the window's event loop going.

#include "tests/ui/window/FindFixture.h"

#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/SearchProgressWindow.h"

#include <QTimer>

#include <cstdio>

namespace {

const std::string machine = "My Computer\\HKEY_LOCAL_MACHINE";
const std::string tovrin = machine + "\\Software\\Tovrin";
const std::string finishedText = "Finished searching through the registry";

std::vector<SampleValue> twoHitKey()
{
    return {
        {"Software\\Tovrin", "Path", ValueTypeString, stringData("C:\\Apps\\Tovrin")},
        {"Software\\Tovrin", "Size", ValueTypeDword, dwordData(7)},
        {"Software\\Tovrin", "Second", ValueTypeString, stringData("more apps")},
        {"Software\\Zeta", "Apps", ValueTypeString, stringData("none")},
    };
}

using FindResumeTest = FindFixture;

TEST_F(FindResumeTest, valueHitResumesWithTheNextValueOfItsKey)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    setSearch({false, false, true, false}, "apps");

    std::vector<std::string> hits;
    for (int step = 0; step < 2; ++step) {
        ASSERT_FALSE(findNext());
        hits.push_back(selectedKeyPath() + "|" + selectedValueName());
    }

    EXPECT_EQ(hits, (std::vector<std::string>{tovrin + "|Path", tovrin + "|Second"}));
    // Both views draw again after a hit, the list's suspended for a data hit too.
    EXPECT_TRUE(window->keyTree.isUpdateEnabled());
    EXPECT_TRUE(window->valueList.isUpdateEnabled());
    // The hit's key lists its values in byte order of their names.
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"(Default)", "Path", "Second", "Size"}));
}

TEST_F(FindResumeTest, keyHitResumesWithThatKeysValuesThenTheKeysAfterIt)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    setSearch({true, true, true, false}, "apps");

    std::vector<std::string> hits;
    for (int step = 0; step < 3 && !findNext(); ++step)
        hits.push_back(selectedKeyPath() + "|" + selectedValueName());

    EXPECT_EQ(hits,
              (std::vector<std::string>{tovrin + "|Path", tovrin + "|Second", machine + "\\Software\\Zeta|Apps"}));
}

TEST_F(FindResumeTest, keyNameHitThenNextKeyName)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    setSearch({true, false, false, false}, "e");

    std::vector<std::string> hits;
    for (int step = 0; step < 10 && !findNext(); ++step)
        hits.push_back(selectedKeyPath());

    // Pre-order through the roots, the profiles' last; Tovrin holds no "e".
    EXPECT_EQ(hits,
              (std::vector<std::string>{"My Computer\\HKEY_CLASSES_ROOT", "My Computer\\HKEY_CURRENT_USER", machine,
                                        machine + "\\Software", machine + "\\Software\\Zeta", "My Computer\\HKEY_USERS",
                                        "My Computer\\HINI_SYSTEM_PROFILE", "My Computer\\HINI_USER_PROFILE"}));
}

TEST_F(FindResumeTest, exhaustedSearchSaysSoAndStartsAfreshFromTheCurrentKey)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    setSearch({false, false, true, false}, "apps");
    ASSERT_FALSE(findNext());
    ASSERT_FALSE(findNext());

    ASSERT_TRUE(findNext());
    EXPECT_EQ(lastBoxTitles, std::vector<std::string>{"Find"});
    EXPECT_EQ(lastBoxTexts, std::vector<std::string>{finishedText});
    // The views draw again and the list shows the key that stays selected.
    EXPECT_TRUE(window->keyTree.isUpdateEnabled());
    EXPECT_TRUE(window->valueList.isUpdateEnabled());
    EXPECT_EQ(selectedKeyPath(), tovrin);
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"(Default)", "Path", "Second", "Size"}));

    ASSERT_FALSE(findNext());
    EXPECT_EQ(selectedKeyPath() + "|" + selectedValueName(), tovrin + "|Path");
}

TEST_F(FindResumeTest, longSearchRunsInSlicesBetweenTheWindowsEvents)
{
    openWindowOver(haystack());
    selectKey("My Computer");
    setSearch({true, true, true, false}, "needle");
    // Ticks of a timer of the first thread that came while the walk stood paused.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticks += window->findSlice.paused() ? 1 : 0; });
    ticker.start(1);

    ASSERT_FALSE(findNext());

    EXPECT_EQ(selectedKeyPath() + "|" + selectedValueName(), machine + "\\Many\\Key 9999|Needle");
    EXPECT_GE(ticks, 2);
}

TEST_F(FindResumeTest, progressWindowClosedMidwayEndsTheSearchAsCancelDoes)
{
    openWindowOver(haystack());
    selectKey("My Computer");
    setSearch({true, true, true, false}, "needle");
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (window->findProgressWindow && window->findSlice.paused()) {
            closer.stop();
            window->findProgressWindow->close();
        }
    });
    closer.start(1);

    ASSERT_TRUE(findNext());
    for (int i = 0; i < 20; ++i)
        processQueuedEvents();

    EXPECT_EQ(lastBoxTexts, std::vector<std::string>{finishedText});
    EXPECT_EQ(selectedKeyPath(), "My Computer");
    EXPECT_FALSE(window->findSlice.paused());
    EXPECT_EQ(window->findState.currentKey, nullptr);
}

// A branch for the walk to spend its first slices in, and after it keys with a
// sub-key each.
std::vector<SampleValue> deepHaystack()
{
    std::vector<SampleValue> values;
    char path[48];
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(path, sizeof path, "Before\\Key %04d", i);
        values.push_back({path, "Data", ValueTypeString, stringData("nothing to see")});
    }
    for (int i = 0; i < 300; ++i) {
        std::snprintf(path, sizeof path, "Many\\Key %04d\\Sub", i);
        values.push_back({path, "Data", ValueTypeString, stringData("nothing to see")});
    }
    values.push_back({"Many\\Key 9999\\Sub", "Needle", ValueTypeString, stringData("needle")});
    return values;
}

TEST_F(FindResumeTest, keysAddedAheadOfThePausedWalkAreWalkedOnce)
{
    openWindowOver(deepHaystack());
    selectKey("My Computer");
    setSearch({true, true, true, false}, "needle");
    KeyTree& tree = window->keyTree;
    KeyRecord* many = tree.findRecordByPath(machine + "\\Many");
    ASSERT_NE(many, nullptr);
    // While the walk stands paused in the first branch, the sub-keys of the second
    // come in, as the names of a background scan do.
    bool added = false;
    QTimer adder;
    QObject::connect(&adder, &QTimer::timeout, [&] {
        const std::vector<KeyRecord*> keys = tree.childrenOf(many);
        if (!window->findSlice.paused() || keys.empty() || !tree.childrenOf(keys.front()).empty())
            return;
        adder.stop();
        tree.scanGrandchildren(many);
        added = !tree.childrenOf(keys.front()).empty();
    });
    adder.start(1);

    ASSERT_FALSE(findNext());

    EXPECT_TRUE(added);
    EXPECT_EQ(selectedKeyPath() + "|" + selectedValueName(), machine + "\\Many\\Key 9999\\Sub|Needle");
    std::vector<std::string> shortOfOneSub;
    for (KeyRecord* key : tree.childrenOf(many)) {
        const std::vector<KeyRecord*> subs = tree.childrenOf(key);
        if (subs.size() != 1 || subs.front()->keyName().text() != "Sub")
            shortOfOneSub.push_back(key->keyName().text());
    }
    EXPECT_EQ(tree.childrenOf(many).size(), 301u);
    EXPECT_EQ(shortOfOneSub, std::vector<std::string>{});
}

} // namespace
