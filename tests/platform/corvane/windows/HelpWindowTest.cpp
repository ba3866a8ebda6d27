// The help window: panels from the help file, F1 through the help table, keys
// help, and a help file that is not there.

#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/HelpFile.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IHelpHandler.h"
#include "platform/corvane/windows/IHelpWindow.h"
#include "platform/corvane/windows/IMenuBar.h"
#include "platform/corvane/windows/IStaticText.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <set>

namespace {

// What the user reads in the help window; empty while it is not shown.
QString shownHelp()
{
    // The help window is recognised by its object name among all top-level widgets. Hidden ones
    // are skipped, so a window that exists but is closed also counts as not shown.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "helpWindow" && top->isVisible())
            return top->findChild<QTextBrowser*>()->toPlainText();
    return QString();
}

QString shownHelpTitle()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "helpWindow" && top->isVisible())
            return top->windowTitle();
    return QString();
}

class HelpWindowTest : public testing::Test {
protected:
    // The first directory in the list does not exist, so the help file is found only if the search
    // goes on to the second. SetUp runs after the fixture's members are built but before any test
    // calls addLibraries.
    void SetUp() override { qputenv("NORIX_HELP", "/nonexistent:" TEST_RESOURCES_DIR); }
    // The environment belongs to the whole process, so the variable must not leak into later
    // tests.
    void TearDown() override { qunsetenv("NORIX_HELP"); }

    // The frame is declared before the help window because that window takes its address. Members
    // are destroyed in reverse order, so the frame also outlives it.
    IFrameWindow frame{1000};
    IHelpWindow help{33000, &frame};
};

TEST_F(HelpWindowTest, showsAPanelFromTheHelpFileInAWindowOfItsOwn)
{
    help.addLibraries("brondel.hlp");
    help.setTitle("Tovrin2 - Help Window");
    // Loading the library and setting a title do not open the window yet.
    EXPECT_EQ(shownHelp(), "");
    help.show(34014);
    EXPECT_TRUE(shownHelp().startsWith("Keys\n")) << shownHelp().toStdString();
    EXPECT_TRUE(shownHelp().contains("Ctrl+P"));
    EXPECT_EQ(shownHelpTitle(), "Tovrin2 - Help Window");
}

TEST_F(HelpWindowTest, aMissingHelpFileRaisesAnExceptionAndHelpStaysOff)
{
    QTemporaryDir empty;
    // Replaces the search path from SetUp with an empty directory, so the file can be found
    // nowhere. TearDown removes this value as well.
    qputenv("NORIX_HELP", empty.path().toUtf8());
    EXPECT_THROW(help.addLibraries("brondel.hlp"), IException);
    // After the failed load, a request for a panel shows nothing and does not throw.
    help.show(34010);
    EXPECT_EQ(shownHelp(), "");
}

// The control with id 2029 has a panel of its own. The control with id 4711 has none, so F1 falls
// back to the general panel of the frame.
TEST_F(HelpWindowTest, f1ShowsThePanelOfTheFocusedWindowOrTheFramesExtendedHelp)
{
    help.addLibraries("brondel.hlp");
    IStaticText find(2029, &frame, &frame);
    IStaticText unknown(4711, &frame, &frame);
    frame.setClient(&find);
    frame.addExtension(&unknown, IFrameWindow::belowClient, 20);
    find.widget()->setFocusPolicy(Qt::StrongFocus);
    unknown.widget()->setFocusPolicy(Qt::StrongFocus);
    frame.show();
    frame.widget()->activateWindow();
    // Keyboard focus needs an active window, so the test stops here if the frame never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.widget()));

    find.setFocus();
    QTest::keyClick(find.widget(), Qt::Key_F1);
    EXPECT_TRUE(shownHelp().startsWith("Finding text\n")) << shownHelp().toStdString();

    unknown.setFocus();
    QTest::keyClick(unknown.widget(), Qt::Key_F1);
    EXPECT_TRUE(shownHelp().startsWith("Halcyra Registry Editor\n")) << shownHelp().toStdString();
}

// The handler names the panel through the event's result, and its true return says that the result
// is to be used.
struct KeysHelp : IHelpHandler {
    bool keysHelpId(IWindowEvent& event) override
    {
        event.setResult(34014);
        return true;
    }
};

TEST_F(HelpWindowTest, helpTopicsShowsThePanelTheHelpHandlerNames)
{
    help.addLibraries("brondel.hlp");
    IMenuBar menuBar(1000, &frame);
    QAction* topics = nullptr;
    // Only the titles in the bar are searched. Help topics is the first item of the menu whose
    // title has id 2080.
    for (QAction* action : static_cast<QMainWindow*>(frame.widget())->menuBar()->actions())
        if (action->data().toULongLong() == 2080)
            topics = action->menu()->actions().first();
    ASSERT_NE(topics, nullptr);

    topics->trigger();
    EXPECT_EQ(shownHelp(), "") << "without a help handler there is no keys help";

    KeysHelp handler;
    handler.handleEventsFor(&frame);
    topics->trigger();
    EXPECT_TRUE(shownHelp().startsWith("Keys\n")) << shownHelp().toStdString();
}

// The help tables are included with macros that turn each entry into an insert of its panel id,
// while the subtable headers expand to nothing. The set keeps an id once, even if several entries
// share it.
TEST(HelpFileTest, holdsEveryPanelTheHelpTablesName)
{
    std::set<unsigned long> named;
#define HELPITEM(table, frame, subtable, panel) named.insert(panel);
#define HELPSUBTABLE(id)
#define HELPSUBITEM(subtable, id, panel) named.insert(panel);
#include "resources/helptables.def"
#undef HELPITEM
#undef HELPSUBTABLE
#undef HELPSUBITEM
    const std::optional<HelpFile> file = HelpFile::load(TEST_RESOURCES_DIR "/brondel.hlp");
    ASSERT_TRUE(file);
    for (unsigned long id : named) {
        SCOPED_TRACE(id);
        // A missing panel ends the test before the pointer is used, and the trace names the id
        // concerned.
        const HelpPanel* panel = file->panel(id);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->title.isEmpty());
        EXPECT_GT(panel->body.size(), 100);
    }
    // Every named id was found above, so equal counts mean that the file holds no further panel.
    EXPECT_EQ(file->panels().size(), named.size()) << "panels that no table names";
}

} // namespace
