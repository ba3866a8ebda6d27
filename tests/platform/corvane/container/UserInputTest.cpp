// Clicks, keys and requests of the user reach the container's handlers with the
// record they are about.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include "platform/corvane/container/ICnrHandler.h"
#include "platform/corvane/container/ICnrMenuHandler.h"
#include "platform/corvane/windows/IFocusHandler.h"
#include "platform/corvane/windows/IKeyboardHandler.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// Sends mouse, key, context menu and focus events to the container's Qt widgets and checks which
// handler calls come out, in what order and about which record. Recorder and the opening record
// write into one shared log of strings. The fixture attaches its handler after filling the
// container, and tests clear the log where setup would leave entries in the way of an exact
// comparison. Menu, keyboard and focus handlers are attached by the tests that need them.
std::string textOf(const ICnrObj* record)
{
    return record ? record->iconText().text() : "(none)";
}

struct Recorder : ICnrHandler {
    explicit Recorder(Log& log) : log(log) {}
    bool emphasisChanged(ICnrEmphasisEvent& event) override
    {
        static const char* names[] = {"selected", "cursored", "source"};
        const ICnrObj* record = event.object();
        // Asks the record for its state during the call, so the plus or minus also proves that the
        // record had changed before the handler was told.
        const bool on = event.attribute() == ICnrEmphasisEvent::selected   ? record->isSelected()
                        : event.attribute() == ICnrEmphasisEvent::cursored ? record->isCursored()
                                                                           : record->hasSourceEmphasis();
        // The attribute's value is the index into names, so the three strings have to stay in the
        // order of the enumeration.
        log.push_back(std::string(names[event.attribute()]) + (on ? "+" : "-") + textOf(record));
        return false;
    }
    bool treeExpanded(ICnrEvent& event) override
    {
        log.push_back("expanded " + textOf(event.object()));
        return false;
    }
    bool treeCollapsed(ICnrEvent& event) override
    {
        log.push_back("collapsed " + textOf(event.object()));
        return false;
    }
    bool enter(ICnrEvent& event) override
    {
        log.push_back("enter " + textOf(event.object()));
        return true;
    }
    bool help(ICnrEvent& event) override
    {
        log.push_back("help " + textOf(event.object()));
        return true;
    }
    Log& log;
};

struct OpeningRecord : TestRecord {
    OpeningRecord(const std::string& text, Log& log) : TestRecord(text), log(log) {}
    bool handleOpen(ICnrCtl*) override
    {
        log.push_back("open " + iconText().text());
        // True does not keep the container's enter handler from being called afterwards.
        return true;
    }
    Log& log;
};

struct UserInputTest : testing::Test {
    UserInputTest()
    {
        container->addObject(a);
        container->addObject(b);
        container->addObject(c);
        container->addObject(new TestRecord("b1"), b);
        handler.handleEventsFor(container.get());
    }
    QWidget* viewport() { return viewOf(*container)->viewport(); }

    std::unique_ptr<ICnrCtl> container = shownContainer();
    // Declared ahead of handler and a, which both take a reference to it as they are initialized.
    Log log;
    Recorder handler{log};
    OpeningRecord* a = new OpeningRecord("a", log);
    TestRecord* b = new TestRecord("b");
    TestRecord* c = new TestRecord("c");
};

}

TEST_F(UserInputTest, aClickAndTheArrowKeysMoveTheSelectionAndTheHandlerHearsOfEachRecord)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, placeOf(*container, "b"));
    // The order of the two calls for a click is left open, so the log is sorted before comparing.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"cursored+b", "selected+b"}));
    EXPECT_EQ(container->selectedObject(), b);

    log.clear();
    QTest::keyClick(viewOf(*container), Qt::Key_Down);
    // After a key the order is fixed: selection before cursor, and within each the record that
    // loses it before the one that gains it.
    EXPECT_EQ(log, (Log{"selected-b", "selected+c", "cursored-b", "cursored+c"}));
    EXPECT_TRUE(c->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(container->cursoredObject(), c);
}

TEST_F(UserInputTest, theProgramsSelectionAndCursorMovesAreReportedToo)
{
    container->setSelected(a);
    // Moves the cursor alone and leaves a selected, whereas setSelected moved both.
    container->setCursor(c);
    EXPECT_EQ(log, (Log{"selected+a", "cursored+a", "cursored-a", "cursored+c"}));
    EXPECT_TRUE(a->isSelected());
    container->setSourceEmphasis(b);
    EXPECT_EQ(log.back(), "source+b");
}

TEST_F(UserInputTest, openingAndClosingABranchIsReportedWithItsRecord)
{
    container->setCursor(b);
    log.clear();
    // Right opens the cursored branch without moving the cursor, which would add entries to the
    // log.
    QTest::keyClick(viewOf(*container), Qt::Key_Right);
    EXPECT_EQ(log, (Log{"expanded b"}));
    EXPECT_TRUE(b->isExpanded());
    EXPECT_EQ(shownRows(*container), (Log{"a", "b", "  b1", "c"}));

    QTest::keyClick(viewOf(*container), Qt::Key_Left);
    EXPECT_EQ(log.back(), "collapsed b");
    EXPECT_FALSE(b->isExpanded());

    container->expand(b);
    EXPECT_EQ(log.back(), "expanded b");
}

