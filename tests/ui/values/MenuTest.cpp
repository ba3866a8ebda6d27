// The menu bar follows the current record, and the pop-up menus of both views
// offer what fits the record and the column under the pointer.

#include "tests/support/CommandRecorder.h"
#include "tests/ui/values/ValueListFixture.h"

#include "platform/corvane/container/ICnrMenuHandler.h"
#include "store/ValueType.h"
#include "ui/MenuBarState.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/KeyTreePopUpMenu.h"
#include "ui/values/ValueRecord.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using Items = std::vector<std::string>;

namespace {

// A menu's items as the user reads them: "-" for a separator, "(off)" after a
// disabled item, a submenu's title with ">".
Items itemsOf(const QMenu* menu)
{
    Items items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items.push_back("-");
            continue;
        }
        // Qt keeps the mnemonic marker in an action's text, so it is removed to let tests name
        // items as they are seen.
        std::string text = action->text().remove('&').toStdString();
        // The submenu mark goes on before the state, so a disabled submenu would read "New >
        // (off)".
        if (action->menu())
            text += " >";
        if (!action->isEnabled())
            text += " (off)";
        items.push_back(text);
    }
    return items;
}

QMenu* shownPopUp()
{
    // With no pop-up open, or one that is not a menu, the cast gives null, which is what tests for
    // "no menu" compare with.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

// Shows key k with a string, a number and the (Default) row, the three kinds of row the menus tell
// apart. Whether a menu is open is read from the application's active pop-up, so a test has to
// close one menu before it asks for the next.
class MenuTest : public ValueListFixture {
protected:
    void SetUp() override
    {
        ValueListFixture::SetUp();
        writeString("k", "text", "t");
        writeDword("k", "number", 1);
        openWindow();
        showValues(keyRecord("k"));
    }

    bool enabled(unsigned long id) const { return menuAction(*window, id)->isEnabled(); }

    // The Edit menu's items, top to bottom.
    Items editMenu() const { return itemsOf(menuAction(*window, 2021)->menu()); }

    // Asks for the pop-up menu over column of row (empty space when row is empty)
    // as a right click does; the menu it opened, or null.
    QMenu* popUpOver(const std::string& rowName, int column)
    {
        QTreeView* view = listView();
        // This point near the bottom edge lies below the last row as long as the few rows do not
        // fill the view. A rowName that no row has also leaves the point here, so a misspelt name
        // gives the empty-space menu and not a failure.
        QPoint at(20, view->viewport()->height() - 4);
        if (!rowName.empty()) {
            // The row is found by its text in the name column, but the point is taken from the
            // column asked for, so one name can be tried over several columns.
            QAbstractItemModel* model = view->model();
            for (int index = 0; index < model->rowCount(); ++index)
                if (model->index(index, ValueListColumn::nameColumn).data().toString().toStdString() == rowName)
                    at = view->visualRect(model->index(index, column)).center();
        }
        // The position is in the viewport's coordinates and the event goes to the viewport, as Qt
        // does with a real click. sendEvent returns once the event is handled, so the menu has to
        // open without blocking for the next line to find it.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &request);
        return shownPopUp();
    }

    // A closed menu is deleted from the event queue, not at once, so the queue is run here to
    // clear it before the next menu opens. With no menu open this does nothing but run the queue.
    void closePopUp()
    {
        if (QMenu* menu = shownPopUp())
            menu->close();
        processQueuedEvents();
    }
};

TEST_F(MenuTest, theMenuBarFollowsTheKindOfKey)
{
    // 2023 New Key, 2024-2026 New values, 2027 Delete, 2028 Rename, 2008 Close Profile.
    const unsigned long ids[] = {2023, 2024, 2025, 2026, 2027, 2028, 2008};
    // States go with ids by position: a profile, for example, has true first and last, which
    // enables 2023 and 2008 and disables the five between.
    const std::pair<std::uint8_t, std::vector<bool>> cases[] = {
        {KeyRecordComputer, {false, false, false, false, false, false, false}},
        {KeyRecordProfile, {true, false, false, false, false, false, true}},
        {KeyRecordRoot, {true, true, true, true, false, false, false}},
        {KeyRecordSubKey, {true, true, true, true, true, true, false}},
    };
    for (const auto& [kind, states] : cases)
        for (std::size_t i = 0; i < std::size(ids); ++i) {
            // From the opposite state, so each case sets every item itself.
            menuAction(*window, ids[i])->setEnabled(!states[i]);
            updateMenuBarForKeyKind(window->menuBar, kind);
            EXPECT_EQ(enabled(ids[i]), states[i]) << "kind " << int(kind) << ", item " << ids[i];
        }
}

TEST_F(MenuTest, aSelectedValuePutsModifyAtTheTopOfEditOnceAndAKeyTakesItAway)
{
    // The state a selected sub-key gives the menu bar, whatever was selected before.
    updateMenuBarForKeyKind(window->menuBar, KeyRecordSubKey);
    const Items plain = editMenu();
    // Makes sure that the starting menu has no Modify; otherwise the insertion expected below
    // would be compared with a wrong base.
    ASSERT_EQ(plain.at(0), "New >");

    list->setSelected(row("text"));
    // A second value selected straight after the first must not add a second Modify and separator.
    list->setSelected(row("number"));
    Items expected = plain;
    expected.insert(expected.begin(), {"Modify", "-"});
    EXPECT_EQ(editMenu(), expected);
    EXPECT_TRUE(enabled(2027));
    EXPECT_TRUE(enabled(2028));

    // The unnamed value can be modified but neither deleted nor renamed, so Modify stays while the
    // two others go off.
    list->setSelected(row("(Default)"));
    EXPECT_EQ(editMenu().at(0), "Modify");
    EXPECT_FALSE(enabled(2027));
    EXPECT_FALSE(enabled(2028));

    updateMenuBarForKeyKind(window->menuBar, KeyRecordSubKey);
    EXPECT_EQ(editMenu(), plain);
    // A second update finds no Modify to take away and must not remove the first two ordinary
    // items in its place.
    updateMenuBarForKeyKind(window->menuBar, KeyRecordSubKey);
    EXPECT_EQ(editMenu(), plain);
}

TEST_F(MenuTest, theValuePopUpMenusFollowTheColumnAndTheRow)
{
    const Items newMenu{"New >"};
    // An empty row name asks over empty space, where there is no value to act on and New alone is
    // offered.
    EXPECT_EQ(itemsOf(popUpOver("", ValueListColumn::nameColumn)), newMenu);
    closePopUp();

    EXPECT_EQ(itemsOf(popUpOver("text", ValueListColumn::nameColumn)),
              (Items{"Modify", "-", "New >", "-", "Delete", "Rename"}));
    EXPECT_EQ(list->cursoredObject(), row("text")) << "the menu's commands act on the row under the pointer";
    EXPECT_TRUE(row("text")->hasSourceEmphasis());
    closePopUp();

    EXPECT_EQ(itemsOf(popUpOver("(Default)", ValueListColumn::nameColumn)),
              (Items{"Modify", "-", "New >", "-", "Delete (off)", "Rename (off)"}));
    closePopUp();

    // Over the data the menu ends after New, since Delete and Rename belong to the name column.
    EXPECT_EQ(itemsOf(popUpOver("number", ValueListColumn::dataColumn)), (Items{"Modify", "-", "New >"}));
    EXPECT_EQ(list->cursoredObject(), row("number"));
    closePopUp();

    // No menu opens over the icon, so nothing has to be closed here.
    EXPECT_EQ(popUpOver("number", ValueListColumn::iconColumn), nullptr);
}

TEST_F(MenuTest, aPopUpItemReachesTheMainWindowAndTheMenuGoesAway)
{
    CommandRecorder recorder;
    recorder.handleEventsFor(window.get());
    // QPointer turns null when the menu is deleted, which the last check relies on; a plain
    // pointer would dangle.
    QPointer<QMenu> menu = popUpOver("text", ValueListColumn::nameColumn);
    ASSERT_TRUE(menu);

    QAction* rename = nullptr;
    // Items carry their command number as data, so the search does not depend on the item's text.
    for (QAction* action : menu->actions())
        if (action->data().toULongLong() == 2028)
            rename = action;
    ASSERT_NE(rename, nullptr);
    // A click closes the menu first, then sends the command.
    menu->close();
    // rename belongs to the closed menu, so this works only because the deletion waits for the
    // event queue. It must stay ahead of processQueuedEvents.
    rename->trigger();
    processQueuedEvents();

    EXPECT_EQ(recorder.commands, std::vector<unsigned long>{2028});
    EXPECT_TRUE(menu.isNull()) << "a closed pop-up menu is deleted";
}

TEST_F(MenuTest, aCommandThatRunsAModalLoopOutlivesNoPartOfItsMenu)
{
    // Delete asks in a modal box while the menu's click is still being handled.
    struct ModalCommand : ICommandHandler {
        // Runs a nested event loop, as a modal box would, and then notes whether the menu outlived
        // it. The zero timer ends the loop once it has begun to run events.
        bool command(ICommandEvent&) override
        {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
            menuAfterModalLoop = !menu.isNull();
            return false;
        }
        QPointer<QMenu> menu;
        // Starts as false, so the test also fails if the command never arrives.
        bool menuAfterModalLoop = false;
    } modal;
    modal.handleEventsFor(window.get());
    QPointer<QMenu> menu = popUpOver("text", ValueListColumn::nameColumn);
    ASSERT_TRUE(menu);
    modal.menu = menu;

    // The click, as the window's event loop handles it.
    QEventLoop windowLoop;
    // Qt holds back a deleteLater until control returns to the loop level that asked for it. The
    // click therefore has to come from inside a running loop; closed outside any loop, the menu
    // could be deleted by the nested one and the test would not match real use.
    QTimer::singleShot(0, &windowLoop, [&] {
        menu->close();
        // The last item on this row is Rename; any item would do, since the handler treats every
        // command alike.
        menu->actions().last()->trigger();
        windowLoop.quit();
    });
    windowLoop.exec();
    EXPECT_TRUE(modal.menuAfterModalLoop) << "the menu must stay while its click is handled";

    // The click is over, so the deletion that was held back may now happen.
    processQueuedEvents();
    EXPECT_TRUE(menu.isNull());
}

TEST_F(MenuTest, theKeyTreePopUpMenusFollowTheKind)
{
    KeyTree& tree = window->keyTree;
    auto popUpFor = [&](KeyRecord* record) {
        // A null record stands for a request over empty space, which must be left unhandled and
        // open nothing.
        ICnrMenuEvent request(&tree, record, IPoint(5, 5), false);
        const bool handled = showKeyTreePopUpMenu(tree, request);
        EXPECT_EQ(handled, record != nullptr);
        QMenu* menu = shownPopUp();
        // The items are read before the menu is closed, because closing leads to its deletion.
        Items items = menu ? itemsOf(menu) : Items{};
        closePopUp();
        return items;
    };

    EXPECT_EQ(popUpFor(nullptr), Items{});
    // The first item names the opposite of the record's present state, so both states are set up
    // in turn.
    tree.expand(window->rootRecord);
    EXPECT_EQ(popUpFor(window->rootRecord), (Items{"Collapse", "-", "Disconnect (off)"}));
    tree.collapse(window->rootRecord);
    EXPECT_EQ(popUpFor(window->rootRecord), (Items{"Expand", "-", "Disconnect (off)"}));

    KeyRecord* users = rootRecord(RootUsers);
    EXPECT_EQ(popUpFor(users), (Items{"Expand", "New >", "Find ...", "-", "Delete (off)", "Rename (off)"}));

    KeyRecord* leaf = keyRecord("k");
    // k has no subkeys and nothing to expand, while the root above it has k itself and keeps
    // Expand enabled.
    EXPECT_EQ(popUpFor(leaf), (Items{"Expand (off)", "New >", "Find ...", "-", "Delete", "Rename"}));
    EXPECT_EQ(tree.cursoredObject(), leaf);
}

TEST_F(MenuTest, gainingTheFocusBringsTheMenuBarInLineWithTheSelectedValue)
{
    list->setSelected(row("(Default)"));
    // Puts the menu bar out of step with the selected row on purpose; the two ASSERTs confirm the
    // mismatch that the focus then has to repair.
    updateMenuBarForKeyKind(window->menuBar, KeyRecordSubKey);
    ASSERT_NE(editMenu().at(0), "Modify");
    ASSERT_TRUE(enabled(2027));

    list->widget()->activateWindow();
    // A widget gets the keyboard focus only in an active window, and activation takes time, so the
    // test waits for it before it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->widget()));
    list->setFocus();
    QCoreApplication::processEvents();

    EXPECT_EQ(editMenu().at(0), "Modify");
    EXPECT_FALSE(enabled(2027)) << "the (Default) row has no Delete";
}

enum class KeyboardRequest { menuKey, shiftF10 };

// One way of asking on one row of the value list. The key tree test runs for every case too, but
// reads just the request.
struct KeyboardMenuCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    KeyboardRequest request;
    const char* row;
    Items items;
};

