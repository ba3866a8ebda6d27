// User events posted from other threads reach the window's handlers on the first
// thread, each once and in the order posted.

#include "platform/corvane/core/IThread.h"
#include "platform/corvane/core/IThreadFn.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IHandler.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr unsigned long posts = 500;

struct Collector : IHandler {
    bool dispatchHandlerEvent(IEvent& event) override
    {
        if (event.eventId() != 0x1001)
            return false;
        values.push_back(event.parameter1());
        onFirstThread = onFirstThread && std::this_thread::get_id() == firstThread;
        if (values.size() == posts && loop)
            loop->quit();
        return true;
    }
    std::vector<IEventParameter> values;
    std::thread::id firstThread = std::this_thread::get_id();
    bool onFirstThread = true;
    QEventLoop* loop = nullptr;
};

struct Poster : IThreadFn {
    Poster(IWindow* window, std::atomic<bool>& gone) : window(window), gone(gone) {}
    ~Poster() override { gone = true; }
    void run() override
    {
        for (unsigned long i = 0; i < posts; ++i)
            window->postEvent(IEvent(0x1001, i, 0));
    }
    IWindow* window;
    std::atomic<bool>& gone;
};

TEST(PostedEventTest, eventsFromAnotherThreadArriveOnceInOrderOnTheFirstThread)
{
    IFrameWindow frame(1000);
    Collector collector;
    collector.handleEventsFor(&frame);
    std::atomic<bool> jobGone = false;
    QEventLoop loop;
    collector.loop = &loop;
    {
        IThread thread(IReference<IThreadFn>(new Poster(&frame, jobGone)), false);
    }
    loop.exec();
    // Events still queued behind the last would show up as duplicates here.
    QApplication::processEvents();

    ASSERT_EQ(collector.values.size(), posts);
    for (unsigned long i = 0; i < posts; ++i)
        ASSERT_EQ(collector.values[i], i);
    EXPECT_TRUE(collector.onFirstThread);
    // The job lives as long as its thread holds it, and not longer.
    while (!jobGone)
        std::this_thread::yield();
}

TEST(PostedEventTest, eventsNoHandlerTakesAreDropped)
{
    IFrameWindow frame(1000);
    Collector collector;
    collector.handleEventsFor(&frame);
    frame.postEvent(IEvent(0x1008, 1, 0));
    frame.postEvent(IEvent(0x1001, 2, 0));
    QApplication::processEvents();
    EXPECT_EQ(collector.values, std::vector<IEventParameter>{2});
}

TEST(PostedEventTest, postingToAWindowThatIsGoneFails)
{
    auto frame = std::make_unique<IFrameWindow>(1000);
    IWindow* window = frame.get();
    EXPECT_TRUE(window->postEvent(IEvent(0x1001)));
    // The window object may outlive its widget (a parent took the widget with it).
    delete frame->widget();
    EXPECT_FALSE(window->postEvent(IEvent(0x1001)));
    QApplication::processEvents();
}

} // namespace
