// The details view: columns, headings, owner-drawn cells and headings, and which
// column lies under a point.

#include "tests/platform/corvane/container/ContainerFixture.h"

#include "platform/corvane/container/ICnrDrawHandler.h"
#include "platform/corvane/container/IContainerColumn.h"
#include "platform/corvane/container/IGRectangle.h"
#include "platform/corvane/container/IGString.h"
#include "platform/corvane/container/IGUIColor.h"
#include "platform/corvane/container/IGraphicContext.h"
#include "platform/corvane/container/TextMetrics.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const IColor red(255, 0, 0);
const IColor blue(0, 0, 255);

// One request to draw, as the handler received it. Columns are compared by address, and a heading,
// which has no record, is noted as "(heading)".
struct Call {
    std::string record;
    const IContainerColumn* column;
    IRectangle rect;
};

// Fills the cells of "b" red and the owner-drawn heading blue; leaves the rest.
struct Painter : ICnrDrawHandler {
    // Returning true means the handler has drawn the item; false leaves it to the container. The
    // call is noted before any decision, so refused items are in the list too.
    bool drawItem(ICnrDrawItemEvent& event) override
    {
        calls.push_back(
            {event.object() ? event.object()->iconText().text() : "(heading)", event.column(), event.itemRect()});
        IGraphicContext& context = event.graphicContext();
        // Must come before the tests on the text: a heading has no object, and those lines
        // dereference it.
        if (event.isHeading()) {
            context.setFillColor(blue).setDrawOperation(IGraphicContext::fill);
            IGRectangle(event.itemRect()).drawOn(context);
            return true;
        }
        if (event.object()->iconText() == "b") {
            context.setFillColor(red).setDrawOperation(IGraphicContext::fill);
            IGRectangle(event.itemRect()).drawOn(context);
            return true;
        }
        if (event.object()->iconText() == "long") {
            // Far wider than the cell: what lies past it must stay untouched.
            context.setPenColor(IColor(0, 0, 0));
            const IPoint& corner = event.itemRect().position();
            // The corner is the lower left one and y grows upwards, so the text starts 2 to the
            // right of it and 4 above it.
            IGString(IString(std::string(200, 'W')), IPoint(corner.x() + 2, corner.y() + 4)).drawOn(context);
            return true;
        }
        return false;
    }
    // Grows with every repaint, so the tests search it and do not count its entries.
    std::vector<Call> calls;
};

struct DetailsViewTest : testing::Test {
    DetailsViewTest()
    {
        // The widths add up to 30 + 120 + 150 = 300 in a container 500 wide, which leaves free
        // space to the right of the last column.
        iconColumn.setDisplayWidth(30);
        name.setHeadingText("Name").setDisplayWidth(120);
        note.setHeadingText("Note").setDisplayWidth(150);
        note.showSeparators();
        container->addColumn(&iconColumn).addColumn(&name).addColumn(&note);
        container->showDetailsViewTitles().showDetailsView();
        for (const char* text : {"a", "b", "long"})
            container->addObject(new TestRecord(text));
    }
    QTreeView* view() { return viewOf(*container); }
    // grab() paints the widget before it returns, so the draw handler has been called by the time
    // the picture is there.
    QImage picture() { return container->widget()->grab().toImage(); }
    // A point of the viewport in the picture of the whole container.
    QPoint inPicture(const QPoint& inViewport) { return view()->viewport()->mapTo(view(), inViewport); }

    std::unique_ptr<ICnrCtl> container = shownContainer(500, 300);
    IContainerColumn iconColumn{IContainerColumn::isIcon};
    IContainerColumn name{IContainerColumn::isIconText};
    IContainerColumn note{&TestRecord::note};
};

}

TEST_F(DetailsViewTest, eachColumnShowsItsFieldOfEveryRecordUnderItsHeading)
{
    EXPECT_FALSE(view()->header()->isHidden());
    EXPECT_FALSE(view()->rootIsDecorated());
    EXPECT_EQ(view()->model()->headerData(1, Qt::Horizontal).toString(), "Name");
    EXPECT_EQ(view()->model()->headerData(2, Qt::Horizontal).toString(), "Note");
    EXPECT_EQ(shownRows(*container, 1), (std::vector<std::string>{"a", "b", "long"}));
    EXPECT_EQ(shownRows(*container, 2), (std::vector<std::string>{"note of a", "note of b", "note of long"}));
    EXPECT_EQ(view()->header()->sectionSize(1), 120);
    EXPECT_EQ(note.displayWidth(), 150u);
    // Width passes both ways: setDisplayWidth sets the section of the header, and resizing the
    // section, as a user does by dragging, is seen by displayWidth.
    view()->header()->resizeSection(2, 180);
    EXPECT_EQ(note.displayWidth(), 180u);
}

