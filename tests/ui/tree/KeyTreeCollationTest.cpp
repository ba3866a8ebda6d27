// Under en_US.UTF-8: a single new record is placed among its siblings by national
// collation, while the sort after an expansion is byte order.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "ui/window/MainWindow.h"

#include <QLineEdit>
#include <QTreeView>

#include <clocale>
#include <cstdlib>

namespace {

using KeyTreeCollationTest = KeyTreeFixture;

TEST_F(KeyTreeCollationTest, aNewKeyGoesInCollationOrderAndTheNextExpansionSortsByBytes)
{
    const char* locale = std::getenv("LC_ALL");
    if (!locale || std::string(locale) != "en_US.UTF-8")
        GTEST_SKIP() << "en_US.UTF-8 is not available";
    createKeys({"HKEY_USERS\\parent\\apple", "HKEY_USERS\\parent\\cherry", "HKEY_USERS\\parent\\Banana"});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    expandByUser("My Computer\\HKEY_USERS\\parent");
    ASSERT_EQ(shownBelow("My Computer\\HKEY_USERS\\parent"), (QStringList{"Banana", "apple", "cherry"}));

    // "New Key #1" sorts after "cherry" for the user's language, before
    // "Banana" by its bytes.
    view()->setCurrentIndex(row("My Computer\\HKEY_USERS\\parent"));
    chooseMenuItem(*window, 2023);
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS\\parent"), (QStringList{"Banana", "apple", "cherry", "New Key #1"}));
    QTest::keyClick(view()->findChild<QLineEdit*>(), Qt::Key_Escape);

    view()->setCurrentIndex(row("My Computer\\HKEY_USERS\\parent"));
    QTest::keyClick(view(), Qt::Key_Left);
    QTest::keyClick(view(), Qt::Key_Right);
    EXPECT_EQ(shownBelow("My Computer\\HKEY_USERS\\parent"), (QStringList{"Banana", "New Key #1", "apple", "cherry"}));
}

} // namespace
