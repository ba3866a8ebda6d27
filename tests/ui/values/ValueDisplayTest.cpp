// What the Data column shows: the text of each type, the cut at the budget, the
// widening of the column, and the colours of a selected row.

#include "tests/ui/values/ValueListFixture.h"

#include "platform/corvane/container/IGUIColor.h"
#include "platform/corvane/container/TextWidths.h"
#include "store/ValueType.h"
#include "ui/values/ValueFormat.h"
#include "ui/values/ValueRecord.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTreeView>

// Most texts here are checked on records put straight into the list; tests about filling and
// resizing write to the store and show a key. Either way a paint comes before the texts or widths
// are read.
class ValueDisplayTest : public ValueListFixture {
protected:
    // A record of the list, not of any key: display needs no store.
    ValueRecord* addRecord(const std::string& name, std::uint8_t type, const std::string& data, bool isDefault = false)
    {
        // Bytes and length go in separately, so zero bytes inside data are kept. The record has no
        // key, hence the null pointer.
        auto* record = new ValueRecord(nullptr, name, type, reinterpret_cast<const std::uint8_t*>(data.data()),
                                       static_cast<std::uint32_t>(data.size()), isDefault);
        list->addObject(record);
        return record;
    }
};

TEST_F(ValueDisplayTest, eachTypeShowsItsText)
{
    struct Case {
        std::uint8_t type;
        // Values with a zero byte are built with an explicit length; the other literals end before
        // their terminator, which gives the cases without one.
        std::string data;
        bool isDefault;
        std::string shown;
    };
    // DWORD bytes are little-endian: 34 12 reads as 0x1234, or 4660, with the two absent high
    // bytes taken as zero, while no bytes at all show nothing. A multi-string shows its first
    // part, and an empty string says "(value not set)" only in the default row.
    const Case cases[] = {
        {ValueTypeDword, std::string("\x2a\0\0\0", 4), false, "0x0000002a (42)"},
        {ValueTypeDword, "\xff\xff\xff\xff", false, "0xffffffff (4294967295)"},
        {ValueTypeDwordAlternate, std::string("\x00\x01\0\0", 4), false, "0x00000100 (256)"},
        {ValueTypeDword, "\x34\x12", false, "0x00001234 (4660)"},
        {ValueTypeDword, "", false, ""},
        {ValueTypeBinary, "\x05\xab", false, "05 ab"},
        {ValueTypeBinary, std::string("\x00\x1f\xa0", 3), false, "00 1f a0"},
        {ValueTypeBinary, "", false, "(zero-length binary value)"},
        {ValueTypeNone, "\x10", false, "10"},
        {ValueTypeLink, "\x0f\xf0", false, "0f f0"},
        {ValueTypeResourceList, "", false, "(zero-length binary value)"},
        {ValueTypeString, std::string("\0", 1), false, "\"\""},
        {ValueTypeString, "", false, "\"\""},
        {ValueTypeString, "", true, "(value not set)"},
        {ValueTypeString, std::string("set\0", 4), true, "\"set\""},
        {ValueTypeExpandString, std::string("%PATH%\0", 7), false, "\"%PATH%\""},
        {ValueTypeMultiString, std::string("one\0two\0\0", 9), false, "\"one\""},
        {ValueTypeString, std::string("<b>&amp;</b>\0", 13), false, "\"<b>&amp;</b>\""},
    };
    openWindow();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        addRecord("value " + std::to_string(i), cases[i].type, cases[i].data, cases[i].isDefault);
    paint();

    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shownData("value " + std::to_string(i)), cases[i].shown) << i;
}