TEST_F(UserInputTest, enterAndADoubleClickAskTheRecordFirstThenTheHandler)
{
    container->setCursor(a);
    log.clear();
    QTest::keyClick(viewOf(*container), Qt::Key_Return);
    EXPECT_EQ(log, (Log{"open a", "enter a"}));

    log.clear();
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, placeOf(*container, "c"));
    // The click also moves selection and cursor to c, so just the last entry is checked.
    EXPECT_EQ(log.back(), "enter c");

    log.clear();
    // Near the bottom edge, below the last row: no record is there, so the handler is called with
    // a null object.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, QPoint(10, viewport()->height() - 5));
    EXPECT_EQ(log, (Log{"enter (none)"}));
}

TEST_F(UserInputTest, f1AsksForHelpAboutTheCursoredRecord)
{
    container->setCursor(c);
    log.clear();
    QTest::keyClick(viewOf(*container), Qt::Key_F1);
    EXPECT_EQ(log, (Log{"help c"}));
}

namespace {

struct MenuRecorder : ICnrMenuHandler {
    bool makePopUpMenu(ICnrMenuEvent& event) override
    {
        object = event.object();
        position = event.mousePosition();
        fromKeyboard = event.isFromKeyboard();
        ++requests;
        return true;
    }
    ICnrObj* object = nullptr;
    IPoint position;
    bool fromKeyboard = false;
    int requests = 0;
};

}

TEST_F(UserInputTest, aPopUpRequestNamesTheRecordUnderThePointerOrNone)
{
    MenuRecorder menus;
    menus.handleEventsFor(container.get());
    const QPoint overB = placeOf(*container, "b");
    QContextMenuEvent onB(QContextMenuEvent::Mouse, overB, viewport()->mapToGlobal(overB));
    // Delivered before sendEvent returns, so the event can live on the stack and the results are
    // ready at once.
    QApplication::sendEvent(viewport(), &onB);
    ASSERT_EQ(menus.requests, 1);
    EXPECT_EQ(menus.object, b);
    // The handler gets the position relative to the view and not to its viewport, so a header or
    // frame between them shifts it.
    const QPoint expected = viewport()->mapTo(viewOf(*container), overB);
    EXPECT_EQ(menus.position, IPoint(expected.x(), expected.y()));

    // Marks b as a menu handler might for its menu; the next request has to take the mark away,
    // even over empty space.
    container->setSourceEmphasis(b);
    const QPoint empty(20, viewport()->height() - 4);
    QContextMenuEvent onNothing(QContextMenuEvent::Mouse, empty, viewport()->mapToGlobal(empty));
    QApplication::sendEvent(viewport(), &onNothing);
    EXPECT_EQ(menus.object, nullptr);
    EXPECT_FALSE(b->hasSourceEmphasis()) << "the last menu's record loses its source emphasis";

    container->setCursor(c);
    // A keyboard request goes by the cursor: the point lies in the viewport's corner, yet the
    // record named is c.
    QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, QPoint(0, 0), viewport()->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(viewport(), &fromKey);
    EXPECT_EQ(menus.object, c);
    EXPECT_TRUE(menus.fromKeyboard);
}

namespace {

struct Keys : IKeyboardHandler {
    bool virtualKeyPress(IKeyboardEvent& event) override
    {
        // Shift pressed on its own is a key too; only the keys of interest count.
        if (event.virtualKey() != IKeyboardEvent::other)
            seen.push_back(event.virtualKey());
        // Handles Down alone; the other keys are noted and passed on.
        return event.virtualKey() == IKeyboardEvent::down;
    }
    bool characterKeyPress(IKeyboardEvent& event) override
    {
        characters += event.character().text();
        return false;
    }
    std::vector<IKeyboardEvent::VirtualKey> seen;
    std::string characters;
};

struct Focus : IFocusHandler {
    bool gotFocus(IWindowEvent&) override
    {
        log += "got ";
        return true;
    }
    bool lostFocus(IWindowEvent&) override
    {
        log += "lost ";
        return true;
    }
    std::string log;
};

}

TEST_F(UserInputTest, aKeyboardHandlerSeesKeysFirstAndAKeyItHandlesDoesNothingMore)
{
    Keys keys;
    keys.handleEventsFor(container.get());
    container->setSelected(a);
    QTest::keyClick(viewOf(*container), Qt::Key_Down);
    // Down would have moved the selection to b had the handler not taken it.
    EXPECT_EQ(container->selectedObject(), a);
    QTest::keyClick(viewOf(*container), Qt::Key_Tab);
    QTest::keyClick(viewOf(*container), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(viewOf(*container), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(viewOf(*container), "q");
    // Shift+Tab arrives as backTab, and the keypad's Enter as enter.
    EXPECT_EQ(keys.seen, (std::vector<IKeyboardEvent::VirtualKey>{IKeyboardEvent::down, IKeyboardEvent::tab,
                                                                  IKeyboardEvent::backTab, IKeyboardEvent::enter}));
    EXPECT_EQ(keys.characters, "q");
}

TEST_F(UserInputTest, theFocusHandlerHearsTheContainerGainAndLoseTheFocus)
{
    Focus focus;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The layout makes the window the parent of the container's widget, and Qt deletes children
    // along with their parent.
    layout->addWidget(container->widget());
    auto* elsewhere = new QLineEdit(&window);
    layout->addWidget(elsewhere);
    window.show();
    window.activateWindow();
    // Widgets gain the keyboard focus while their window is active, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Puts the focus elsewhere before the handler is attached, so that the log starts empty and
    // the gain that follows is a real change.
    elsewhere->setFocus();
    focus.handleEventsFor(container.get());

    container->setFocus();
    EXPECT_EQ(focus.log, "got ");
    EXPECT_TRUE(container->hasFocus());
    elsewhere->setFocus();
    EXPECT_EQ(focus.log, "got lost ");
    // The container's widget must not die with the window it was lent to.
    container->widget()->setParent(nullptr);
}
