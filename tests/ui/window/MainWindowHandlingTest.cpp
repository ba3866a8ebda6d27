// The main window under the user's hands: its size stays the user's whatever the
// status line shows, its menus show their keys, and F1 explains any menu item.

#include "tests/ui/support/MainWindowFixture.h"

#include "tests/support/CommandRecorder.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/support/WatchedMainWindow.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include <string>
#include <vector>

namespace {

class MainWindowHandlingTest : public MainWindowFixture {
protected:
    static void activate(IWindow& window)
    {
        window.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    }

    static QLabel* statusLine(const IWindow& window) { return qobject_cast<QLabel*>(windowWithId(window, 1002)); }

    static void exit(MainWindow& window)
    {
        chooseMenuItem(window, 2006);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    }

    // The text of the help panel shown; empty while none is shown.
    static QString shownPanel()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "helpWindow" && top->isVisible())
                return top->findChild<QTextBrowser*>()->toPlainText();
        return QString();
    }
    static QString shownPanelTitle() { return shownPanel().section('\n', 0, 0); }
};

TEST_F(MainWindowHandlingTest, aLongStatusTextNeitherWidensTheFrameNorHoldsItWide)
{
    const std::string name(216, 'n');
    MainWindow window(1000);
    window.widget()->resize(853, 500);
    QCoreApplication::processEvents();

    window.setStatusText(IString("My Computer\\HKEY_USERS\\" + name));
    QCoreApplication::processEvents();
    ASSERT_TRUE(statusLine(window)->text().endsWith(QString::fromStdString(name)));
    EXPECT_EQ(window.rect().size(), ISize(853, 500));
    EXPECT_LT(window.widget()->minimumSizeHint().width(), 300);

    // The user may make it narrow while the text is shown, and the text is cut.
    window.widget()->resize(300, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.rect().size().width(), 300);
    EXPECT_LE(statusLine(window)->width(), 300);

    exit(window);
    EXPECT_TRUE(settingsLines().contains("Window Size=300,500")) << settingsLines().join('|').toStdString();
}

TEST_F(MainWindowHandlingTest, theMenusShowTheKeysOfTheirItems)
{
    MainWindow window(1000);
    const std::pair<unsigned long, const char*> items[] = {{2005, "Ctrl+P"},
                                                           {2029, "Ctrl+F"},
                                                           {2020, "Ctrl+N"},
                                                           {2064, "Ctrl+R"}};
    for (const auto& [id, key] : items)
        EXPECT_EQ(menuAction(window, id)->shortcut().toString(QKeySequence::PortableText), key) << id;
    // Items without a key show none.
    for (unsigned long id : {2001ul, 2006ul, 2027ul, 2062ul})
        EXPECT_TRUE(menuAction(window, id)->shortcut().isEmpty()) << id;
}

TEST_F(MainWindowHandlingTest, aShownKeyStillSendsItsCommandOnce)
{
    // Watched, so that Ctrl+F opens no Find window that would wait for an answer.
    WatchedMainWindow window;
    CommandRecorder spy;
    spy.handleEventsFor(&window);
    activate(window);

    // Ctrl+P opens the Print Options dialog; once it is cancelled the window has
    // the keys again.
    ModalAnswerer answerer("Cancel");
    QTest::keyClick(window.widget(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    for (Qt::Key key : {Qt::Key_F, Qt::Key_N})
        QTest::keyClick(window.widget(), key, Qt::ControlModifier);
    processQueuedEvents();

    EXPECT_EQ(spy.commands, (std::vector<unsigned long>{2005, 2029, 2020}));
    EXPECT_EQ(answerer.titles(), std::vector<IString>{"Print Options"});
    EXPECT_EQ(window.finds, (std::vector<bool>{true, false}));
}

TEST_F(MainWindowHandlingTest, f1OnADisabledMenuItemShowsThatItemsPanel)
{
    MainWindow window(1000);
    activate(window);
    // "My Computer" is selected at the start: Delete is greyed.
    ASSERT_FALSE(menuAction(window, 2027)->isEnabled());

    QTest::keyClick(window.widget(), Qt::Key_F10);
    QTest::keyClick(menuBarOf(window), Qt::Key_Right);
    ASSERT_EQ(menuBarOf(window)->activeAction(), menuAction(window, 2021));
    QTest::keyClick(menuBarOf(window), Qt::Key_Down);
    QMenu* edit = menuAction(window, 2021)->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    ASSERT_EQ(edit->activeAction(), menuAction(window, 2022));
    const QRect place = edit->actionGeometry(menuAction(window, 2027));
    const QImage elsewhere = edit->grab(place).toImage();
    QTest::keyClick(edit, Qt::Key_Down);
    ASSERT_EQ(edit->activeAction(), menuAction(window, 2027));
    // The user sees where the keyboard rests: the greyed item looks otherwise now.
    EXPECT_NE(edit->grab(place).toImage(), elsewhere);

    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(shownPanelTitle(), "Deleting");
}

TEST_F(MainWindowHandlingTest, theGeneralHelpSaysWhatEnterAndTheKeysDo)
{
    MainWindow window(1000);
    activate(window);
    QTest::keyClick(window.keyTree.widget(), Qt::Key_F1);
    const QString text = shownPanel().simplified();
    ASSERT_TRUE(text.startsWith("Halcyra Registry Editor")) << text.toStdString();

    EXPECT_FALSE(text.contains("Enter to open it")) << "Enter renames a key";
    EXPECT_TRUE(text.contains("Double-click a key or press Enter to rename it")) << text.toStdString();
    EXPECT_TRUE(text.contains("Shift+F10")) << text.toStdString();
}

} // namespace
