// The tree as it opens and after a rebuild: "My Computer" with its six roots in
// table order, the profile files that were shown opened and read again, a file
// that is gone dropped.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "store/RegistryStore.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QTreeView>

namespace {

// Opens the real window and compares the rows of the tree with the registry keys and profile files
// on disk, after opening, after a rebuild and after a refresh. A test writes its keys and files
// first, because the tree shows what was read when it was built. It then changes them behind the
// window's back, so that new rows can only come from reading again. showProfile adds a profile
// file beside "My Computer", and rows are found by their display paths, which for a profile
// include the quotes around its path.
const QStringList shownRoots = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE",
                                "HKEY_USERS",        "HINI_SYSTEM_PROFILE", "HINI_USER_PROFILE"};

// Replaces the whole file, so a second call leaves nothing of the first text. The QFile closes on
// return, which flushes the text before the program reads it. A failed ASSERT leaves only this
// helper; the calling test goes on.
void writeProfile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

class KeyTreeRebuildTest : public KeyTreeFixture {
protected:
    // Shows the profile file at the top of the tree, as opening it from the File
    // menu does.
    void showProfile(const QString& path)
    {
        // The quotes are part of the record's text, so tests look the row up by the quoted path as
        // well.
        const IString text = "\"" + IString(path.toStdString()) + "\"";
        KeyHandle profile;
        ASSERT_TRUE(window->openProfile(text, profile));
        auto* record = new KeyRecord(text, nullptr, KeyRecord::makeRootKey(profile), KeyRecordProfile);
        window->keyTree.addObject(record);
        window->keyTree.syncChildKeys(record, true);
        // Only the handle opened here is given back. The record's root key still answers
        // afterwards, as aDeletedProfileRecordClosesItsFile checks, until the record itself is
        // deleted.
        window->closeKey(profile, 0);
    }

    // Sorted, so the expected lists don't depend on the order in which records were added. A quote
    // sorts before a letter, which puts the quoted profile paths ahead of "My Computer".
    QStringList topLevel() const
    {
        QStringList texts = shownBelow("");
        texts.sort();
        return texts;
    }
};

