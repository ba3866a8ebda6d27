// "Modify Binary Value" on its own: what it opens with, and what Ok and Cancel
// leave in the caller's bytes.

#include "dialogs/BinaryValueDialog.h"
#include "platform/corvane/windows/IFrameWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Gives each test a visible owner window for the dialog and a way to act on the dialog while it is
// modal.
class BinaryValueDialogTest : public testing::Test {
protected:
    BinaryValueDialogTest()
    {
        owner.sizeTo(ISize(640, 480));
        owner.show();
    }

    // Runs the dialog as the value list does; act runs in its modal loop and ends it.
    unsigned long run(BinaryValueDialog& dialog, std::function<void(QPlainTextEdit*)> act)
    {
        dialog.hexControl().renderFrom(0, false);
        // showModally() blocks until the dialog closes, so act is queued first and runs from the
        // dialog's own event loop. It has to end with a click on Ok or Cancel, or run() never
        // returns.
        QTimer::singleShot(0, [&] {
            // Until the window is active, QApplication::focusWidget() does not report the hex
            // control.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.widget()));
            act(static_cast<QPlainTextEdit*>(dialog.hexControl().widget()));
        });
        return dialog.showModally();
    }

    IFrameWindow owner{1000};
};

TEST_F(BinaryValueDialogTest, anEmptyValueOpensWithOneLineWhereTypedDigitsBecomeItsBytes)
{
    IString bytes;
    BinaryValueDialog dialog(&owner, 1011, "empty", &bytes);
    const unsigned long result = run(dialog, [&](QPlainTextEdit* hex) {
        EXPECT_EQ(hex->toPlainText().toStdString(), "0000:                         ");
        EXPECT_EQ(QApplication::focusWidget(), hex);
        // Four digits make two bytes, 0a and ff.
        QTest::keyClicks(hex, "0aff");
        dialog.buttons().okButton().click();
    });
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(bytes, IString(std::string("\x0a\xff")));
}

TEST_F(BinaryValueDialogTest, cancelLeavesTheBytesAsTheyWere)
{
    IString bytes("ABC");
    BinaryValueDialog dialog(&owner, 1011, "three", &bytes);
    const unsigned long result = run(dialog, [&](QPlainTextEdit* hex) {
        QTest::keyClick(hex, Qt::Key_Delete);
        QTest::keyClicks(hex, "99");
        // The control already holds the edit while the caller's bytes stay untouched. The literal
        // is split because B and C are hex digits and would be read as part of the \x99 escape.
        EXPECT_EQ(dialog.hexControl().data(), "\x99"
                                              "BC");
        dialog.buttons().cancelButton().click();
    });
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(bytes, "ABC");
}

TEST_F(BinaryValueDialogTest, theControlIsWideEnoughForEightBytesALine)
{
    IString bytes("ABCDEFGHIJ");
    BinaryValueDialog dialog(&owner, 1011, "ten", &bytes);
    run(dialog, [&](QPlainTextEdit* hex) {
        const QFontMetrics metrics(hex->font());
        const int x = metrics.horizontalAdvance(QLatin1Char('X'));
        // A full line takes 38 characters: 6 for the offset, 8 times 3 for the digits and 8 for
        // the text. The bound leaves room for 4 more.
        EXPECT_GE(hex->width(), 42 * x);
        // Columns line up: a narrow and a wide letter take the same room.
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
        EXPECT_EQ(hex->document()->firstBlock().text().toStdString(), "0000: 41 42 43 44 45 46 47 48 ABCDEFGH");
        dialog.buttons().cancelButton().click();
    });
}

} // namespace