TEST_F(ValueDisplayTest, aTextAtTheBudgetEndsInAnEllipsis)
{
    openWindow();
    // Any row will do: it gives the list something to paint before maxChars is read.
    addRecord("probe", ValueTypeString, std::string("x\0", 2));
    paint();
    const long budget = list->maxChars();
    // The lengths below subtract up to 10 from the budget and convert to an unsigned type, where a
    // negative result would become huge.
    ASSERT_GT(budget, 20);
    // Quotes included, a text of budget - 2 characters fits, one of budget - 1 does not.
    const std::string fits(std::size_t(budget - 4), 'a');
    const std::string cut(std::size_t(budget - 3), 'b');
    addRecord("fits", ValueTypeString, fits + '\0');
    addRecord("cut", ValueTypeString, cut + '\0');
    addRecord("long binary", ValueTypeBinary, std::string(1000, '\x5a'));
    // Every character takes two bytes, so a cut counted in bytes could fall inside one. Decoding
    // such a half gives the replacement character, which the last check looks for.
    std::string accents;
    for (long i = 0; i < budget; ++i)
        accents += "\xc3\xa9";
    addRecord("accents", ValueTypeString, accents + '\0');
    paint();

    EXPECT_EQ(shownData("fits"), '"' + fits + '"');
    // With a budget of 40, cut has 37 letters, 39 characters with its quotes. The opening quote
    // and 30 letters stay, then the four characters of " ..." follow, 35 in all; the closing quote
    // is lost.
    EXPECT_EQ(shownData("cut"), '"' + cut.substr(0, std::size_t(budget - 10)) + " ...");
    const std::string binary = shownData("long binary");
    // Bytes are cut at the same place as strings: for a budget of 40, 31 characters and the
    // ellipsis make 35.
    EXPECT_EQ(binary.size(), std::size_t(budget - 9 + 4));
    EXPECT_EQ(binary.substr(binary.size() - 4), " ...");
    const QString accented = QString::fromUtf8(shownData("accents"));
    EXPECT_TRUE(accented.endsWith(" ..."));
    EXPECT_FALSE(accented.contains(QChar::ReplacementCharacter)) << "a character cut in half";
}

TEST_F(ValueDisplayTest, theDataColumnWidensToItsWidestTextWithinTheList)
{
    writeString("k", "short", "s");
    openWindow();
    showValues(keyRecord("k"));
    const int narrow = listView()->columnWidth(ValueListColumn::dataColumn);

    // Written behind the list's back, so the key is shown again to fill the list anew and measure
    // the new text.
    writeString("k", "longer", std::string(30, 'w'));
    showValues(keyRecord("k"));
    const int wider = listView()->columnWidth(ValueListColumn::dataColumn);
    EXPECT_GT(wider, narrow);
    // The whole text shows, after the margin that the cell keeps on its left.
    const QFontMetrics metrics(list->font().qtFont());
    const int text = metrics.horizontalAdvance(QString::fromStdString(shownData("longer")));
    EXPECT_GE(wider, list->charWidth() + text);

    writeString("k", "longest", std::string(4000, 'w'));
    showValues(keyRecord("k"));
    // Cells of a column share its width, so row 0 serves as well as the row with the long text.
    const QRect cell = listView()->visualRect(listView()->model()->index(0, ValueListColumn::dataColumn));
    EXPECT_GT(cell.width(), wider);
    EXPECT_LE(cell.right(), listView()->viewport()->width()) << "the column never grows past the list";

    // A narrower list takes a smaller budget.
    const long budget = list->maxChars();
    list->widget()->resize(320, 400);
    paint();
    EXPECT_LT(list->maxChars(), budget);
}

