// The main window as it opens: title, icon, menu bar, accelerators, keyboard
// use of the menus, commands outside the table, help and its absence.

#include "tests/ui/support/MainWindowFixture.h"
#include "tests/ui/support/WatchedMainWindow.h"

#include "platform/corvane/windows/WinPointer.h"
#include "platform/corvane/windows/WindowLink.h"
#include "tests/support/CommandRecorder.h"
#include "tests/support/ModalAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

#include <vector>

namespace {

// What the user reads in the help window; empty while none is shown.
QString shownHelp()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "helpWindow" && top->isVisible())
            return top->windowTitle() + "|" + top->findChild<QTextBrowser*>()->toPlainText();
    return QString();
}

void activate(IWindow& window)
{
    window.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
}

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, opensAsATitledFrameWithTheProgramIconAndTheWholeMenuBar)
{
    MainWindow window(1000);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.title(), "Halcyra Registry Editor");
    EXPECT_FALSE(window.widget()->windowIcon().isNull());

    QStringList titles;
    for (QAction* action : menuBarOf(window)->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Help"}));

    struct Item {
        unsigned long id;
        const char* text;
    };
    const Item items[] = {
        {2000, "&File"},
        {2001, "&Import Registry File"},
        {2002, "&Export Registry File"},
        {2005, "&Print"},
        {2006, "E&xit"},
        {2007, "&Open Profile ..."},
        {2008, "C&lose Profile"},
        {2021, "&Edit"},
        {2022, "&New"},
        {2023, "&Key"},
        {2024, "&String Value"},
        {2025, "&Binary Value"},
        {2026, "&DWORD Value"},
        {2027, "&Delete"},
        {2028, "&Rename"},
        {2029, "&Find ..."},
        {2020, "Find Ne&xt"},
        {2061, "&View"},
        {2062, "&Status Bar"},
        {2063, "Sp&lit Vertical"},
        {2064, "&Refresh"},
        {2080, "&Help"},
        {32786, "&Help Topics"},
        {2082, "&Program Information"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.id);
        QAction* action = menuAction(window, item.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.text);
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_TRUE(menuAction(window, 2062)->isChecked());
}

TEST_F(MainWindowTest, controlKeysReachTheCommandHandler)
{
    WatchedMainWindow window;
    CommandRecorder spy;
    spy.handleEventsFor(&window);
    activate(window);

    // Ctrl+P opens the Print Options dialog; once it is cancelled the window has
    // the keys again.
    ModalAnswerer answerer("Cancel");
    QTest::keyClick(window.widget(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    for (Qt::Key key : {Qt::Key_F, Qt::Key_N, Qt::Key_R})
        QTest::keyClick(window.widget(), key, Qt::ControlModifier);

    EXPECT_EQ(spy.commands, (std::vector<unsigned long>{2005, 2029, 2020, 2064}));
    EXPECT_EQ(answerer.titles(), std::vector<IString>{"Print Options"});
    // Ctrl+R, Ctrl+F and Ctrl+N went on past the spy to the window's own handler.
    EXPECT_EQ(window.refreshes, 1);
    EXPECT_EQ(window.finds, (std::vector<bool>{true, false}));
}

TEST_F(MainWindowTest, theMenusWorkFromTheKeyboard)
{
    MainWindow window(1000);
    activate(window);
    QTest::keyClick(window.widget(), Qt::Key_F10);
    ASSERT_EQ(menuBarOf(window)->activeAction(), menuAction(window, 2000));

    // Right to the Edit and the View menu, down to "Status Bar", Enter.
    QTest::keyClick(menuBarOf(window), Qt::Key_Right);
    QTest::keyClick(menuBarOf(window), Qt::Key_Right);
    ASSERT_EQ(menuBarOf(window)->activeAction(), menuAction(window, 2061));
    QTest::keyClick(menuBarOf(window), Qt::Key_Down);
    QMenu* view = menuAction(window, 2061)->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QTest::keyClick(view, Qt::Key_S);

    EXPECT_EQ(windowWithId(window, 1002), nullptr);
    EXPECT_FALSE(menuAction(window, 2062)->isChecked());
}

TEST_F(MainWindowTest, disconnectAndIdsOutsideTheTableDoNothingAndTheMenuStaysUsable)
{
    MainWindow window(1000);
    for (unsigned long id : {2003ul, 4711ul, 0ul})
        WindowLink::sendCommand(&window, IWindowEvent::command, id, ICommandEvent::menu);
    processQueuedEvents();
    EXPECT_TRUE(window.isVisible());
    ASSERT_NE(windowWithId(window, 1002), nullptr);

    chooseMenuItem(window, 2062);
    EXPECT_EQ(windowWithId(window, 1002), nullptr);
}

TEST_F(MainWindowTest, helpTopicsShowsTheKeysHelpAndTheHelpCommandTheGeneralHelp)
{
    MainWindow window(1000);
    EXPECT_EQ(shownHelp(), "");

    chooseMenuItem(window, 32786);
    EXPECT_TRUE(shownHelp().startsWith("Tovrin2 - Help Window|Keys\n")) << shownHelp().toStdString();

    WindowLink::sendCommand(&window, IWindowEvent::command, 2080, ICommandEvent::menu);
    EXPECT_TRUE(shownHelp().startsWith("Tovrin2 - Help Window|Halcyra Registry Editor\n")) << shownHelp().toStdString();
}

TEST_F(MainWindowTest, aMissingHelpFileIsReportedAndTheProgramRunsOnWithoutHelp)
{
    hideHelpFile();
    ModalAnswerer answerer("Enter");
    MainWindow window(1000);

    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts()[0], "Help file not found. Help is not available.");
    EXPECT_EQ(answerer.titles()[0], "");
    EXPECT_TRUE(window.isVisible());

    chooseMenuItem(window, 32786);
    EXPECT_EQ(shownHelp(), "");
    chooseMenuItem(window, 2062);
    EXPECT_EQ(windowWithId(window, 1002), nullptr);
    chooseMenuItem(window, 2006);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_TRUE(settingsLines().contains("Status Line On=#hex:00000000")) << settingsLines().join('|').toStdString();
}

TEST_F(MainWindowTest, theWaitPointerShowsAtOnceAndOverTheFrame)
{
    MainWindow window(1000);
    window.applyPointerShape(WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, false));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(window.mousePointer(), static_cast<IPointerHandle>(SPTR_WAIT));

    window.applyPointerShape(WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, false));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window.mousePointer(), static_cast<IPointerHandle>(SPTR_ARROW));
}

} // namespace
