// Message boxes: answered on a display by clicking the real box; without one,
// written to standard error with the default button's answer.

#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "tests/support/ModalAnswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxTest, theClickedButtonIsTheAnswer)
{
    IFrameWindow frame(1000);
    struct Case {
        unsigned long style;
        const char* button;
        IMessageBox::Response answer;
    };
    // Some styles appear twice with different buttons, such as Yes and No. This shows that the
    // answer follows the click and not the style's default button.
    const Case cases[] = {
        {IMessageBox::okButton | IMessageBox::informationIcon, "OK", IMessageBox::ok},
        {IMessageBox::yesNoButton | IMessageBox::warningIcon, "No", IMessageBox::no},
        {IMessageBox::yesNoButton | IMessageBox::warningIcon, "Yes", IMessageBox::yes},
        {IMessageBox::okCancelButton, "Cancel", IMessageBox::cancel},
        {IMessageBox::retryCancelButton | IMessageBox::errorIcon, "Retry", IMessageBox::retry},
        {IMessageBox::enterCancelButton | IMessageBox::warningIcon, "Enter", IMessageBox::enter},
        {IMessageBox::enterCancelButton | IMessageBox::warningIcon, "Cancel", IMessageBox::cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The answerer must exist before show() is called, because show() does not return until
        // the box has been answered.
        ModalAnswerer answerer(c.button);
        IMessageBox box(&frame);
        box.setTitle("Confirm Value Delete");
        EXPECT_EQ(box.show("Are you sure you want to delete this value?", c.style), c.answer);
        // Exactly one box must have been answered before the first title and text are read from
        // the lists.
        ASSERT_EQ(answerer.answered(), 1);
        EXPECT_EQ(answerer.titles()[0], "Confirm Value Delete");
        EXPECT_EQ(answerer.texts()[0], "Are you sure you want to delete this value?");
    }
}

TEST(MessageBoxTest, theTextIsShownAsPlainTextNotMarkup)
{
    QString shownFormat;
    // Look at the real box while it is up, then let the answerer close it.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            shownFormat = box->textFormat() == Qt::PlainText ? "plain" : "other";
    });
    ModalAnswerer answerer("OK");
    IMessageBox box(nullptr);
    box.setTitle("Import File Notification");
    box.show("The import of <b>a.reg</b> has completed sucessfully.", IMessageBox::okButton);
    // The tags must come through as typed, because a file name may contain characters that look
    // like markup.
    EXPECT_EQ(answerer.texts().at(0), "The import of <b>a.reg</b> has completed sucessfully.");
    EXPECT_EQ(shownFormat, "plain");
}

// The first answerer looks for a button that the box does not have, so it must leave the box open
// for the second one. It may look more than once, which is why its misses are checked as at least
// 1.
TEST(MessageBoxTest, aBoxWithoutTheWantedButtonIsLeftToTheUser)
{
    ModalAnswerer wrong("Maybe");
    ModalAnswerer right("OK");
    IMessageBox box(nullptr);
    EXPECT_EQ(box.show("text", IMessageBox::okButton), IMessageBox::ok);
    EXPECT_EQ(wrong.answered(), 0);
    EXPECT_GE(wrong.unanswerable(), 1);
    EXPECT_EQ(right.answered(), 1);
}

struct Headless {
    // The answer of the box, or -1 if the program did not end normally.
    int exitCode;
    QString out;
    QString err;
};

// Runs the headless box program with environment changes; names mapped to an empty
// value are removed.
Headless runHeadless(unsigned long style, const QList<std::pair<QString, QString>>& environment)
{
    // The child inherits the environment of the tests, less the three variables that choose a
    // platform or display. The caller's entries are inserted after the removal, so a test can set
    // one of the three again.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(HEADLESS_BOX, {QString::number(style)});
    // Waits without a time limit, because -1 turns the timeout off.
    process.waitForFinished(-1);
    // The exit code has no meaning after a crash, so -1 stands in for it and matches none of the
    // expected answers.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(MessageBoxTest, withoutADisplayTheBoxGoesToStandardErrorWithTheDefaultAnswer)
{
    struct Case {
        unsigned long style;
        IMessageBox::Response answer;
    };
    // Without defButton2 the first button answers, and with it the second: yesNoButton gives yes,
    // and yesNoButton with defButton2 gives no. The icon has no influence on the answer.
    const Case cases[] = {
        {IMessageBox::okButton, IMessageBox::ok},
        {IMessageBox::yesNoButton, IMessageBox::yes},
        {IMessageBox::yesNoButton | IMessageBox::defButton2, IMessageBox::no},
        {IMessageBox::okCancelButton | IMessageBox::defButton2, IMessageBox::cancel},
        {IMessageBox::retryCancelButton | IMessageBox::errorIcon, IMessageBox::retry},
        {IMessageBox::enterCancelButton | IMessageBox::warningIcon, IMessageBox::enter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const Headless run = runHeadless(c.style, {});
        // The program returns the answer of show() from main, so it arrives here as the exit code.
        EXPECT_EQ(run.exitCode, c.answer);
        EXPECT_EQ(run.out, "display 0\n");
        EXPECT_EQ(run.err, "Headless title\nLine one\nline two\n");
    }
}

TEST(MessageBoxTest, aDisplayThatCannotBeOpenedCountsAsNoDisplay)
{
    // The variable is set, but no X server is expected at that number. A set variable alone must
    // not count as a display.
    const Headless x11 = runHeadless(IMessageBox::okButton, {{"DISPLAY", ":4711"}});
    EXPECT_EQ(x11.exitCode, IMessageBox::ok);
    EXPECT_EQ(x11.out, "display 0\n");
    // Only the end is compared, because other messages may be written to standard error before the
    // box.
    EXPECT_TRUE(x11.err.endsWith("Headless title\nLine one\nline two\n")) << x11.err.toStdString();

    // Asking for the xcb platform by name must give the same result as leaving the choice open.
    const Headless asked = runHeadless(IMessageBox::okButton, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}});
    EXPECT_EQ(asked.exitCode, IMessageBox::ok);
    EXPECT_EQ(asked.out, "display 0\n");
}

} // namespace
