// The menu bar of resource 1000 as the user sees it, and its changes by id.

#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/IAccelerator.h"
#include "platform/corvane/windows/ICommandHandler.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IMenuBar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The cast relies on the frame's widget being a QMainWindow.
QMenuBar* barOf(IFrameWindow& frame)
{
    return static_cast<QMainWindow*>(frame.widget())->menuBar();
}

// Searches depth first and returns null if no action has the id. A title is compared before its
// submenu is entered, so ids of submenus can be found as well as ids of items.
QAction* actionWithId(const QList<QAction*>& actions, unsigned long id)
{
    for (QAction* action : actions) {
        if (action->data().toULongLong() == id)
            return action;
        if (action->menu())
            if (QAction* found = actionWithId(action->menu()->actions(), id))
                return found;
    }
    return nullptr;
}

// What the user sees in one menu: item texts as Qt shows them, "-" for separators.
std::vector<QString> shownItems(const QMenu* menu)
{
    std::vector<QString> items;
    for (const QAction* action : menu->actions())
        items.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

// Null means either that the id is absent or that it belongs to an item without a submenu.
QMenu* submenuWithId(IFrameWindow& frame, unsigned long id)
{
    QAction* title = actionWithId(barOf(frame)->actions(), id);
    return title ? title->menu() : nullptr;
}

// Answers true, so a command ends here, and keeps its id and source for the tests to compare.
struct Commands : ICommandHandler {
    std::vector<std::pair<unsigned long, ICommandEvent::Source>> seen;
    bool command(ICommandEvent& event) override
    {
        seen.emplace_back(event.commandId(), event.source());
        return true;
    }
};

class MenuBarTest : public testing::Test {
protected:
    // The menu bar takes the frame's address, so the frame must be declared first. It is then also
    // destroyed last.
    IFrameWindow frame{1000};
    IMenuBar menuBar{1000, &frame};
};

TEST_F(MenuBarTest, showsTheMenusWithTheirItemsAndMnemonics)
{
    std::vector<QString> titles;
    for (QAction* action : barOf(frame)->actions())
        titles.push_back(action->text());
    // Qt marks a mnemonic with "&", while the class library's own texts use "~". The tests in this
    // group compare both forms.
    EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Edit", "&View", "&Help"}));

    EXPECT_EQ(shownItems(submenuWithId(frame, 2000)),
              (std::vector<QString>{"&Import Registry File", "&Export Registry File", "-", "&Print", "-", "E&xit", "-",
                                    "&Open Profile ...", "C&lose Profile"}));
    EXPECT_EQ(shownItems(submenuWithId(frame, 2021)),
              (std::vector<QString>{"&New", "-", "&Delete", "&Rename", "-", "&Find ...", "Find Ne&xt"}));
    EXPECT_EQ(shownItems(submenuWithId(frame, 2022)),
              (std::vector<QString>{"&Key", "-", "&String Value", "&Binary Value", "&DWORD Value"}));
    EXPECT_EQ(shownItems(submenuWithId(frame, 2061)),
              (std::vector<QString>{"&Status Bar", "Split Bar", "-", "&Refresh"}));
    EXPECT_EQ(shownItems(submenuWithId(frame, 2080)),
              (std::vector<QString>{"&Help Topics", "-", "&Program Information"}));
}

// Each item is checked from both sides: its text through the menu bar object, and its id by
// triggering the Qt action. Help topics is left out because it does not arrive as a command, as
// the next test shows.
TEST_F(MenuBarTest, everyItemSendsItsOwnIdToTheFrame)
{
    struct Item {
        unsigned long id;
        const char* text;
    };
    const Item items[] = {
        {2001, "~Import Registry File"},
        {2002, "~Export Registry File"},
        {2005, "~Print"},
        {2006, "E~xit"},
        {2007, "~Open Profile ..."},
        {2008, "C~lose Profile"},
        {2023, "~Key"},
        {2024, "~String Value"},
        {2025, "~Binary Value"},
        {2026, "~DWORD Value"},
        {2027, "~Delete"},
        {2028, "~Rename"},
        {2029, "~Find ..."},
        {2020, "Find Ne~xt"},
        {2062, "~Status Bar"},
        {2063, "Split Bar"},
        {2064, "~Refresh"},
        {2082, "~Program Information"},
    };
    Commands commands;
    commands.handleEventsFor(&frame);
    for (const Item& item : items) {
        SCOPED_TRACE(item.id);
        // The text comes back with the library's "~", not with the "&" that Qt displays.
        EXPECT_EQ(menuBar.menuItem(item.id).text(), item.text);
        QAction* action = actionWithId(barOf(frame)->actions(), item.id);
        // A missing action ends the test here, before the pointer is used.
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_FALSE(commands.seen.empty());
        EXPECT_EQ(commands.seen.back().first, item.id);
        EXPECT_EQ(commands.seen.back().second, ICommandEvent::menu);
    }
    // A command sent twice would still leave the right last entry, so the total is compared too:
    // 18 items must give exactly 18 commands.
    EXPECT_EQ(commands.seen.size(), std::size(items));
}

// The handler would note and take any ordinary command. Its empty list therefore shows that id
// 32786 goes another way, as the item's system command flag says.
TEST_F(MenuBarTest, helpTopicsIsASystemCommandNotACommand)
{
    Commands commands;
    commands.handleEventsFor(&frame);
    EXPECT_TRUE(menuBar.menuItem(32786).isSystemCommand());
    actionWithId(barOf(frame)->actions(), 32786)->trigger();
    EXPECT_TRUE(commands.seen.empty());
}

// The ids belong to items inside menus, not to titles in the bar, so each call must search below
// the top level.
TEST_F(MenuBarTest, enablesChecksAndRenamesItemsInsideSubmenus)
{
    menuBar.disableItem(2024);
    menuBar.checkItem(2062);
    menuBar.setText(2063, "Sp~lit Vertical");

    EXPECT_FALSE(actionWithId(barOf(frame)->actions(), 2024)->isEnabled());
    EXPECT_TRUE(actionWithId(barOf(frame)->actions(), 2062)->isChecked());
    // The new text is converted for Qt, from "Sp~lit" to "Sp&lit", and the next line reads it back
    // in the library's form.
    EXPECT_EQ(actionWithId(barOf(frame)->actions(), 2063)->text(), "Sp&lit Vertical");
    EXPECT_EQ(menuBar.menuItem(2063).text(), "Sp~lit Vertical");

    // Undoes both changes and reads the states through the menu bar object, where the lines above
    // looked at the Qt actions.
    menuBar.enableItem(2024);
    menuBar.uncheckItem(2062);
    EXPECT_TRUE(menuBar.isItemEnabled(2024));
    EXPECT_FALSE(menuBar.isItemChecked(2062));
}

TEST_F(MenuBarTest, insertedItemsComeFirstAndGoAgain)
{
    IMenuItem modify(8100);
    modify.setText("Modify");
    // Each call inserts at the very front, so the items are added in reverse: first the separator,
    // then Modify, which ends up above it.
    menuBar.addAsFirst(IMenuItem(8200, IMenuItem::separator), 2021);
    menuBar.addAsFirst(modify, 2021);
    EXPECT_EQ(shownItems(submenuWithId(frame, 2021)).at(0), "Modify");
    EXPECT_EQ(shownItems(submenuWithId(frame, 2021)).at(1), "-");
    EXPECT_EQ(shownItems(submenuWithId(frame, 2021)).at(2), "&New");

    Commands commands;
    commands.handleEventsFor(&frame);
    // An item added at run time must send its id just like one from the resource.
    actionWithId(barOf(frame)->actions(), 8100)->trigger();
    ASSERT_EQ(commands.seen.size(), 1u);
    EXPECT_EQ(commands.seen[0].first, 8100u);

    menuBar.deleteItem(8100);
    // A separator can be deleted by its id too, here 8200. Without this call it would stay on top
    // of the menu.
    menuBar.deleteItem(8200);
    EXPECT_EQ(shownItems(submenuWithId(frame, 2021)).at(0), "&New");
    // The original menu has 7 entries, its two separators included.
    EXPECT_EQ(shownItems(submenuWithId(frame, 2021)).size(), 7u);
}

TEST_F(MenuBarTest, anAbsentItemRaisesAnExceptionAndChangesNothing)
{
    EXPECT_THROW(menuBar.deleteItem(8100), IException);
    EXPECT_THROW(menuBar.enableItem(4711), IException);
    // Id 2024 exists but is a plain item, so nothing can be inserted below it.
    EXPECT_THROW(menuBar.addAsFirst(IMenuItem(8100), 2024), IException);
    // The count is still 7, so the failed calls left no half-made entry behind.
    EXPECT_EQ(shownItems(submenuWithId(frame, 2021)).size(), 7u);
}

TEST_F(MenuBarTest, aLiteralAmpersandStaysVisible)
{
    menuBar.setText(2064, "Save & ~Refresh");
    // Qt reads a single "&" as a mnemonic mark, so the literal one must be doubled, while "~"
    // turns into a single "&". "Save & ~Refresh" thus becomes "Save && &Refresh".
    EXPECT_EQ(actionWithId(barOf(frame)->actions(), 2064)->text(), "Save && &Refresh");
}

TEST_F(MenuBarTest, f10OpensTheFirstMenu)
{
    frame.show();
    frame.widget()->activateWindow();
    // The key press needs an active window, so the test ends here if the frame does not become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
    QTest::keyClick(frame.widget(), Qt::Key_F10);
    // Id 2000 is the title of the first menu, File. An active title in the bar shows that F10
    // reached it.
    EXPECT_EQ(barOf(frame)->activeAction(), actionWithId(barOf(frame)->actions(), 2000));
}

// The accelerator keys send the same ids as the menu items, for example 2005 for Ctrl+P and for
// Print. Only the source differs, so a handler can tell a key from a menu choice.
TEST(AcceleratorTest, controlKeysReachTheCommandHandlerWithTheirIds)
{
    IFrameWindow frame(1000);
    IMenuBar menuBar(1000, &frame);
    IAccelerator accelerators(1000, &frame);
    Commands commands;
    commands.handleEventsFor(&frame);
    frame.show();
    frame.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.widget()));

    const std::pair<Qt::Key, unsigned long> keys[] = {{Qt::Key_P, 2005},
                                                      {Qt::Key_F, 2029},
                                                      {Qt::Key_N, 2020},
                                                      {Qt::Key_R, 2064}};
    for (const auto& [key, id] : keys) {
        SCOPED_TRACE(id);
        // Cleared for each key so that exactly one command can be expected from it.
        commands.seen.clear();
        QTest::keyClick(frame.widget(), key, Qt::ControlModifier);
        ASSERT_EQ(commands.seen.size(), 1u);
        EXPECT_EQ(commands.seen[0].first, id);
        EXPECT_EQ(commands.seen[0].second, ICommandEvent::accelerator);
    }
    commands.seen.clear();
    // Neither P without Ctrl nor Ctrl+Q is in the table, so neither may send a command.
    QTest::keyClick(frame.widget(), Qt::Key_P);
    QTest::keyClick(frame.widget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(commands.seen.empty());
}

TEST(AcceleratorTest, anUnknownTableRaisesAnException)
{
    IFrameWindow frame(1000);
    // No accelerator table has id 999, and the constructor itself reports this by throwing.
    EXPECT_THROW(IAccelerator(999, &frame), IException);
}

} // namespace