class KeyboardMenuTest : public MenuTest, public testing::WithParamInterface<KeyboardMenuCase> {
protected:
    // Asks as the user does from the keyboard, with the focus in view.
    static void ask(QTreeView* view, KeyboardRequest request)
    {
        if (request == KeyboardRequest::shiftF10) {
            // Shift+F10 arrives as an ordinary key press, so the view's own key handling must open
            // the menu; the Menu key comes as a ready request.
            QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
            return;
        }
        // The window system turns the Menu key into a keyboard request for the
        // focused window, with the pointer wherever it happens to be.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), view->viewport()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(view->viewport(), &event);
    }
};

TEST_P(KeyboardMenuTest, inTheValueListOpensTheNameColumnMenuOfTheCursoredRow)
{
    // Selecting also moves the cursor to the row, and the menu must be for that row even though
    // the pointer position sent is a fixed corner.
    list->setSelected(row(GetParam().row));
    list->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->widget()));
    list->setFocus();

    ask(listView(), GetParam().request);

    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(itemsOf(shownPopUp()), GetParam().items);
    EXPECT_EQ(list->cursoredObject(), row(GetParam().row));
    closePopUp();
}

TEST_P(KeyboardMenuTest, inTheKeyTreeOpensTheMenuOfTheCursoredKey)
{
    KeyTree& tree = window->keyTree;
    KeyRecord* leaf = keyRecord("k");
    tree.setSelected(leaf);
    window->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    tree.setFocus();

    // The cast is unchecked and relies on the key tree's widget being a QTreeView.
    ask(static_cast<QTreeView*>(tree.widget()), GetParam().request);

    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(itemsOf(shownPopUp()), (Items{"Expand (off)", "New >", "Find ...", "-", "Delete", "Rename"}));
    closePopUp();
}

INSTANTIATE_TEST_SUITE_P(Requests, KeyboardMenuTest,
                         testing::Values(KeyboardMenuCase{"menuKeyOnText",
                                                          KeyboardRequest::menuKey,
                                                          "text",
                                                          {"Modify", "-", "New >", "-", "Delete", "Rename"}},
                                         KeyboardMenuCase{"shiftF10OnText",
                                                          KeyboardRequest::shiftF10,
                                                          "text",
                                                          {"Modify", "-", "New >", "-", "Delete", "Rename"}},
                                         KeyboardMenuCase{"shiftF10OnDefault",
                                                          KeyboardRequest::shiftF10,
                                                          "(Default)",
                                                          {"Modify", "-", "New >", "-", "Delete (off)",
                                                           "Rename (off)"}}),
                         [](const auto& info) { return std::string(info.param.name); });