TEST_F(ValueDisplayTest, theDataColumnFollowsTheListInBothDirections)
{
    writeString("k", "long", std::string(4000, 'w'));
    openWindow();
    list->widget()->resize(900, 400);
    showValues(keyRecord("k"));
    paint();
    // Measured anew at each call, because a rectangle taken before a resize no longer holds after
    // it.
    const auto dataCell = [this] {
        return listView()->visualRect(listView()->model()->index(1, ValueListColumn::dataColumn));
    };
    ASSERT_GT(dataCell().right(), 600);

    // The widths go down, up and down again, so a column that can only shrink or only grow fails.
    for (const int width : {500, 360, 700, 420}) {
        list->widget()->resize(width, 400);
        // The second paint follows a run of the event queue, so layout work left over from the
        // resize is done before anything is measured.
        paint();
        QCoreApplication::processEvents();
        paint();
        EXPECT_LE(dataCell().right(), listView()->viewport()->width()) << width;
        // The lower bound keeps the column filling the list to within four characters of its edge,
        // which catches one that stayed narrow at 700.
        EXPECT_GT(dataCell().right(), listView()->viewport()->width() - 4 * list->charWidth()) << width;
        EXPECT_FALSE(listView()->horizontalScrollBar()->isVisible()) << width;
        EXPECT_TRUE(shownData("long").ends_with(" ...")) << width;
        // Wide letters too leave the cell's right margin clear for its " ...".
        const QImage picture = paint();
        // visualRect counts from the viewport, but the picture shows the whole list widget, so the
        // cell is moved by the viewport's offset.
        const QRect cell = dataCell().translated(listView()->viewport()->mapTo(listView(), QPoint(0, 0)));
        // Any pixel darker than 100 of 255 counts as text, which assumes dark letters on a light
        // row.
        const auto inked = [&picture](int left, int right, int top, int bottom) {
            for (int x = left; x <= right; ++x)
                for (int y = top; y <= bottom; ++y)
                    if (picture.pixelColor(x, y).lightness() < 100)
                        return true;
            return false;
        };
        const int margin = static_cast<int>(list->charWidth());
        // Two pixels are left out at each edge so that a neighbouring cell's drawing does not
        // count as ink.
        EXPECT_FALSE(inked(cell.right() - margin + 2, cell.right() - 2, cell.top() + 2, cell.bottom() - 2)) << width;
        // Finding ink where the text begins shows that the empty margin is not just an unpainted
        // picture.
        EXPECT_TRUE(inked(cell.left() + margin, cell.left() + 3 * margin, cell.top() + 2, cell.bottom() - 2)) << width;
    }
}

TEST_F(ValueDisplayTest, aTextTooWideForItsCellIsCutToEndInAnEllipsisWithin)
{
    openWindow();
    const TextWidths widths(list->font());
    // Two-byte letters come first and one-byte letters after, so the cut is tried on text whose
    // byte and character counts differ.
    const std::string wide = "\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89WWWWWWWWWW";
    for (const long room : {40L, 75L, 120L}) {
        std::string text = wide;
        fitToWidth(text, room, widths);
        EXPECT_TRUE(text.ends_with(" ...")) << room;
        EXPECT_LE(widths.of(text), room) << room;
        EXPECT_FALSE(QString::fromUtf8(text).contains(QChar::ReplacementCharacter)) << room;
        // Without its four-character ending the result must be a beginning of the original, so
        // text is lost from the end alone.
        EXPECT_TRUE(wide.starts_with(text.substr(0, text.size() - 4))) << room;
    }
    std::string fits = "short";
    // Room exactly as wide as the text is enough; nothing may be cut at the limit itself.
    fitToWidth(fits, widths.of(fits), widths);
    EXPECT_EQ(fits, "short");
}

TEST_F(ValueDisplayTest, aSelectedRowsDataCellIsDrawnInHighlightColours)
{
    openWindow();
    addRecord("first", ValueTypeString, std::string("one\0", 4));
    ValueRecord* second = addRecord("second", ValueTypeString, std::string("two\0", 4));
    list->setSelected(second);
    const QImage picture = paint();

    const IGUIColor highlight(IGUIColor::hiliteBgnd);
    const QColor expected(highlight.redMix(), highlight.greenMix(), highlight.blueMix());
    QAbstractItemModel* model = listView()->model();
    auto spotOf = [&](int rowIndex) {
        const QRect cell = listView()->visualRect(model->index(rowIndex, ValueListColumn::dataColumn));
        // Right of the text, inside the cell, in the grabbed picture of the whole list.
        return listView()->viewport()->mapTo(listView(), QPoint(cell.right() - 3, cell.center().y()));
    };
    // The rows stand in the order they were added, so 1 is the selected one and 0 gives the plain
    // colour to compare with.
    EXPECT_EQ(picture.pixelColor(spotOf(1)), expected);
    EXPECT_NE(picture.pixelColor(spotOf(0)), expected);
}
