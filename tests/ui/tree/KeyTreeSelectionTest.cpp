// What selecting a key shows: the open-folder icon on a sub-key while it is
// selected, its display path in the status line, names as plain text.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QLabel>
#include <QTreeView>

namespace {

// Clicks rows with the mouse and checks what follows: the record's icon and selected state, and
// the display path in the status line. A test creates its keys, opens the window and expands
// HKEY_USERS before it clicks a sub-key, because a click needs a row that is laid out. Rows and
// the status line are looked up anew at each use, so no pointer is kept from one selection to the
// next.
class KeyTreeSelectionTest : public KeyTreeFixture {
protected:
    void click(const QString& displayPath)
    {
        const QModelIndex index = row(displayPath);
        ASSERT_TRUE(index.isValid()) << displayPath.toStdString();
        // visualRect gives viewport coordinates, so the row has to be scrolled into view first;
        // otherwise its centre could lie outside the viewport, which is where the click is sent.
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(index).center());
    }

    // The status line (window 1002).
    QLabel* statusLine() const { return qobject_cast<QLabel*>(windowWithId(*window, 1002)); }
    // Empty when there is no status line, so a comparison fails instead of crashing.
    QString statusText() const { return statusLine() ? statusLine()->text() : QString(); }
};

TEST_F(KeyTreeSelectionTest, aSelectedSubKeyShowsTheOpenFolderAndItsPath)
{
    createKeys({"HKEY_USERS\\first", "HKEY_USERS\\second"});
    openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
    expandByUser("My Computer\\HKEY_USERS");

    click("My Computer\\HKEY_USERS\\first");
    EXPECT_TRUE(recordAt("My Computer\\HKEY_USERS\\first")->isSelected());
    EXPECT_EQ(recordAt("My Computer\\HKEY_USERS\\first")->icon(), 11001u);
    EXPECT_EQ(statusText(), "My Computer\\HKEY_USERS\\first");

    click("My Computer\\HKEY_USERS\\second");
    // Selecting the second key must also give the first its closed icon back, not just change its
    // own.
    EXPECT_EQ(recordAt("My Computer\\HKEY_USERS\\first")->icon(), 11000u);
    EXPECT_EQ(recordAt("My Computer\\HKEY_USERS\\second")->icon(), 11001u);
    EXPECT_EQ(statusText(), "My Computer\\HKEY_USERS\\second");

    // Roots and "My Computer" keep their icons.
    click("My Computer\\HKEY_USERS");
    // The root is selected now and still shows 11000, the icon that a sub-key has only while it is
    // not selected.
    EXPECT_EQ(recordAt("My Computer\\HKEY_USERS")->icon(), 11000u);
    EXPECT_EQ(recordAt("My Computer\\HKEY_USERS\\second")->icon(), 11000u);
    EXPECT_EQ(statusText(), "My Computer\\HKEY_USERS");
    click("My Computer");
    EXPECT_EQ(recordAt("My Computer")->icon(), 11006u);
    EXPECT_EQ(statusText(), "My Computer");
}

TEST_F(KeyTreeSelectionTest, namesShowAsPlainText)
{
    // The literal is split before the "e" because a hex escape takes in all hex digits that
    // follow: "\x9fe" would be read as one number too large for a char.
    createKeys({"HKEY_USERS\\<b>bold</b> & co", "HKEY_USERS\\Gr\xc3\xb6\xc3\x9f"
                                                "e"});
    openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
    expandByUser("My Computer\\HKEY_USERS");
    const QString marked = "<b>bold</b> & co";
    ASSERT_TRUE(row("My Computer\\HKEY_USERS\\" + marked).isValid());
    EXPECT_TRUE(row("My Computer\\HKEY_USERS\\" + QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                                                    "e"))
                    .isValid());

    click("My Computer\\HKEY_USERS\\" + marked);
    EXPECT_EQ(statusText(), "My Computer\\HKEY_USERS\\" + marked);
    // text() returns the string as it was set, even if the label draws it as bold, so the format
    // has to be checked as well.
    EXPECT_EQ(statusLine()->textFormat(), Qt::PlainText);
}

TEST_F(KeyTreeSelectionTest, theStatusLineShowsANameThatIsNotUtf8AsTheTreeDoes)
{
    // A lone byte e9 at the end of a name is not valid UTF-8, as no continuation bytes follow it.
    createKeys({"HKEY_USERS\\caf\xe9"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    const QStringList shown = shownBelow("My Computer\\HKEY_USERS");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].contains(QChar::ReplacementCharacter));

    // The row is addressed by the text the tree shows, so the test doesn't fix how the byte is
    // decoded, only that both places agree.
    click("My Computer\\HKEY_USERS\\" + shown[0]);
    EXPECT_EQ(statusText(), "My Computer\\HKEY_USERS\\" + shown[0]);
}

TEST_F(KeyTreeSelectionTest, theTreeHasTheFocusAndItsCursoredRecordSelected)
{
    openWindow();
    window->widget()->activateWindow();
    // Keyboard focus exists only in an active window, so the check below must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    EXPECT_TRUE(window->keyTree.hasFocus());
    ASSERT_NE(window->keyTree.cursoredObject(), nullptr);
    EXPECT_TRUE(window->keyTree.cursoredObject()->isSelected());
    EXPECT_EQ(statusText(), "My Computer");
}

} // namespace
