// Several handlers on one window, the owner chain, and the frame's close.

#include "platform/corvane/core/IException.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/ICommandHandler.h"
#include "platform/corvane/windows/IFrameHandler.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Records its name in a shared log; handles the commands it is told to.
struct Logger : ICommandHandler {
    // The log is kept by reference, so the string must outlive the logger. The tests declare the
    // string first, which means it is destroyed last.
    Logger(std::string name, std::string& log, bool handles) : name(std::move(name)), log(log), handles(handles) {}
    bool command(ICommandEvent& event) override
    {
        // Each entry ends in a space, so one string shows both who was asked and in which order,
        // as in "second2064 first2064 ".
        log += name + std::to_string(event.commandId()) + " ";
        // True ends the event at this handler. False passes it to the next handler and, after the
        // last one, to the owner window.
        return handles;
    }
    std::string name;
    std::string& log;
    bool handles;
};

// Picks a menu item by id, as a user would, by triggering its Qt action. The id must exist in the
// frame's menu bar, because the search result is used without a null check.
void choose(IFrameWindow& frame, unsigned long id)
{
    // The type is spelled out as std::function because the lambda calls itself by name to descend
    // into submenus, which a plain auto variable would not allow.
    std::function<QAction*(const QList<QAction*>&)> find = [&](const QList<QAction*>& actions) -> QAction* {
        for (QAction* action : actions) {
            // An action's own id is compared before its submenu is searched, so the id of a
            // submenu's title finds the title itself.
            if (action->data().toULongLong() == id)
                return action;
            if (action->menu())
                if (QAction* found = find(action->menu()->actions()))
                    return found;
        }
        return nullptr;
    };
    find(static_cast<QMainWindow*>(frame.widget())->menuBar()->actions())->trigger();
}

// Handlers are asked in the reverse order of attachment. While third is attached it takes the
// event and the other two stay silent. Once it is detached, second is asked and declines, and
// first takes the event.
TEST(HandlerTest, theLastAttachedIsAskedFirstAndAHandledEventGoesNoFurther)
{
    IFrameWindow frame(1000);
    IMenuBar menuBar(1000, &frame);
    std::string log;
    Logger first("first", log, true), second("second", log, false), third("third", log, true);
    first.handleEventsFor(&frame);
    second.handleEventsFor(&frame);
    third.handleEventsFor(&frame);

    choose(frame, 2064);
    EXPECT_EQ(log, "third2064 ");

    log.clear();
    third.stopHandlingEventsFor(&frame);
    choose(frame, 2064);
    EXPECT_EQ(log, "second2064 first2064 ");
}

TEST(HandlerTest, aDestroyedHandlerIsNoLongerAsked)
{
    IFrameWindow frame(1000);
    IMenuBar menuBar(1000, &frame);
    std::string log;
    Logger kept("kept", log, true);
    kept.handleEventsFor(&frame);
    {
        // This logger is attached last and would be asked first. It declines, so kept is asked
        // either way, and only a leading "gone2006 " in the log would show that the dead handler
        // was still registered.
        Logger gone("gone", log, false);
        gone.handleEventsFor(&frame);
    }
    choose(frame, 2006);
    EXPECT_EQ(log, "kept2006 ");
}

TEST(HandlerTest, anUnhandledCommandTravelsUpTheOwnerChain)
{
    // Each window names the one before it as its owner: dialog, then middle, then top. The menu
    // bar sits on the dialog, so the command starts there and climbs only because the first two
    // loggers decline.
    IFrameWindow top(1000);
    IFrameWindow middle(1010, &top);
    IFrameWindow dialog(1014, &middle);
    IMenuBar menuBar(1000, &dialog);
    std::string log;
    Logger atDialog("dialog", log, false), atMiddle("middle", log, false), atTop("top", log, true);
    atDialog.handleEventsFor(&dialog);
    atMiddle.handleEventsFor(&middle);
    atTop.handleEventsFor(&top);

    choose(dialog, 2029);
    EXPECT_EQ(log, "dialog2029 middle2029 top2029 ");
}

TEST(HandlerTest, aWindowDestroyedBeforeItsHandlerLeavesTheHandlerUsable)
{
    std::string log;
    Logger handler("h", log, true);
    // The frame lives on the heap so that it can end before the handler attached to it, the
    // reverse of the usual order of locals.
    auto frame = std::make_unique<IFrameWindow>(1000);
    handler.handleEventsFor(frame.get());
    frame.reset();

    IFrameWindow other(1000);
    IMenuBar menuBar(1000, &other);
    // Attaching the same handler again shows that it holds no stale link to the destroyed frame.
    handler.handleEventsFor(&other);
    choose(other, 2001);
    EXPECT_EQ(log, "h2001 ");
}

// A true answer from closed keeps the frame open, and a false one lets it close. The counter tells
// whether and when the handler was asked.
struct Closing : IFrameHandler {
    explicit Closing(bool keepOpen) : keepOpen(keepOpen) {}
    bool closed(IWindowEvent&) override
    {
        ++calls;
        return keepOpen;
    }
    bool keepOpen;
    int calls = 0;
};

TEST(FrameHandlerTest, closeIsQueuedAndAFrameHandlerMayKeepTheFrameOpen)
{
    IFrameWindow frame(1000);
    Closing keeper(true);
    keeper.handleEventsFor(&frame);
    frame.show();

    frame.close();
    // close() only queues the request, so the handler has not been asked until the events are
    // processed.
    EXPECT_EQ(keeper.calls, 0);
    QApplication::processEvents();
    EXPECT_EQ(keeper.calls, 1);
    EXPECT_TRUE(frame.isVisible());

    // The same handler now agrees, so the second request hides the frame and brings the count to
    // 2.
    keeper.keepOpen = false;
    frame.close();
    QApplication::processEvents();
    EXPECT_EQ(keeper.calls, 2);
    EXPECT_FALSE(frame.isVisible());
}

TEST(FrameHandlerTest, theExitOfTheSystemMenuClosesTheFrameThroughItsHandlers)
{
    IFrameWindow frame(1000);
    Closing watcher(false);
    watcher.handleEventsFor(&frame);
    frame.show();
    // The system command takes the same queued route as close(), so the watcher is asked once, and
    // only during processEvents.
    EXPECT_TRUE(frame.systemCommandDefault(IFrameWindow::closeCommand));
    QApplication::processEvents();
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_FALSE(frame.isVisible());
}

struct Throwing : ICommandHandler {
    bool command(ICommandEvent&) override { throw IException("menu item 8100 not found", true); }
};

TEST(HandlerTest, anExceptionFromAHandlerEndsTheMessageLoopAndReachesTheCaller)
{
    IFrameWindow frame(1000);
    IMenuBar menuBar(1000, &frame);
    Throwing thrower;
    thrower.handleEventsFor(&frame);
    frame.show();
    // The zero timer fires only when the loop runs, so the exception is thrown inside run() and
    // not before it.
    QTimer::singleShot(0, [&] { choose(frame, 2064); });
    try {
        IApplication::current().run();
        // Reached only if run() returns normally, which would mean that the exception got lost on
        // its way through the loop.
        ADD_FAILURE() << "the loop ended without the exception";
    } catch (const IException& exception) {
        EXPECT_EQ(exception.text(), "menu item 8100 not found");
        EXPECT_TRUE(exception.isRecoverable());
    }
    // The exception ends the loop but does not close the window.
    EXPECT_TRUE(frame.isVisible());
}

} // namespace
