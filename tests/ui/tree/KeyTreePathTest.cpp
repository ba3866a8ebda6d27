// Display paths turned back into records: exact components, wildcards, quoted
// profile paths with backslashes inside, and the forms that find nothing; and the
// paths that a record gives out.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QTreeView>

namespace {

class KeyTreePathTest : public KeyTreeFixture {
protected:
    void SetUp() override
    {
        KeyTreeFixture::SetUp();
        createKeys({"HKEY_USERS\\aa", "HKEY_USERS\\ab\\z", "HKEY_USERS\\sub\\leaf\\deeper\\deepest"});
        // A folder whose name holds a backslash, as a DOS path would.
        ASSERT_TRUE(QDir(folderPath()).mkpath("dos\\dir"));
        profilePath = filePath("dos\\dir/tools.ini");
        QFile file(profilePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Colours]\nback=blue\n");
        file.close();

        openWindow();
        expandByUser("My Computer\\HKEY_USERS");
        const IString text = "\"" + IString(profilePath.toStdString()) + "\"";
        KeyHandle profile;
        ASSERT_TRUE(window->openProfile(text, profile));
        auto* record = new KeyRecord(text, nullptr, KeyRecord::makeRootKey(profile), KeyRecordProfile);
        window->keyTree.addObject(record);
        window->keyTree.syncChildKeys(record, false);
        window->closeKey(profile, 0);
    }

    // The display path of what the path finds; "null" when nothing.
    std::string found(const std::string& path)
    {
        KeyRecord* record = window->keyTree.findRecordByPath(path);
        IString shown;
        return record ? record->displayPath(shown).text() : "null";
    }

    QString profilePath;
};

TEST_F(KeyTreePathTest, findsLoadedRecordsByTheirDisplayPaths)
{
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"My Computer", "My Computer"},
        {"My Computer\\HKEY_USERS\\sub", "My Computer\\HKEY_USERS\\sub"},
        {"My Computer\\HKEY_USERS\\sub\\leaf", "My Computer\\HKEY_USERS\\sub\\leaf"},
        {"My Computer\\HKEY_US*\\sub", "My Computer\\HKEY_USERS\\sub"},
        {"My*\\*\\su?", "null"}, // "*" takes the first root, HKEY_CLASSES_ROOT
        {"My Computer\\HKEY_USER?\\s*b\\l*", "My Computer\\HKEY_USERS\\sub\\leaf"},
        {"My Computer\\HKEY_USERS\\ab\\z", "My Computer\\HKEY_USERS\\ab\\z"},
        // Case matters.
        {"my computer\\HKEY_USERS\\sub", "null"},
        {"My Computer\\hkey_users", "null"},
        // Two siblings match: only the first, aa, is searched further.
        {"My Computer\\HKEY_USERS\\a?\\z", "null"},
        // Never enumerated: not in the tree.
        {"My Computer\\HKEY_USERS\\sub\\leaf\\deeper", "null"},
        // An empty last component, an empty one in the middle, an empty path.
        {"My Computer\\HKEY_USERS\\sub\\", "null"},
        {"My Computer\\\\HKEY_USERS", "null"},
        {"", "null"},
        {"My Computer\\HKEY_USERS\\nothing", "null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(c.path), c.expected) << c.path;
}

TEST_F(KeyTreePathTest, aQuotedProfilePathWithBackslashesIsOneComponent)
{
    const std::string profile = "\"" + profilePath.toStdString() + "\"";
    ASSERT_NE(profile.find('\\'), std::string::npos);
    EXPECT_EQ(found(profile), profile);
    EXPECT_EQ(found(profile + "\\Colours"), profile + "\\Colours");
    EXPECT_EQ(found(profile + "\\C*"), profile + "\\Colours");
    EXPECT_EQ(found(profile + "\\Fonts"), "null");
}

TEST_F(KeyTreePathTest, recordsGiveTheirKeyPathsWithAndWithoutTheirRoot)
{
    KeyRecord* leaf = window->keyTree.findRecordByPath("My Computer\\HKEY_USERS\\sub\\leaf");
    KeyRecord* sub = window->keyTree.findRecordByPath("My Computer\\HKEY_USERS\\sub");
    ASSERT_NE(leaf, nullptr);
    IString full, below, fromSub, withSeparator;
    EXPECT_EQ(leaf->fullPath(full), "HKEY_USERS\\sub\\leaf");
    EXPECT_EQ(leaf->subKeyPath(below), "sub\\leaf");
    EXPECT_EQ(leaf->pathBelow(sub, fromSub), "leaf");
    EXPECT_EQ(sub->fullPath(withSeparator, true), "HKEY_USERS\\sub\\");

    const std::string profile = "\"" + profilePath.toStdString() + "\"";
    KeyRecord* application = window->keyTree.findRecordByPath(profile + "\\Colours");
    ASSERT_NE(application, nullptr);
    IString applicationPath, applicationBelow;
    EXPECT_EQ(application->fullPath(applicationPath).text(), profile + "\\Colours");
    EXPECT_EQ(application->subKeyPath(applicationBelow), "Colours");
}

TEST_F(KeyTreePathTest, theSelectedKeysPathIsAppended)
{
    view()->setCurrentIndex(row("My Computer\\HKEY_USERS\\sub"));
    IString out = "range: ";
    EXPECT_EQ(window->keyTree.selectedKeyPath(out), "range: My Computer\\HKEY_USERS\\sub");
}

} // namespace
