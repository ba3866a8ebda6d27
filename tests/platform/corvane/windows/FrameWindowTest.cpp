// Frame windows: title, icon, client and status line, size, modal loops.

#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IStaticText.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks IFrameWindow through the Qt window it wraps: what it takes from its resource id, how
// client and extension share its area, and how its modal loop starts and ends. Layout is read only
// after the frame is shown and pending events have run. showModally blocks until the dialog is
// closed, so the modal cases queue the closing action on a timer beforehand.
TEST(FrameWindowTest, takesTitleAndIconFromItsResourceId)
{
    IFrameWindow frame(1000, IFrameWindow::defaultStyle() | IFrameWindow::minimizedIcon | IFrameWindow::animated);
    EXPECT_EQ(frame.title(), IResourceLibrary().loadString(1000));
    const QImage icon = frame.widget()->windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    // The drawing is opaque in the middle and not one flat colour.
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
    // Both points lie in the middle row, one at the centre and one near the left edge.
    EXPECT_NE(icon.pixel(16, 16), icon.pixel(4, 16));

    // The same id without the minimizedIcon style gives no icon, so it is the style that asks for
    // it.
    IFrameWindow plain(1000);
    EXPECT_TRUE(plain.widget()->windowIcon().isNull());
}

TEST(FrameWindowTest, isANormalResizableTopLevelWindow)
{
    IFrameWindow frame(1000);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.widget()));
    const Qt::WindowFlags flags = frame.widget()->windowFlags();
    EXPECT_TRUE(frame.widget()->isWindow());
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    frame.sizeTo(ISize(640, 480));
    EXPECT_EQ(frame.rect().width(), 640);
    EXPECT_EQ(frame.rect().height(), 480);
}

TEST(FrameWindowTest, anExtensionSitsBelowTheClientAndGoesWhenRemoved)
{
    IFrameWindow frame(1000);
    IStaticText client(1001, &frame, &frame);
    IStaticText status(1002, &frame, &frame);
    frame.setClient(&client);
    // The extension gets a fixed height of 18, and the client has what is left above the line.
    frame.addExtension(&status, IFrameWindow::belowClient, 18, IFrameWindow::thinLine);
    frame.sizeTo(ISize(500, 300));
    frame.show();
    QApplication::processEvents();

    const QRect clientArea = client.widget()->geometry();
    const QRect statusArea = status.widget()->geometry();
    EXPECT_EQ(statusArea.height(), 18);
    // QRect's bottom is the last row inside, so bottom + 1 is the first row below the client. If
    // the client ends at row 280, the status line must start at 282 or later, which leaves room
    // for the line.
    EXPECT_GT(statusArea.top(), clientArea.bottom() + 1) << "a separating line lies between them";
    EXPECT_EQ(statusArea.width(), clientArea.width());
    EXPECT_EQ(statusArea.bottom(), static_cast<QMainWindow*>(frame.widget())->centralWidget()->height() - 1);

    frame.removeExtension(&status);
    QApplication::processEvents();
    EXPECT_FALSE(status.isVisible());
    // With the extension gone, the client reaches down to the last row again.
    EXPECT_EQ(client.widget()->geometry().bottom(),
              static_cast<QMainWindow*>(frame.widget())->centralWidget()->height() - 1);
}

TEST(FrameWindowTest, aModalLoopEndsWithTheDismissResultAndBlocksTheOwner)
{
    IFrameWindow owner(1000);
    owner.show();
    IFrameWindow dialog(1014, &owner);
    bool ownerBlocked = false;
    // A timer of zero fires only once an event loop runs, which here is the one inside
    // showModally. The dialog is therefore already up and modal when the lambda looks.
    QTimer::singleShot(0, [&] {
        ownerBlocked = QApplication::activeModalWidget() == dialog.widget();
        dialog.dismiss(7);
    });
    EXPECT_EQ(dialog.showModally(), 7u);
    EXPECT_TRUE(ownerBlocked);
    EXPECT_FALSE(dialog.isVisible());
    // The modal state ends with the loop and does not stay on the hidden frame.
    EXPECT_FALSE(dialog.isModal());
}

TEST(FrameWindowTest, closingAModalFrameEndsItsLoopWithResultZero)
{
    IFrameWindow owner(1000);
    IFrameWindow dialog(1014, &owner);
    // Closes the widget as a user would, without dismiss, so no result is ever given and zero
    // comes back.
    QTimer::singleShot(0, [&] { dialog.widget()->close(); });
    EXPECT_EQ(dialog.showModally(), 0u);
}

TEST(FrameWindowTest, centresOnItsOwner)
{
    IFrameWindow owner(1000);
    owner.sizeTo(ISize(800, 600));
    owner.moveTo(IPoint(100, 50));
    owner.show();
    IFrameWindow dialog(1016, &owner);
    // Sized before it is centred, because the position depends on the size.
    dialog.sizeTo(ISize(300, 200));
    dialog.centerOnOwner();
    const QPoint ownerCentre = owner.widget()->frameGeometry().center();
    const QPoint dialogCentre = dialog.widget()->frameGeometry().center();
    // Halving whole pixels can put each coordinate off by one, so a total distance of 2 is
    // allowed.
    EXPECT_LE((ownerCentre - dialogCentre).manhattanLength(), 2);
}

} // namespace