TEST_F(DetailsViewTest, fittedColumnsShowEveryTextWholeAndTheMinimumSizeHoldsThemAll)
{
    const std::string wide(40, 'W');
    container->addObject(new TestRecord(wide));
    const QFontMetrics metrics(view()->font());
    ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(wide)), 120) << "the text must not fit at first";
    // Far wider than any note, to show that fitting widens columns that are too narrow but does
    // not shrink the others.
    note.setDisplayWidth(2000);
    container->fitColumnsToContents();

    // The name column grew to the widest name; the others were wide enough and kept their width.
    EXPECT_GE(view()->header()->sectionSize(1), metrics.horizontalAdvance(QString::fromStdString(wide)));
    EXPECT_EQ(view()->header()->sectionSize(0), 30);
    EXPECT_EQ(view()->header()->sectionSize(2), 2000);
    const unsigned long columns = iconColumn.displayWidth() + name.displayWidth() + note.displayWidth();
    EXPECT_GE(container->calcMinimumSize().width(), static_cast<long>(columns));

    // Laid out at that width, nothing needs scrolling sideways.
    container->widget()->resize(static_cast<int>(container->calcMinimumSize().width()), 300);
    // Lets pending layout events run before the header is compared with the viewport.
    QCoreApplication::processEvents();
    EXPECT_LE(view()->header()->length(), view()->viewport()->width());
}

TEST_F(DetailsViewTest, ownerDrawnCellsGoToTheDrawHandlerWithTheirRecordColumnAndRectangle)
{
    Painter painter;
    painter.handleEventsFor(container.get());
    // Two switches are needed for the handler to be asked: this style on the column and
    // enableDrawItem on the container. The data style covers the cells only; the heading has a
    // style of its own.
    note.setDataStyle(note.dataStyle() | IContainerColumn::ownerDraw);
    container->enableDrawItem();
    const QImage shown = picture();

    std::vector<std::string> drawn;
    for (const Call& call : painter.calls) {
        EXPECT_EQ(call.column, &note);
        drawn.push_back(call.record);
    }
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "b"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "(heading)"), drawn.end()) << "its heading is not owner-drawn";

    // Finds the row by its text in column 1 and gives the centre of its cell in column 2.
    const QPoint bNote = placeOf(*container, "b", 1, 2);
    EXPECT_EQ(shown.pixelColor(inPicture(bNote)), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(inPicture(placeOf(*container, "a", 1, 2))), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(inPicture(placeOf(*container, "b", 1, 1))), QColor(255, 0, 0))
        << "the Name cell is not owner-drawn";

    // The rectangle is the cell's, measured from the lower left of the list.
    const QRect cell = view()->visualRect(view()->model()->index(1, 2));
    const int height = view()->viewport()->height();
    const auto call =
        std::find_if(painter.calls.begin(), painter.calls.end(), [](const Call& c) { return c.record == "b"; });
    // Qt measures y from the top, the event from the bottom. In a viewport 280 high, a cell at y
    // 20 with a height of 20 has its lower edge at 280 - 20 - 20 = 240.
    EXPECT_EQ(call->rect.position(), IPoint(cell.x(), height - cell.y() - cell.height()));
    EXPECT_EQ(call->rect.size(), ISize(cell.width(), cell.height()));
}

TEST_F(DetailsViewTest, anOwnerDrawnCellCannotDrawPastItself)
{
    Painter painter;
    painter.handleEventsFor(container.get());
    name.setDataStyle(name.dataStyle() | IContainerColumn::ownerDraw);
    // The reference picture is taken with the handler and the style already set, so enabling the
    // drawing is the only difference between the two.
    const QImage plain = picture();
    container->enableDrawItem();
    const QImage drawn = picture();
    const QRect cell = view()->visualRect(view()->model()->index(2, 1));
    const QRect next = view()->visualRect(view()->model()->index(2, 2));
    // The handler's text runs to the right, so the next cell in the same row is where it would
    // spill. The first count guards against an empty success: the handler must have drawn
    // something.
    int changedInCell = 0, changedNext = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x)
            changedInCell += plain.pixel(inPicture(QPoint(x, y))) != drawn.pixel(inPicture(QPoint(x, y)));
        for (int x = next.left(); x <= next.right(); ++x)
            changedNext += plain.pixel(inPicture(QPoint(x, y))) != drawn.pixel(inPicture(QPoint(x, y)));
    }
    EXPECT_GT(changedInCell, 0);
    EXPECT_EQ(changedNext, 0);
}