TEST_F(KeyTreeRebuildTest, opensWithMyComputerExpandedOverTheSixRootsInTableOrder)
{
    createKeys({"HKEY_USERS\\a", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor"});
    openWindow();
    EXPECT_EQ(shownBelow(""), QStringList{"My Computer"});
    EXPECT_TRUE(view()->isExpanded(row("My Computer")));
    // shownBelow is not sorted here, so this checks the order of the roots as well as their names.
    EXPECT_EQ(shownBelow("My Computer"), shownRoots);
    // The roots' sub-keys were read when the tree was built.
    EXPECT_TRUE(hasExpansionButton("My Computer\\HKEY_USERS"));
    EXPECT_TRUE(hasExpansionButton("My Computer\\HKEY_LOCAL_MACHINE"));
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS"), QStringList{"a"});
    // "a" was created without sub-keys, so there is nothing to expand.
    EXPECT_FALSE(hasExpansionButton("My Computer\\HKEY_USERS\\a"));

    EXPECT_EQ(recordAt("My Computer")->icon(), 11006u);
    EXPECT_EQ(recordAt("My Computer\\HKEY_USERS")->icon(), 11000u);
    // Neither "My Computer" nor a root can be renamed in place.
    EXPECT_TRUE(recordAt("My Computer")->isReadOnly());
    EXPECT_TRUE(recordAt("My Computer\\HKEY_USERS")->isReadOnly());
    EXPECT_FALSE(recordAt("My Computer\\HKEY_USERS\\a")->isReadOnly());
}

TEST_F(KeyTreeRebuildTest, reopensTheProfileFilesThatWereShownAndReadsThemAgain)
{
    const QString path = filePath("tools.ini");
    writeProfile(path, "[Colours]\nback=blue\n[Fonts]\nface=mono\n");
    openWindow();
    showProfile(path);
    const QString shown = "\"" + path + "\"";
    ASSERT_EQ(topLevel(), (QStringList{shown, "My Computer"}));
    EXPECT_EQ(recordAt(shown)->icon(), 11007u);
    EXPECT_EQ(shownBelow(shown), (QStringList{"Colours", "Fonts"}));

    // The file gains a section while its record is already in the tree; "Sizes" can show up below
    // only if the rebuild reads the file again.
    writeProfile(path, "[Colours]\nback=blue\n[Fonts]\nface=mono\n[Sizes]\nwide=1\n");
    window->rebuildTree(true);
    EXPECT_EQ(topLevel(), (QStringList{shown, "My Computer"}));
    EXPECT_EQ(shownBelow(shown), (QStringList{"Colours", "Fonts", "Sizes"}));
    EXPECT_TRUE(recordAt(shown)->isReadOnly());
    EXPECT_EQ(shownBelow("My Computer"), shownRoots);
}

TEST_F(KeyTreeRebuildTest, aDeletedProfileRecordClosesItsFile)
{
    const QString path = filePath("tools.ini");
    writeProfile(path, "[Colours]\nback=blue\n");
    openWindow();
    showProfile(path);
    KeyRecord* record = recordAt("\"" + path + "\"");
    ASSERT_NE(record, nullptr);
    // Copied out now, because the record can't be asked for its key once it has been deleted.
    const KeyHandle profile = record->rootKey();
    int applications = 0;
    // Stores remember the names they read: each question goes to a fresh one.
    ASSERT_TRUE(RegistryStore().queryKeyInfo(profile, &applications, nullptr, nullptr, nullptr, nullptr));

    window->keyTree.deleteObject(record);
    // The same question succeeded just before the deletion, so a failure here means that the
    // handle was closed with the record.
    EXPECT_FALSE(RegistryStore().queryKeyInfo(profile, &applications, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(KeyTreeRebuildTest, dropsAProfileFileThatNoLongerOpens)
{
    const QString kept = filePath("kept.ini");
    const QString gone = filePath("gone.ini");
    writeProfile(kept, "[Kept]\na=1\n");
    writeProfile(gone, "[Gone]\na=1\n");
    openWindow();
    showProfile(kept);
    showProfile(gone);
    // Two profiles and "My Computer": both files opened, so the missing row at the end is the work
    // of the rebuild.
    ASSERT_EQ(topLevel().size(), 3);

    // A folder in its place is no profile.
    ASSERT_TRUE(QFile::remove(gone));
    // The file had to be removed first, since mkdir fails while the name is taken.
    ASSERT_TRUE(QDir().mkdir(gone));
    window->rebuildTree(true);
    EXPECT_EQ(topLevel(), (QStringList{"\"" + kept + "\"", "My Computer"}));
}

TEST_F(KeyTreeRebuildTest, refreshWithMyComputerCollapsedRebuildsTheTree)
{
    createKeys({"HKEY_USERS\\a"});
    const QString path = filePath("p.ini");
    writeProfile(path, "[First]\na=1\n");
    openWindow();
    showProfile(path);
    view()->setCurrentIndex(row("My Computer"));
    // Left closes an expanded row, so the row must be both current and open when the key arrives.
    QTest::keyClick(view(), Qt::Key_Left);
    ASSERT_FALSE(view()->isExpanded(row("My Computer")));

    // The registry and the profile both change after they were read, so the refresh has to read
    // both again for "b" and "Second" to appear.
    createKeys({"HKEY_USERS\\b"});
    writeProfile(path, "[First]\na=1\n[Second]\nb=2\n");
    chooseMenuItem(*window, 2064);
    // The rebuilt tree keeps the user's choice: "My Computer" stays closed, yet the rows below it
    // are up to date.
    EXPECT_FALSE(view()->isExpanded(row("My Computer")));
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS"), (QStringList{"a", "b"}));
    EXPECT_EQ(shownBelow("\"" + path + "\""), (QStringList{"First", "Second"}));
}

} // namespace
