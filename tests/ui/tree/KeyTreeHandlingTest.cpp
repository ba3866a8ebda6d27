// The key tree under the user's hands: what stays selected when a branch opens or
// closes and when a click misses every row, the frame a pop-up menu leaves, the
// status line after a rename, and a column wide enough for the names shown.

#include "tests/ui/tree/KeyTreeFixture.h"

#include "tests/ui/support/MainWindowFixture.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTreeView>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const QString machine = "My Computer\\HKEY_LOCAL_MACHINE";
// Built from machine, so it has to stay below it: objects in one source file are initialized in
// the order of their definitions.
const QString apple = machine + "\\SOFTWARE\\Acme\\apple";

// Works the tree with mouse and keyboard events and reads the selection in separate places: the
// record the tree reports, the highlight in the view and the text of the status line. The tests
// compare them because each could go out of step with the others.
class KeyTreeHandlingTest : public KeyTreeFixture {
protected:
    void open()
    {
        openWindow();
        window->widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    }

    void click(const QString& displayPath, Qt::MouseButton button = Qt::LeftButton)
    {
        const QModelIndex index = row(displayPath);
        ASSERT_TRUE(index.isValid()) << displayPath.toStdString();
        // visualRect is in viewport coordinates, so a row scrolled out of sight would put the
        // click outside the viewport.
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), button, {}, view()->visualRect(index).center());
    }

    // A click on the row's expansion button, left of its icon.
    void clickButton(const QString& displayPath)
    {
        const QModelIndex index = row(displayPath);
        ASSERT_TRUE(index.isValid()) << displayPath.toStdString();
        // The row's rectangle begins after the indentation. Half an indentation to its left is the
        // middle of the button: with a left edge at 40 and an indentation of 20, the click lands
        // at 30. Nothing is scrolled here, so the row must already be in sight.
        const QRect place = view()->visualRect(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                          QPoint(place.left() - view()->indentation() / 2, place.center().y()));
    }

    QString statusText() const
    {
        // Without such a window, or if it is not a label, the cast gives null and the text is
        // empty, so a comparison with a path fails instead of crashing.
        auto* line = qobject_cast<QLabel*>(windowWithId(*window, 1002));
        return line ? line->text() : QString();
    }

    QString selectedPath() const
    {
        auto* record = static_cast<KeyRecord*>(window->keyTree.selectedObject());
        IString path;
        // The marker cannot be mistaken for a key's path, so a lost selection shows up clearly in
        // a failed comparison.
        return record ? QString::fromStdString(record->displayPath(path).c_str()) : QString("<none>");
    }

    bool highlighted(const QString& displayPath) const
    {
        return view()->selectionModel()->isSelected(row(displayPath));
    }

    // Opens every branch on the way down to displayPath with the keyboard.
    void showRow(const QString& displayPath)
    {
        // For "My Computer\HKEY_USERS\someone" this opens My Computer if needed, then HKEY_USERS,
        // and waits for someone to appear. The last level is brought into the tree but not opened
        // itself.
        const QStringList levels = displayPath.split('\\');
        QString path = levels.first();
        for (int i = 1; i < levels.size(); ++i) {
            // In a branch that is already open, the Right key may move the cursor to a child, so
            // it is pressed for closed ones only.
            if (!view()->isExpanded(row(path)))
                expandByUser(path);
            path += "\\" + levels[i];
            // A deeper level can come from a background scan, so its row may turn up some time
            // after the key press.
            ASSERT_TRUE(eventually([&] { return row(path).isValid(); })) << path.toStdString();
        }
    }
};

enum class Expansion { rightKey, plusKey, button };

struct ExpansionCase {
    const char* name;
    Expansion way;
};

class KeyTreeExpansionKeepsSelection : public KeyTreeHandlingTest, public testing::WithParamInterface<ExpansionCase> {};

