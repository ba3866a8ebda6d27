// Key names edited in place in the tree: what the user typed is written, and every
// byte of the name that the user did not touch stays as it was.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "platform/corvane/container/CnrModel.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QLineEdit>
#include <QTreeView>

#include <string>

using KeyTreeEditTest = KeyTreeFixture;

TEST_F(KeyTreeEditTest, aRenamedKeyKeepsTheBytesOfItsNameThatWereNotTyped)
{
    // Latin-1 "café", and a name whose bytes are those of the characters that
    // stand for bytes that are not UTF-8.
    const std::string names[] = {"caf\xe9", "\xef\x9e\x80-\xff"};
    for (const std::string& name : names)
        createKeys({("HKEY_USERS\\parent\\" + name).c_str()});
    openWindow();
    expandByUser("My Computer\\HKEY_USERS");
    expandByUser("My Computer\\HKEY_USERS\\parent");
    const QModelIndex parent = row("My Computer\\HKEY_USERS\\parent");
    ASSERT_EQ(view()->model()->rowCount(parent), 2);

    for (const std::string& name : names) {
        for (int n = 0; n < view()->model()->rowCount(parent); ++n) {
            const QModelIndex child = view()->model()->index(n, 0, parent);
            if (static_cast<KeyRecord*>(CnrModel::recordOf(child))->keyName() == IString(name))
                view()->setCurrentIndex(child);
        }
        window->keyTree.renameSelected();
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : view()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "2");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(keyExists(("HKEY_USERS\\parent\\" + name + "2").c_str())) << name;
        EXPECT_FALSE(keyExists(("HKEY_USERS\\parent\\" + name).c_str())) << name;
    }
}
