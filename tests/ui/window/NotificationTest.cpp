// What the user sees when a background job reports to the main window: one box
// per report, with its title and text, in the order posted, from any thread.

#include "tests/ui/support/MainWindowFixture.h"
#include "tests/ui/support/WatchedMainWindow.h"

#include "platform/corvane/core/IThread.h"
#include "platform/corvane/core/IThreadFn.h"
#include "store/NotifyEvent.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/window/NotifyHandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

void post(const IWindow& window, std::uint8_t code, const IString& text, std::uint8_t flag = 1)
{
    ASSERT_TRUE(NotifyEvent(code, flag, text, 0).postTo(window));
}

// Waits until answerer answered count boxes, then lets any duplicate show up.
void awaitAnswers(const ModalAnswerer& answerer, int count)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.answered() >= count; }));
    processQueuedEvents();
}

struct Report {
    std::uint8_t code;
    const char* title;
    const char* text;
    QMessageBox::Icon icon;
};

// Records how each box shows its text as it opens, before the answerer clicks it.
struct BoxWatch : QObject {
    std::vector<QMessageBox::Icon> icons;
    std::vector<Qt::TextFormat> formats;
    BoxWatch() { qApp->installEventFilter(this); }
    ~BoxWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                icons.push_back(box->icon());
                formats.push_back(box->textFormat());
            }
        return false;
    }
};

class NotificationBoxTest : public MainWindowFixture, public testing::WithParamInterface<Report> {};

TEST_P(NotificationBoxTest, showsOneBoxWithItsTitleTextAndIcon)
{
    MainWindow window(1000);
    BoxWatch watch;
    ModalAnswerer answerer("OK", 2);
    post(window, GetParam().code, "/home/ann/<b>saved</b>.reg");
    awaitAnswers(answerer, 1);

    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.titles()[0], GetParam().title);
    EXPECT_EQ(answerer.texts()[0], GetParam().text);
    ASSERT_EQ(watch.icons.size(), 1u);
    EXPECT_EQ(watch.icons[0], GetParam().icon);
    // The path's markup is shown as the characters it is made of.
    EXPECT_EQ(watch.formats[0], Qt::PlainText);
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NotificationBoxTest,
    testing::Values(
        Report{1, "Import File Notification",
               "An error has occured during the import of file/home/ann/<b>saved</b>.reg", QMessageBox::Critical},
        Report{2, "Import File Notification", "The import of/home/ann/<b>saved</b>.reg has completed sucessfully.",
               QMessageBox::Information},
        Report{3, "Export File Notification", "An error has occured during the export of key/home/ann/<b>saved</b>.reg",
               QMessageBox::Critical},
        Report{4, "Export File Notification", "The export of/home/ann/<b>saved</b>.reg has completed sucessfully.",
               QMessageBox::Information},
        Report{5, "Print notification", "An error occured while printing/home/ann/<b>saved</b>.reg",
               QMessageBox::Critical},
        Report{6, "Print notification", "/home/ann/<b>saved</b>.reg has been spooled successfully.",
               QMessageBox::Information}),
    [](const testing::TestParamInfo<Report>& info) { return "code" + std::to_string(info.param.code); });

using NotificationTest = MainWindowFixture;

TEST_F(NotificationTest, aFinishedImportRebuildsTheTreeOnlyAfterItsBoxIsAnswered)
{
    WatchedMainWindow window;
    ModalAnswerer answerer("OK");
    std::vector<int> answeredAtRebuild;
    std::vector<bool> expandRoot;
    window.onRebuild = [&](bool expand) {
        answeredAtRebuild.push_back(answerer.answered());
        expandRoot.push_back(expand);
    };
    post(window, 2, "in.reg", 0);
    awaitAnswers(answerer, 1);

    EXPECT_EQ(answeredAtRebuild, std::vector<int>{1});
    EXPECT_EQ(expandRoot, std::vector<bool>{true});
}

TEST_F(NotificationTest, onlyAFinishedImportRebuildsTheTree)
{
    WatchedMainWindow window;
    int rebuilds = 0;
    window.onRebuild = [&](bool) { ++rebuilds; };
    ModalAnswerer answerer("OK", 6);
    for (std::uint8_t code : {1, 3, 4, 5, 6, 7})
        post(window, code, "x.reg");
    awaitAnswers(answerer, 5);
    EXPECT_EQ(answerer.answered(), 5);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(NotificationTest, aLongTextIsCutTo255Characters)
{
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    const std::string path = "/" + std::string(300, 'p');
    post(window, 3, IString(path));
    awaitAnswers(answerer, 1);

    const std::string expected = ("An error has occured during the export of key" + path).substr(0, 255);
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts()[0], IString(expected));
}

TEST_F(NotificationTest, aCutNeverSplitsACharacter)
{
    MainWindow window(1000);
    ModalAnswerer answerer("OK");
    // "The export of" is 13 bytes; two-byte characters then end at odd offsets,
    // so byte 255 falls inside one.
    std::string path;
    while (path.size() < 300)
        path += "\xc3\xa9";
    post(window, 4, IString(path));
    awaitAnswers(answerer, 1);

    ASSERT_EQ(answerer.answered(), 1);
    const QString shown = QString::fromStdString(answerer.texts()[0].text());
    EXPECT_EQ(shown, "The export of" + QString(121, QChar(0xe9)));
}

TEST_F(NotificationTest, userEventsOutsideTheNotificationsPassTheHandlerUntouched)
{
    MainWindow window(1000);
    NotifyHandler handler(&window);
    for (unsigned long id : {NotifyEventBase, NotifyEventBase + 8, 0x0020ul}) {
        IEvent event(id, 0, 0);
        EXPECT_FALSE(handler.dispatchHandlerEvent(event)) << id;
    }
    ModalAnswerer answerer("OK");
    for (unsigned long id : {NotifyEventBase, NotifyEventBase + 8})
        ASSERT_TRUE(window.postEvent(IEvent(id, 0, 0)));
    processQueuedEvents();
    EXPECT_EQ(answerer.answered(), 0);
    EXPECT_TRUE(window.isVisible());
}

// A background job that reports three results, one after the other.
struct ReportingJob : IThreadFn {
    ReportingJob(const IWindow& window, std::atomic<bool>& posted) : window(window), posted(posted) {}
    void run() override
    {
        NotifyEvent(4, 1, "HKEY_USERS", 0).postTo(window);
        NotifyEvent(6, 1, "HKEY_LOCAL_MACHINE", 0).postTo(window);
        NotifyEvent(1, 0, "broken.reg", 0).postTo(window);
        posted = true;
    }
    const IWindow& window;
    std::atomic<bool>& posted;
};

TEST_F(NotificationTest, reportsPostedFromAnotherThreadShowOnceEachInTheOrderPosted)
{
    MainWindow window(1000);
    ModalAnswerer answerer("OK", 4);
    std::atomic<bool> posted = false;
    {
        IThread thread(IReference<IThreadFn>(new ReportingJob(window, posted)), false);
    }
    // The first thread is busy until the job has posted everything.
    while (!posted)
        std::this_thread::yield();
    awaitAnswers(answerer, 3);

    EXPECT_EQ(answerer.answered(), 3);
    EXPECT_EQ(answerer.texts(), (std::vector<IString>{"The export ofHKEY_USERS has completed sucessfully.",
                                                      "HKEY_LOCAL_MACHINE has been spooled successfully.",
                                                      "An error has occured during the import of filebroken.reg"}));
}

} // namespace