TEST_F(DetailsViewTest, anOwnerDrawnHeadingGoesToTheHandlerWithoutARecord)
{
    Painter painter;
    painter.handleEventsFor(container.get());
    name.setHeadingStyle(name.headingStyle() | IContainerColumn::ownerDraw);
    container->enableDrawItem();
    const QImage shown = picture();
    const auto heading =
        std::find_if(painter.calls.begin(), painter.calls.end(), [](const Call& c) { return c.record == "(heading)"; });
    ASSERT_NE(heading, painter.calls.end());
    EXPECT_EQ(heading->column, &name);
    QHeaderView* header = view()->header();
    // Section 1 starts at 30 and is 120 wide, so 60 further on is its middle. The blue fill covers
    // the whole heading, so no title text can disturb the sample.
    const QPoint middle = header->mapTo(view(), QPoint(header->sectionViewportPosition(1) + 60, header->height() / 2));
    EXPECT_EQ(shown.pixelColor(middle), QColor(0, 0, 255));
    EXPECT_EQ(heading->rect.size(), ISize(120, header->height()));
}

TEST_F(DetailsViewTest, withoutDrawingEnabledTheContainerDrawsEverything)
{
    Painter painter;
    painter.handleEventsFor(container.get());
    // Only the column's style is set; without enableDrawItem the handler must not be asked at all.
    note.setDataStyle(note.dataStyle() | IContainerColumn::ownerDraw);
    const QImage shown = picture();
    EXPECT_TRUE(painter.calls.empty());
    EXPECT_NE(shown.pixelColor(inPicture(placeOf(*container, "b", 1, 2))), QColor(255, 0, 0));
}

TEST_F(DetailsViewTest, theHighlightColourIsTheOneTheContainerSelectsRowsWith)
{
    container->widget()->activateWindow();
    // A style may paint the selection of an inactive window in another colour, so the colour is
    // only read once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(container->widget()));
    container->setSelected(ICnrCtl::ObjectCursor(*container).first());
    const QRect cell = view()->visualRect(view()->model()->index(0, 1));
    // Three pixels inside the right edge of a column 120 wide, well clear of the short text "a".
    const QColor shown = picture().pixelColor(inPicture(QPoint(cell.right() - 3, cell.center().y())));
    const IGUIColor highlight(IGUIColor::hiliteBgnd);
    // The style shades its selection a little; an owner-drawn cell must not stand out.
    EXPECT_NEAR(shown.red(), highlight.redMix(), 4);
    EXPECT_NEAR(shown.green(), highlight.greenMix(), 4);
    EXPECT_NEAR(shown.blue(), highlight.blueMix(), 4);
    const IGUIColor base(IGUIColor::windowBgnd);
    // Makes sure the sample is a selected row and not plain background that happens to lie within
    // the tolerance.
    EXPECT_NE(QColor(base.redMix(), base.greenMix(), base.blueMix()), shown);
}

TEST_F(DetailsViewTest, columnUnderPointFollowsTheColumnsAndTheirWidths)
{
    // The columns are easiest to place in the viewport, but the container is asked in its own
    // coordinates, so the point is mapped first.
    const auto at = [this](int xInViewport) {
        const QPoint point = view()->viewport()->mapTo(view(), QPoint(xInViewport, 10));
        return container->columnUnderPoint(IPoint(point.x(), point.y()));
    };
    EXPECT_EQ(at(10), &iconColumn);
    EXPECT_EQ(at(40), &name);
    EXPECT_EQ(at(160), &note);
    // The columns take up 0 to 29, 30 to 149 and 150 to 299, so 450 lies past the last one.
    // Widening the name column to 200 moves its end to 229, and 160 then falls into it.
    EXPECT_EQ(at(450), nullptr);
    name.setDisplayWidth(200);
    EXPECT_EQ(at(160), &name);
}

TEST(TextMetricsTest, theTextBoxIsTheTextsWidthAndTheFontsHeightAroundTheBaseline)
{
    // The image may be smaller than the text, since the text is only measured and not drawn.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const IFont font("TamberSans", 9);
    IGraphicContext context(painter, 10, font);
    POINTL box[TXTBOX_COUNT];
    ASSERT_TRUE(GpiQueryTextBox(context.handle(), 5, "Hello", TXTBOX_COUNT, box));
    const QFontMetrics metrics(font.qtFont());
    EXPECT_EQ(box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x, metrics.horizontalAdvance("Hello"));
    EXPECT_EQ(box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y, metrics.ascent() + metrics.descent());
    // The box is measured from the baseline with y growing upwards, so its bottom is negative and
    // its sign is turned to compare it with the descender.
    EXPECT_EQ(-box[TXTBOX_BOTTOMLEFT].y, maxDescender(font));
    EXPECT_FALSE(GpiQueryTextBox(context.handle(), 5, "Hello", 6, box));
    EXPECT_EQ(averageCharWidth(font), 6) << "DejaVu Sans at 9 points, where the face is missing";
}
