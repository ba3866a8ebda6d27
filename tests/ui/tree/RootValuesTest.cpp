// Values held by a registry root, met as a user meets them: selected in the tree,
// created, renamed, edited and deleted in the value list beside it.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/values/ValueList.h"
#include "ui/values/ValueRecord.h"
#include "ui/window/MainWindow.h"

#include <QLineEdit>
#include <QTreeView>

#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Compares two views of the same values: the rows of the list, and the bytes that a separate
// RegistryStore reads. Selecting another key and coming back makes the list show the root afresh,
// so a row seen then doesn't merely survive from the edit.
class RootValuesTest : public KeyTreeFixture {
protected:
    ValueList& list() const { return window->valueList; }

    void select(const char* displayPath)
    {
        view()->setCurrentIndex(row(displayPath));
        // Lets queued work finish before a test reads the list.
        QCoreApplication::processEvents();
    }
    Names shownNames() const
    {
        Names names;
        ICnrCtl::ObjectCursor cursor(list());
        for (ICnrObj* record = cursor.first(); record; record = cursor.next())
            names.push_back(record->iconText().text());
        return names;
    }
    // Returns the first row with this text, or null when there is none.
    ValueRecord* shownRow(const std::string& name) const
    {
        ICnrCtl::ObjectCursor cursor(list());
        for (ICnrObj* record = cursor.first(); record; record = cursor.next())
            if (record->iconText() == IString(name))
                return static_cast<ValueRecord*>(record);
        return nullptr;
    }
    std::string shownData(const std::string& name) const
    {
        ValueRecord* record = shownRow(name);
        // The marker makes a failed comparison name the missing row instead of following a null
        // pointer.
        return record ? list().formattedValue(*record).text() : "<no row " + name + ">";
    }
    // Finishes the in-place edit that is open: selects the old text, types over it and commits
    // with Return. Hidden line edits are passed over, as only a visible one can be the open edit.
    void retypeOpenEdit(const char* text) const
    {
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : list().widget()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A value of HKEY_USERS itself as a store of the test's own reads it.
    static std::optional<std::string> storedAtUsers(const char* name)
    {
        RegistryStore store;
        KeyHandle root = keyHandleForRoot(RootUsers);
        std::uint8_t data[64] = {};
        // Goes in as the room in the buffer and comes back as the number of bytes read. The string
        // is built from that count, so zero bytes in the data are kept.
        std::uint32_t length = sizeof data;
        std::uint8_t type = 0;
        if (!store.queryValue(root, name, &type, data, &length))
            return std::nullopt;
        return std::string(reinterpret_cast<const char*>(data), length);
    }
};

TEST_F(RootValuesTest, aRootListsTheValuesItHoldsAndTheyCanBeCreatedEditedAndDeleted)
{
    openWindow();
    select("My Computer\\HKEY_USERS");
    EXPECT_EQ(shownNames(), (Names{"(Default)"}));

    chooseMenuItem(*window, 2024);
    // The new value's name is open for editing at this point, so what is typed becomes its name.
    retypeOpenEdit("mine");
    // New strings hold no bytes at all.
    EXPECT_EQ(storedAtUsers("mine"), std::string());

    // Seen again after another key was selected.
    select("My Computer\\HKEY_LOCAL_MACHINE");
    select("My Computer\\HKEY_USERS");
    EXPECT_EQ(shownNames(), (Names{"(Default)", "mine"}));

    // The unnamed value's data, edited in place, stay shown.
    list().ICnrCtl::editObject(shownRow("(Default)"), &list().dataColumn());
    retypeOpenEdit("root data");
    // A null name means the unnamed value. The nine characters are stored with their terminating
    // zero, ten bytes in all; the list shows them in quotes and without the zero.
    EXPECT_EQ(storedAtUsers(nullptr), std::string("root data", 10));
    select("My Computer\\HKEY_LOCAL_MACHINE");
    select("My Computer\\HKEY_USERS");
    EXPECT_EQ(shownNames(), (Names{"(Default)", "mine"}));
    EXPECT_EQ(shownData("(Default)"), "\"root data\"");

    // deleteSelected works on the record under the cursor.
    list().setCursor(shownRow("mine"));
    {
        // Must exist before deleteSelected, which doesn't return until its question has been
        // answered.
        ModalAnswerer yes("Yes");
        list().deleteSelected();
        EXPECT_EQ(yes.answered(), 1);
    }
    EXPECT_EQ(storedAtUsers("mine"), std::nullopt);
    select("My Computer\\HKEY_LOCAL_MACHINE");
    select("My Computer\\HKEY_USERS");
    EXPECT_EQ(shownNames(), (Names{"(Default)"}));
    // Deleting "mine" left the root's other value alone.
    EXPECT_EQ(shownData("(Default)"), "\"root data\"");
}

} // namespace