TEST_P(KeyTreeExpansionKeepsSelection, onTheKeyThatWasExpanded)
{
    // The keys below give HKEY_LOCAL_MACHINE a branch that can be opened.
    createKeys({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\apple"});
    open();
    click(machine);
    ASSERT_EQ(selectedPath(), machine);

    switch (GetParam().way) {
    case Expansion::rightKey: QTest::keyClick(view(), Qt::Key_Right); break;
    case Expansion::plusKey: QTest::keyClick(view(), Qt::Key_Plus); break;
    case Expansion::button: clickButton(machine); break;
    }

    // The new rows and the sort after the opening are what could disturb the selection, so the
    // checks wait until the branch is open.
    ASSERT_TRUE(eventually([&] { return view()->isExpanded(row(machine)); }));
    EXPECT_EQ(selectedPath(), machine);
    EXPECT_TRUE(highlighted(machine));
    // The current index is a separate thing from the highlight in Qt: a row can be current without
    // being selected.
    EXPECT_EQ(view()->currentIndex(), row(machine));
    EXPECT_EQ(statusText(), machine);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyTreeExpansionKeepsSelection,
                         testing::Values(ExpansionCase{"rightKey", Expansion::rightKey},
                                         ExpansionCase{"plusKey", Expansion::plusKey},
                                         ExpansionCase{"expansionButton", Expansion::button}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyTreeHandlingTest, collapsingABranchMovesItsHiddenSelectionToTheCollapsedKey)
{
    createKeys({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\apple"});
    open();
    showRow(apple);
    // showRow leaves the cursor on the last branch it opened, so the key itself still has to be
    // clicked.
    click(apple);
    ASSERT_EQ(statusText(), apple);
    // Enabled for an ordinary key. Without this check, the disabled item at the end would not show
    // that the menu bar changed.
    ASSERT_TRUE(menuAction(*window, 2027)->isEnabled());

    // Closes the branch three levels above the selected key, so the new selection is the collapsed
    // key and not the nearest parent.
    clickButton(machine);

    ASSERT_FALSE(view()->isExpanded(row(machine)));
    EXPECT_EQ(selectedPath(), machine);
    EXPECT_TRUE(highlighted(machine));
    EXPECT_EQ(statusText(), machine);
    // A root cannot be deleted or renamed: the menu bar follows the new selection.
    EXPECT_FALSE(menuAction(*window, 2027)->isEnabled());
    EXPECT_FALSE(menuAction(*window, 2028)->isEnabled());
}

TEST_F(KeyTreeHandlingTest, collapsingABranchBesideTheSelectionLeavesItAlone)
{
    createKeys({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme\\apple", "HKEY_USERS\\someone"});
    open();
    showRow(apple);
    showRow("My Computer\\HKEY_USERS\\someone");
    // The click comes after both branches are open, since opening the second one moved the cursor
    // to HKEY_USERS.
    click(apple);

    clickButton("My Computer\\HKEY_USERS");

    EXPECT_EQ(selectedPath(), apple);
    EXPECT_EQ(statusText(), apple);
}

TEST_F(KeyTreeHandlingTest, aClickOnEmptySpaceKeepsTheSelectionAndItsHighlight)
{
    createKeys({"HKEY_USERS\\someone"});
    open();
    showRow("My Computer\\HKEY_USERS\\someone");
    click("My Computer\\HKEY_USERS\\someone");
    ASSERT_EQ(recordAt("My Computer\\HKEY_USERS\\someone")->icon(), 11001u);

    const QRect viewport = view()->viewport()->rect();
    // Three pixels inside the bottom right corner, where this short tree has no row: a viewport of
    // 400 by 300 gives the point 397, 297.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, QPoint(viewport.width() - 3, viewport.height() - 3));

    EXPECT_EQ(selectedPath(), "My Computer\\HKEY_USERS\\someone");
    EXPECT_TRUE(highlighted("My Computer\\HKEY_USERS\\someone"));
    // The same icon as before the click, so the key is still drawn in the same state.
    EXPECT_EQ(recordAt("My Computer\\HKEY_USERS\\someone")->icon(), 11001u);
    EXPECT_EQ(statusText(), "My Computer\\HKEY_USERS\\someone");
    EXPECT_TRUE(menuAction(*window, 2027)->isEnabled());
}

enum class MenuEnd { escape, command };

struct MenuEndCase {
    const char* name;
    MenuEnd end;
};

class KeyTreePopUpFrame : public KeyTreeHandlingTest, public testing::WithParamInterface<MenuEndCase> {};

TEST_P(KeyTreePopUpFrame, goesWhenTheMenuCloses)
{
    // The sub-key gives the expand command of the second case something to open.
    createKeys({"HKEY_USERS\\someone\\below"});
    open();
    showRow("My Computer\\HKEY_USERS\\someone");
    KeyRecord* someone = recordAt("My Computer\\HKEY_USERS\\someone");

    const QModelIndex index = row("My Computer\\HKEY_USERS\\someone");
    const QPoint at = view()->visualRect(index).center();
    // The event carries the position twice, in viewport and in screen coordinates, as a real right
    // click would.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view()->viewport(), &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The frame must be there while the menu is open; otherwise its absence at the end would prove
    // nothing.
    ASSERT_TRUE(someone->hasSourceEmphasis());

    if (GetParam().end == MenuEnd::escape) {
        QTest::keyClick(menu, Qt::Key_Escape);
    } else {
        QAction* expand = nullptr;
        // The item is found by the command number it carries, which does not depend on its text.
        for (QAction* action : menu->actions())
            if (action->data().toULongLong() == 8000)
                expand = action;
        ASSERT_NE(expand, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(expand).center());
    }
    // Closing the menu and running its command may leave events in the queue, and the frame is
    // checked after they are handled.
    processQueuedEvents();

    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(someone->hasSourceEmphasis());
}

INSTANTIATE_TEST_SUITE_P(Ends, KeyTreePopUpFrame,
                         testing::Values(MenuEndCase{"escape", MenuEnd::escape},
                                         MenuEndCase{"expandChosen", MenuEnd::command}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyTreeHandlingTest, aPopUpMenuFromTheKeyboardOpensBesideTheKeyInSight)
{
    // The name of 216 letters stretches the one column far beyond the window, and with it the
    // rectangle of the short key's row.
    createKeys({"HKEY_USERS\\short", "HKEY_USERS\\" + std::string(216, 'w')});
    open();
    window->widget()->resize(853, 500);
    processQueuedEvents();
    showRow("My Computer\\HKEY_USERS\\short");
    click("My Computer\\HKEY_USERS\\short");
    // Makes sure the case is the hard one. With a viewport 300 wide the column is over 600, so the
    // middle of the row lies out of sight and a menu placed there would miss the window.
    ASSERT_GT(view()->header()->sectionSize(0), 2 * view()->viewport()->width());

    QTest::keyClick(view(), Qt::Key_F10, Qt::ShiftModifier);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The new variable hides the method of the same name already in its own initializer, hence the
    // explicit this.
    const QRect row = view()->visualRect(this->row("My Computer\\HKEY_USERS\\short"));
    const QPoint rowStart = view()->viewport()->mapToGlobal(row.topLeft());
    const QRect inSight(view()->viewport()->mapToGlobal(QPoint(0, 0)), view()->viewport()->size());
    EXPECT_TRUE(inSight.contains(menu->pos())) << menu->pos().x() << "," << menu->pos().y();
    // Allows two row heights between the menu's top and the middle of the row: 40 pixels for rows
    // 20 high.
    EXPECT_LE(std::abs(menu->pos().y() - (rowStart.y() + row.height() / 2)), 2 * row.height());
    menu->close();
}

TEST_F(KeyTreeHandlingTest, renamingTheSelectedKeyShowsItsNewPathInTheStatusLine)
{
    createKeys({"HKEY_USERS\\old"});
    open();
    showRow("My Computer\\HKEY_USERS\\old");
    click("My Computer\\HKEY_USERS\\old");
    ASSERT_EQ(statusText(), "My Computer\\HKEY_USERS\\old");

    chooseMenuItem(*window, 2028);
    auto* editor = view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Selects the old name so that the typed text replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "renamed");
    QTest::keyClick(editor, Qt::Key_Return);
    processQueuedEvents();

    ASSERT_TRUE(keyExists("HKEY_USERS\\renamed"));
    // The selection has not moved, so the status line has to follow the rename itself and not a
    // change of selection.
    EXPECT_EQ(statusText(), "My Computer\\HKEY_USERS\\renamed");
}

TEST_F(KeyTreeHandlingTest, theColumnFitsTheShownNamesAfterScrollingThroughALongBranch)
{
    std::vector<std::string> keys;
    // Starting at 10000 gives each name five digits, so the byte order of the names is also their
    // numeric order: k10000 comes first and k11999 last.
    for (int i = 0; i < 2000; ++i)
        keys.push_back("HKEY_USERS\\many\\k" + std::to_string(10000 + i));
    createKeys(keys);
    open();
    window->widget()->resize(600, 400);
    showRow("My Computer\\HKEY_USERS\\many\\k10000");

    QTest::keyClick(view(), Qt::Key_End);
    processQueuedEvents();
    QTest::keyClick(view(), Qt::Key_R, Qt::ControlModifier);
    processQueuedEvents();
    // The last key has to be in the tree before the view goes back to the top, so that the whole
    // long branch has been loaded.
    ASSERT_TRUE(eventually([&] { return row("My Computer\\HKEY_USERS\\many\\k11999").isValid(); }));
    // Back at the top, the roots are in sight again and their rectangles can be measured.
    QTest::keyClick(view(), Qt::Key_Home);
    processQueuedEvents();

    const QModelIndex computer = row("My Computer");
    ASSERT_TRUE(computer.isValid());
    for (int i = 0; i < view()->model()->rowCount(computer); ++i) {
        const QModelIndex root = view()->model()->index(i, 0, computer);
        const QRect place = view()->visualRect(root);
        // The size hint is the width the row needs for its icon and text; a narrower rectangle
        // would cut the name off.
        EXPECT_GE(place.width(), view()->sizeHintForIndex(root).width()) << root.data().toString().toStdString();
    }
    // Narrower than the names: the user scrolls sideways to read them.
    const bool wider = view()->header()->sectionSize(0) > view()->viewport()->width();
    // The scroll bar has to be visible exactly when the column is wider than the viewport, so a
    // bar without need fails as well. The layout may settle late, hence the wait.
    EXPECT_TRUE(eventually([&] { return view()->horizontalScrollBar()->isVisible() == wider; })) << wider;
}

} // namespace
