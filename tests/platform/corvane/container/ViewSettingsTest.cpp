// The preset style, the tree's look, the font, and the resize and pointer handlers.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include "platform/corvane/container/ControlPointerHandler.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IResizeHandler.h"
#include "platform/corvane/windows/WinPointer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

// Checks settings of ICnrCtl by what arrives at the Qt widgets beneath it: focus policy, row
// rectangles, drawn pixels, icon size and cursor. Each case builds its own container, sets it up
// through the control's methods and then reads the view or widget back. The preset style is the
// exception, being static and shared by all containers, so the case that changes it also restores
// it. The handler cases attach a handler first and then cause the event it should hear.
TEST(ViewSettingsTest, thePresetStyleDecidesWhetherTabStopsAtContainersMadeAfterwards)
{
    const unsigned long preset = ICnrCtl::defaultStyle();
    ICnrCtl before(1, nullptr, nullptr);
    ICnrCtl::setDefaultStyle(preset | ICnrCtl::tabStop);
    ICnrCtl after(2, nullptr, nullptr);
    // Put back before the checks, since a changed preset would reach containers made by later
    // tests. It also shows that a container takes its style when it is made: "after" stays a tab
    // stop although the preset no longer says so.
    ICnrCtl::setDefaultStyle(preset);
    EXPECT_FALSE(before.isTabStop());
    EXPECT_EQ(before.widget()->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(after.isTabStop());
    EXPECT_EQ(after.widget()->focusPolicy(), Qt::StrongFocus);
}

TEST(ViewSettingsTest, eachLevelIsIndentedByTheTreeIndentAndMiniIconsAreSixteenPixels)
{
    auto container = shownContainer();
    container->showTreeIconView().showMiniIcons().setTreeViewIndent(16);
    auto* parent = new TestRecord("parent");
    container->addObject(parent);
    container->addObject(new TestRecord("child"), parent);
    // A row under a collapsed parent has no rectangle, so the indent could not be measured without
    // this.
    container->expand(parent);
    QTreeView* view = viewOf(*container);
    const QRect parentRow = view->visualRect(view->model()->index(0, 0));
    // The child is row 0 beneath the parent's own index, not row 1 of the top level.
    const QRect childRow = view->visualRect(view->model()->index(0, 0, view->model()->index(0, 0)));
    EXPECT_EQ(childRow.x() - parentRow.x(), 16);
    EXPECT_EQ(view->iconSize(), QSize(16, 16));
    container->showMiniIcons(false);
    EXPECT_EQ(view->iconSize(), QSize(32, 32));
}

TEST(ViewSettingsTest, aRecordShowsItsIconBesideItsText)
{
    auto container = shownContainer();
    container->showMiniIcons();
    auto* withIcon = new TestRecord("same text");
    withIcon->setIcon(1000);
    // The first row may hold the cursor and its focus frame: the two rows compared come after it.
    container->addObject(new TestRecord("first"));
    container->addObject(new TestRecord("same text"));
    container->addObject(withIcon);
    container->addObject(new TestRecord(std::string(80, 'n')));
    QTreeView* view = viewOf(*container);
    // The picture is of the viewport, the same widget whose coordinates visualRect uses, so row
    // rectangles can address its pixels directly.
    const QImage shown = view->viewport()->grab().toImage();
    // The first and the last column of the row that is not background.
    const auto inked = [&](int row) {
        const QRect place = view->visualRect(view->model()->index(row, 0));
        // Both stay -1 if the row holds nothing but background.
        int first = -1, last = -1;
        for (int x = 0; x < shown.width(); ++x)
            for (int y = place.top(); y <= place.bottom(); ++y)
                if (shown.pixelColor(x, y) != view->palette().color(QPalette::Base)) {
                    // Columns are walked from left to right, so the first hit is kept and the last
                    // one is overwritten until the scan ends.
                    first = first < 0 ? x : first;
                    last = x;
                }
        return std::make_pair(first, last);
    };
    // Rows 1 and 2 carry the same text, so any difference in their ink comes from the icon.
    const auto plainRow = inked(1);
    const auto iconRow = inked(2);
    EXPECT_LE(iconRow.first, plainRow.first) << "the icon comes first";
    // If the plain row's ink ends at column 90, the row with the icon must end at 106 or later.
    EXPECT_GE(iconRow.second - plainRow.second, 16) << "the text moves over by the icon's width";
    EXPECT_EQ(view->model()->index(3, 0).data().toString().size(), 80);
    EXPECT_GE(view->visualRect(view->model()->index(3, 0)).width(),
              QFontMetrics(view->font()).horizontalAdvance(QString(80, 'n')))
        << "a long name is not cut short";
}

TEST(ViewSettingsTest, theFontGivenBackDrawsLikeTheFontSet)
{
    ICnrCtl container(1, nullptr, nullptr);
    container.setFont(IFont("TamberSans", 11).setBold());
    // The font is read back from the container, so it has gone through the widget and not just
    // through IFont.
    const IFont font = container.font();
    // A face the machine lacks comes back as the face that stands in for it.
    EXPECT_EQ(font.qtFont().family(), IFont("TamberSans", 11).qtFont().family());
    EXPECT_EQ(font.pointSize(), 11u);
    EXPECT_TRUE(font.isBold());
}

namespace {

struct SizeRecorder : IResizeHandler {
    bool windowResize(IResizeEvent& event) override
    {
        sizes.push_back(event.newSize());
        return false;
    }
    std::vector<ISize> sizes;
};

}

TEST(ViewSettingsTest, theResizeHandlerHearsEverySizeChange)
{
    auto container = shownContainer(300, 200);
    SizeRecorder sizes;
    sizes.handleEventsFor(container.get());
    // The handler was attached after the container got its 300 by 200, so that size is not in the
    // record. Qt sends a resize event only when the size really changes, which is why both sizes
    // here are new ones.
    container->widget()->resize(320, 240);
    container->widget()->resize(100, 90);
    EXPECT_EQ(sizes.sizes, (std::vector<ISize>{ISize(320, 240), ISize(100, 90)}));
}

TEST(ViewSettingsTest, theControlPointerHandlerShowsTheOwnersWaitPointerOverTheContainer)
{
    IFrameWindow frame(1000);
    ICnrCtl container(1003, &frame, &frame);
    ControlPointerHandler pointer;
    pointer.handleEventsFor(&container);
    QWidget* viewport = viewOf(container)->viewport();

    frame.applyPointerShape(SPTR_WAIT);
    // The pointer is looked up when the mouse enters, so every change of the frame's shape is
    // followed by another enter event. It goes to the viewport, the widget that lies under the
    // mouse.
    QEvent entered(QEvent::Enter);
    QApplication::sendEvent(viewport, &entered);
    EXPECT_EQ(container.widget()->cursor().shape(), Qt::WaitCursor);

    frame.applyPointerShape(SPTR_ARROW);
    QApplication::sendEvent(viewport, &entered);
    // With the arrow the container has no cursor of its own any more. Checking the shape alone
    // could not tell that from an arrow set explicitly.
    EXPECT_FALSE(container.widget()->testAttribute(Qt::WA_SetCursor));
}
