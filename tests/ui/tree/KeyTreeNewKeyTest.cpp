// New keys and values named "New Key #n" and "New Value #n" with the first free n,
// the new key shown and open for editing.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "store/RegistryStore.h"
#include "tests/support/CaseName.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/window/MainWindow.h"

#include <QLineEdit>
#include <QTreeView>

#include <string>
#include <vector>

namespace {

// The names already present below the parent, and the name the next new key must get.
struct NamingCase {
    std::vector<const char*> existing;
    const char* expected;
};

class NewKeyNamingTest : public KeyTreeFixture, public testing::WithParamInterface<NamingCase> {};

TEST_P(NewKeyNamingTest, takesTheFirstFreeNumber)
{
    createKeys({"HKEY_USERS\\parent"});
    // The keys are written before the window exists, so the tree reads them as ordinary keys and
    // not as ones it made.
    for (const char* name : GetParam().existing)
        createKeys({(std::string("HKEY_USERS\\parent\\") + name).c_str()});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    view()->setCurrentIndex(row("My Computer\\HKEY_USERS\\parent"));
    // The parent must start closed, so that its being open at the end is the work of the command.
    ASSERT_FALSE(view()->isExpanded(row("My Computer\\HKEY_USERS\\parent")));

    chooseMenuItem(*window, 2023);
    const std::string created = std::string("HKEY_USERS\\parent\\") + GetParam().expected;
    EXPECT_TRUE(keyExists(created.c_str()));
    // The collapsed parent opens to show it, its name open for editing.
    EXPECT_TRUE(view()->isExpanded(row("My Computer\\HKEY_USERS\\parent")));
    EXPECT_TRUE(shownBelow("My Computer\\HKEY_USERS\\parent").contains(GetParam().expected));
    QLineEdit* editor = view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), GetParam().expected);
}

// In the last case 1 and 3 are taken, so the search stops at 2: a gap is filled, and the number
// does not follow from the highest one or from the count of keys.
INSTANTIATE_TEST_SUITE_P(Gaps, NewKeyNamingTest,
                         testing::Values(NamingCase{{}, "New Key #1"},
                                         NamingCase{{"New Key #1", "New Key #2"}, "New Key #3"},
                                         NamingCase{{"New Key #1", "New Key #3"}, "New Key #2"}),
                         [](const testing::TestParamInfo<NamingCase>& info) {
                             // The expected names hold spaces and a number sign, which GoogleTest
                             // does not accept in a test name, so they go through caseName.
                             return caseName(std::string("gives ") + info.param.expected);
                         });

using NewKeyTest = KeyTreeFixture;

TEST_F(NewKeyTest, endingTheEditRenamesTheNewKey)
{
    createKeys({"HKEY_USERS\\parent"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    view()->setCurrentIndex(row("My Computer\\HKEY_USERS\\parent"));
    chooseMenuItem(*window, 2023);
    QLineEdit* editor = view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Replaces the whole proposed name, as typing over it would.
    editor->setText("Renamed");
    // Leaving the editor with Tab has to write the name, just as Return does.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_FALSE(window->keyTree.isEditing());
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS\\parent"), QStringList{"Renamed"});
    EXPECT_TRUE(keyExists("HKEY_USERS\\parent\\Renamed"));
    EXPECT_FALSE(keyExists("HKEY_USERS\\parent\\New Key #1"));
}

TEST_F(NewKeyTest, withEveryNumberTakenNothingIsCreatedAndTheUserIsTold)
{
    std::vector<std::string> paths;
    for (int n = 1; n <= 255; ++n)
        paths.push_back("HKEY_USERS\\parent\\New Key #" + std::to_string(n));
    // The child marks the key with the last number. If the command fell back on New Key #255 and
    // replaced it or took it for its own, the checks on this child and on the rows below would
    // show it.
    paths.push_back("HKEY_USERS\\parent\\New Key #255\\child");
    createKeys(paths);
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    expandByUser("My Computer\\HKEY_USERS\\parent");
    // All 255 rows must be loaded first, so that the same count afterwards means that no row was
    // added or lost.
    ASSERT_EQ(shownBelow("My Computer\\HKEY_USERS\\parent").size(), 255);

    // Has to exist before the menu item is chosen, because a modal message holds up that call
    // until someone answers it.
    ModalAnswerer answerer("OK");
    chooseMenuItem(*window, 2023);
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts().at(0), "No key was created: the names New Key #1 to New Key #255 are all taken. "
                                      "Rename or delete one of them first.");
    EXPECT_FALSE(window->keyTree.isEditing());
    const QStringList shown = shownBelow("My Computer\\HKEY_USERS\\parent");
    EXPECT_EQ(shown.size(), 255);
    // Exactly one row: a failed creation must not leave a second record with the last name.
    EXPECT_EQ(shown.count("New Key #255"), 1);
    EXPECT_TRUE(keyExists("HKEY_USERS\\parent\\New Key #255\\child"));
    EXPECT_FALSE(keyExists("HKEY_USERS\\parent\\New Key #256"));
}

TEST_F(NewKeyTest, myComputerTakesNoNewKey)
{
    openWindow();
    view()->setCurrentIndex(row("My Computer"));
    QAction* item = menuAction(*window, 2023);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    // The disabled item stops the user, but this call goes past the menu, so the method has to
    // refuse by itself. The six roots stay the only children.
    window->keyTree.newKey();
    EXPECT_EQ(shownBelow("My Computer").size(), 6);
    EXPECT_FALSE(window->keyTree.isEditing());
}

TEST_F(NewKeyTest, newValuesTakeTheFirstFreeNumberAndTheirTypesEmptyData)
{
    createKeys({"HKEY_USERS\\k"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    view()->setCurrentIndex(row("My Computer\\HKEY_USERS\\k"));
    // Three kinds of value are made one after the other. They share one numbering, so the second
    // and third get #2 and #3 although no value of their own kind exists yet.
    chooseMenuItem(*window, 2026);
    chooseMenuItem(*window, 2024);
    chooseMenuItem(*window, 2025);

    RegistryStore store;
    KeyHandle key;
    ASSERT_TRUE(store.openKey(parseKeyPath("HKEY_USERS\\k"), 0, key));
    struct Expected {
        const char* name;
        std::uint8_t type;
        std::uint32_t length;
    };
    // Name, type and length in the order of creation: the first kind starts as four zero bytes,
    // the other two with no data at all.
    for (const Expected& value :
         {Expected{"New Value #1", 2, 4}, Expected{"New Value #2", 1, 0}, Expected{"New Value #3", 4, 0}}) {
        std::uint8_t type = 0;
        // The first four bytes are filled with something other than zero, so zeros found there
        // afterwards must have come from the store.
        std::uint8_t data[16] = {0x55, 0x55, 0x55, 0x55};
        // Goes in as the size of the buffer and comes back as the length of the data. With a
        // length of 0 the loop below has nothing to check.
        std::uint32_t length = sizeof data;
        ASSERT_TRUE(store.queryValue(key, value.name, &type, data, &length)) << value.name;
        EXPECT_EQ(type, value.type) << value.name;
        EXPECT_EQ(length, value.length) << value.name;
        for (std::uint32_t i = 0; i < length; ++i)
            EXPECT_EQ(data[i], 0) << value.name;
    }
    store.closeKey(key, 0);
}

} // namespace
