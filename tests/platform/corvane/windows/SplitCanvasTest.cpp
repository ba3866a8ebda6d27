// The split canvas: which window comes first, the shares, the orientation.

#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/ISplitCanvas.h"
#include "platform/corvane/windows/IStaticText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shares one shown frame and two text windows between the tests. The frame is declared first
// because the other two take it as parent when they are built, and it is destroyed last. The
// canvases are locals of the tests, so they go before all three.
class SplitCanvasTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame.sizeTo(ISize(1000, 600));
        frame.show();
        // The tests compare real pixel geometry, so they start only once the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.widget()));
    }

    // Builds a canvas, moves the list in and then the tree, as the main window does.
    std::unique_ptr<ISplitCanvas> canvasWith(ISplitCanvas::Orientation orientation, unsigned long treeShare)
    {
        // Can be called again while an earlier canvas still exists: tree and list simply move over
        // to the new one.
        auto canvas = std::make_unique<ISplitCanvas>(1001, &frame, &frame, orientation);
        // The list goes in first although the tree is expected at the left or top, so a canvas
        // that placed windows by order of arrival would fail.
        list.setParent(canvas.get()).setOwner(canvas.get());
        tree.setParent(canvas.get()).setOwner(canvas.get());
        canvas->setSplitWindowPercentage(&tree, treeShare);
        canvas->setSplitWindowPercentage(&list, 100 - treeShare);
        frame.setClient(canvas.get());
        // Lets pending layout work finish, so that callers can read positions and sizes straight
        // away.
        QApplication::processEvents();
        return canvas;
    }

    IFrameWindow frame{1000};
    IStaticText tree{1003, &frame, &frame};
    IStaticText list{1004, &frame, &frame};
};

TEST_F(SplitCanvasTest, sideBySideTheTreeIsLeftWithItsShare)
{
    auto canvas = canvasWith(ISplitCanvas::verticalSplit, 30);
    const QWidget* t = tree.widget();
    const QWidget* l = list.widget();
    EXPECT_LT(t->x(), l->x());
    EXPECT_EQ(t->y(), l->y());
    // The share is taken of the two windows' widths without the bar between them. Whole pixels and
    // the bar make it inexact, hence the tolerance of one point.
    const double share = 100.0 * t->width() / (t->width() + l->width());
    EXPECT_NEAR(share, 30.0, 1.0);
    EXPECT_EQ(canvas->splitWindowPercentage(&tree), 30u);
    EXPECT_EQ(canvas->splitWindowPercentage(&list), 70u);
}

TEST_F(SplitCanvasTest, toggledTwiceTheOrientationAndSharesComeBack)
{
    auto first = canvasWith(ISplitCanvas::verticalSplit, 40);
    const unsigned long treeShare = first->splitWindowPercentage(&tree);
    auto second = canvasWith(ISplitCanvas::horizontalSplit, treeShare);
    // The old canvas goes only after its windows have moved out, since a Qt widget deletes its
    // remaining children with it.
    first.reset();
    QApplication::processEvents();
    EXPECT_EQ(second->orientation(), ISplitCanvas::horizontalSplit);
    EXPECT_LT(tree.widget()->y(), list.widget()->y());
    EXPECT_EQ(tree.widget()->x(), list.widget()->x());
    EXPECT_NEAR(100.0 * tree.widget()->height() / (tree.widget()->height() + list.widget()->height()), 40.0, 1.0);

    // The share is read back from the second canvas instead of being written as 40, so a loss in
    // either change of orientation would carry through to the last check.
    auto third = canvasWith(ISplitCanvas::verticalSplit, second->splitWindowPercentage(&tree));
    second.reset();
    QApplication::processEvents();
    EXPECT_EQ(third->orientation(), ISplitCanvas::verticalSplit);
    EXPECT_LT(tree.widget()->x(), list.widget()->x());
    EXPECT_EQ(third->splitWindowPercentage(&tree), 40u);
    EXPECT_TRUE(tree.isVisible());
    EXPECT_TRUE(list.isVisible());
}

TEST_F(SplitCanvasTest, theSharesFollowWhenTheFrameIsResized)
{
    auto canvas = canvasWith(ISplitCanvas::verticalSplit, 30);
    frame.sizeTo(ISize(640, 480));
    QApplication::processEvents();
    EXPECT_EQ(frame.rect().width(), 640);
    EXPECT_EQ(frame.rect().height(), 480);
    const QWidget* t = tree.widget();
    EXPECT_NEAR(100.0 * t->width() / (t->width() + list.widget()->width()), 30.0, 1.0);
}

TEST_F(SplitCanvasTest, afterTheUserDragsTheBarTheShareIsWhatTheUserSees)
{
    auto canvas = canvasWith(ISplitCanvas::verticalSplit, 30);
    auto* splitter = static_cast<QSplitter*>(canvas->widget());
    // Handle 0 of a QSplitter is always hidden; handle 1 is the bar between the first and second
    // window.
    QSplitterHandle* bar = splitter->handle(1);
    const QPoint grip = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    // The move is built by hand so that it reports the left button as held; a splitter handle
    // ignores moves without it.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(200, 0)),
                     bar->mapToGlobal(QPointF(grip + QPoint(200, 0))), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(200, 0));

    const QWidget* t = tree.widget();
    const double share = 100.0 * t->width() / (t->width() + list.widget()->width());
    // In a frame 1000 wide the tree starts near 300 pixels, and 200 more bring it to about 50
    // percent. The bound of 45 leaves room for the bar.
    EXPECT_GT(share, 45.0);
    EXPECT_NEAR(static_cast<double>(canvas->splitWindowPercentage(&tree)), share, 1.0);
    EXPECT_EQ(canvas->splitWindowPercentage(&tree) + canvas->splitWindowPercentage(&list), 100u);
}

} // namespace
