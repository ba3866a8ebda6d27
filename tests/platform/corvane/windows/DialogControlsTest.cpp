// The dialog controls as their user sees them: the grid and row canvases, push
// buttons and the dialog keys, entry fields, radio buttons, check boxes, group
// boxes, icons, named colours, fixed-pitch fonts and frame styles.

#include "platform/corvane/windows/ICheckBox.h"
#include "platform/corvane/windows/IEntryField.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IGroupBox.h"
#include "platform/corvane/windows/IIconControl.h"
#include "platform/corvane/windows/IMultiCellCanvas.h"
#include "platform/corvane/windows/IPushButton.h"
#include "platform/corvane/windows/IRadioButton.h"
#include "platform/corvane/windows/ISelectHandler.h"
#include "platform/corvane/windows/ISetCanvas.h"
#include "platform/corvane/windows/IStaticText.h"
#include "platform/corvane/windows/TextChangeHandlerBase.h"
#include "tests/support/CommandRecorder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives dialog controls with simulated clicks and keys and compares what their widgets show and
// what their handlers were told. The fixture sets a canvas as the client of a frame and a
// CommandRecorder on the frame, so a command from a button deep in the canvas is seen once it has
// climbed the chain of owners. Tests make their controls on that canvas, place them in cells where
// layout matters, and call showActive before they need focus or input. Colours, fonts and frame
// styles are checked without the fixture.
struct NotingSelect : ISelectHandler {
    std::vector<unsigned long> selections;
    bool selected(IWindowEvent& event) override
    {
        selections.push_back(event.window()->id());
        return false;
    }
};

struct NotingText : TextChangeHandlerBase {
    int changes = 0;
    // The comma counts the change first and then returns false.
    bool textChanged(IWindowEvent&) override { return ++changes, false; }
};

class DialogControlsTest : public ::testing::Test {
protected:
    // Members are built in the order declared below, so the frame exists before the canvas takes
    // it as parent and owner.
    DialogControlsTest() : canvas(1, &frame, &frame)
    {
        frame.setClient(&canvas);
        recorder.handleEventsFor(&frame);
    }
    // Only a control in the active window can hold the keyboard focus, so tests that set focus or
    // type call this first.
    void showActive()
    {
        frame.show();
        frame.widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
    }

    // The frame must stay declared before the canvas: it is then made first and destroyed last.
    IFrameWindow frame{1000};
    IMultiCellCanvas canvas;
    CommandRecorder recorder;
};

TEST_F(DialogControlsTest, cellsHoldTheirSizesAndOnlyExpandableOnesGrow)
{
    IStaticText wide(10, &canvas, &canvas);
    IStaticText narrow(11, &canvas, &canvas);
    // Cells are named column first, then row, both counted from 1: this is column 2, row 2.
    canvas.addToCell(&wide, 2, 2);
    canvas.addToCell(&narrow, 4, 2);
    canvas.setColumnWidth(2, 225, true);
    canvas.setRowHeight(1, 5, true);
    canvas.setRowHeight(3, 1);
    // Column 1 was never given a width and holds no window, yet it still takes the default of 10.
    EXPECT_EQ(canvas.columnWidth(1), 10u);
    EXPECT_EQ(canvas.columnWidth(2), 225u);
    EXPECT_TRUE(canvas.isColumnExpandable(2));
    EXPECT_FALSE(canvas.isColumnExpandable(3));
    EXPECT_EQ(canvas.rowHeight(3), 1u);

    const ISize least = canvas.calcMinimumSize();
    // Four columns count, including the empty ones: 10 for the first, 225 as set, then 10 each for
    // the third and fourth. The rows add up likewise: 5 as set, 10 by default, 1 as set.
    EXPECT_GE(least.width(), 10 + 225 + 10 + 10);
    EXPECT_GE(least.height(), 5 + 10 + 1);

    frame.show();
    // Column 2 is the only expandable one, so it gets all of the 100 extra pixels: 225 + 100 =
    // 325.
    frame.sizeTo(ISize(least.width() + 100, least.height() + 50));
    // Layout is done through events, so the widths are right only after these have run.
    QCoreApplication::processEvents();
    ASSERT_GE(canvas.widget()->width(), least.width() + 100);
    EXPECT_EQ(narrow.widget()->width(), 10) << "a column that is not expandable keeps its width";
    EXPECT_GE(wide.widget()->width(), 325);
}

TEST_F(DialogControlsTest, aStaticTextAcrossCellsBesideAWiderRowIsShownWithinTheCanvas)
{
    // An icon, a text over three cells, and below them a row of buttons over four.
    IIconControl icon(10, &canvas, &canvas);
    IStaticText text(11, &canvas, &canvas);
    ISetCanvas row(12, &canvas, &canvas);
    IPushButton button(13, &row, &row);
    text.setText("A text wider than the button row below it");
    button.setText("Cancel");
    // The last two numbers are the columns and rows spanned. The text covers columns 4 to 6 and
    // the button row columns 2 to 5, so column 6 has only the text to give it width.
    canvas.addToCell(&icon, 2, 2).addToCell(&text, 4, 2, 3, 1).addToCell(&row, 2, 4, 4, 1);
    // The frame takes just the size its client asks for, so a minimum computed too small would cut
    // the text off.
    frame.sizeToClient();
    frame.show();
    QCoreApplication::processEvents();

    auto* label = static_cast<QLabel*>(text.widget());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    // Text that needs more room than its columns have must widen the canvas and not run past its
    // edge.
    EXPECT_LE(label->x() + label->width(), canvas.widget()->width());
    EXPECT_LE(icon.widget()->x() + icon.widget()->width(), label->x());
}

TEST_F(DialogControlsTest, aSetCanvasLinesUpItsChildrenInTheOrderMade)
{
    ISetCanvas row(104, &canvas, &canvas);
    IPushButton first(105, &row, &row);
    IPushButton second(106, &row, &row);
    first.setText("~Ok");
    second.setText("Fish & ~Chips");
    canvas.addToCell(&row, 1, 1);
    frame.sizeToClient();
    frame.show();
    QCoreApplication::processEvents();
    // The two buttons may touch but not overlap: an end at 80 allows the second to start at 80 or
    // later.
    EXPECT_LT(first.widget()->x() + first.widget()->width(), second.widget()->x() + 1);
    EXPECT_EQ(first.widget()->y(), second.widget()->y());
    // The tilde marks the shortcut letter and becomes Qt's ampersand, while a literal ampersand is
    // doubled so that Qt draws it and does not take it for a mark.
    EXPECT_EQ(static_cast<QPushButton*>(second.widget())->text(), "Fish && &Chips");
    row.setText("Base");
    EXPECT_EQ(row.text(), "Base");
}

TEST_F(DialogControlsTest, aButtonSendsItsIdToItsOwnerAndAHelpButtonSendsNothing)
{
    ISetCanvas row(104, &canvas, &canvas);
    IPushButton ok(105, &row, &row, IPushButton::defaultButton);
    IPushButton help(107, &row, &row, IPushButton::help);
    EXPECT_TRUE(ok.isDefault());
    EXPECT_FALSE(help.isDefault());
    EXPECT_TRUE(help.isHelpButton());
    showActive();
    QTest::mouseClick(ok.widget(), Qt::LeftButton);
    QTest::mouseClick(help.widget(), Qt::LeftButton);
    // The list is compared whole, so it also proves that the click on the help button added
    // nothing. The recorder sits on the frame, which the command reaches by way of the row and the
    // canvas.
    EXPECT_EQ(recorder.commands, std::vector<unsigned long>{105});
}

// A dialog key pressed in an entry field of the canvas, and what it does.
struct DialogKey {
    const char* name;
    Qt::Key key;
    // The ids the frame should receive, in order; empty when the key must send no command.
    std::vector<unsigned long> commands;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DialogKeyTest : public DialogControlsTest, public ::testing::WithParamInterface<DialogKey> {};

TEST_P(DialogKeyTest, reachesTheCanvas)
{
    IEntryField entry(200, &canvas, &canvas, IEntryField::tabStop);
    ISetCanvas row(104, &canvas, &canvas);
    IPushButton ok(105, &row, &row, IPushButton::defaultButton);
    canvas.addToCell(&entry, 1, 1);
    canvas.addToCell(&row, 1, 2);
    showActive();
    entry.setFocus();
    // The key goes to the entry field, not to the button, so a command can arrive only if the
    // field lets the key through to the canvas.
    QTest::keyClick(entry.widget(), GetParam().key);
    EXPECT_EQ(recorder.commands, GetParam().commands);
}

// Escape sends command 2 although no button here has that id, so it does not depend on a Cancel
// button being present.
INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
                         ::testing::Values(DialogKey{"ReturnPressesTheDefaultButton", Qt::Key_Return, {105}},
                                           DialogKey{"EnterPressesTheDefaultButton", Qt::Key_Enter, {105}},
                                           DialogKey{"EscapeCancels", Qt::Key_Escape, {2}},
                                           DialogKey{"LetterDoesNothing", Qt::Key_A, {}}),
                         [](const ::testing::TestParamInfo<DialogKey>& info) { return std::string(info.param.name); });

TEST_F(DialogControlsTest, tabAndBacktabSkipWindowsThatAreNoTabStops)
{
    IEntryField first(200, &canvas, &canvas, IEntryField::tabStop);
    IEntryField skipped(201, &canvas, &canvas);
    IEntryField third(202, &canvas, &canvas, IEntryField::tabStop);
    // The ids 200 to 202 give rows 1 to 3, the same order in which the fields are made.
    for (IEntryField* field : {&first, &skipped, &third})
        canvas.addToCell(field, 1, field->id() - 199);
    showActive();
    first.setFocus();
    const IKeyboardEvent tab(&first, IKeyboardEvent::tab, IString(), false, false, false);
    // The key is handed straight to the canvas, so its own handling is tested and not Qt's tab
    // order. From 200 the focus must pass over 201 and land on 202.
    EXPECT_TRUE(IKeyboardHandler::sendKey(&canvas, tab));
    EXPECT_TRUE(third.hasFocus());
    const IKeyboardEvent backTab(&third, IKeyboardEvent::backTab, IString(), true, false, false);
    EXPECT_TRUE(IKeyboardHandler::sendKey(&canvas, backTab));
    EXPECT_TRUE(first.hasFocus());
}

TEST_F(DialogControlsTest, anEntryFieldKeepsALongerTextAndItsBytes)
{
    IEntryField entry(200, &canvas, &canvas);
    NotingText changes;
    changes.handleEventsFor(&entry);
    // The limit binds typing only: setText below still stores six characters in a field limited to
    // four.
    entry.setLimit(4);
    entry.setText("abcdef");
    EXPECT_EQ(entry.text(), "abcdef");
    // These five bytes are not valid UTF-8, so they come back whole only if the field keeps more
    // than plain Unicode text.
    const IString bytes("n\xE4me\x80", 5);
    entry.setText(bytes);
    EXPECT_EQ(entry.text(), bytes);
    // Text set by the program is not reported as a change, even after two different texts.
    EXPECT_EQ(changes.changes, 0);

    showActive();
    entry.setText("ab");
    entry.setFocus();
    // Puts the cursor at the end with nothing selected, so typing adds to the text and does not
    // replace it.
    static_cast<QLineEdit*>(entry.widget())->end(false);
    QTest::keyClicks(entry.widget(), "cdef");
    EXPECT_EQ(entry.text(), "abcd");
    // Of the four keys typed after "ab", c and d fit the limit and report a change each; e and f
    // are refused and report none.
    EXPECT_EQ(changes.changes, 2);

    entry.enableReadOnly();
    QTest::keyClicks(entry.widget(), "x");
    EXPECT_TRUE(entry.isReadOnly());
    EXPECT_EQ(entry.text(), "abcd");
    entry.setBackgroundColor(IColor(IColor::paleGray));
    // Base is the palette colour Qt paints behind the text of an entry field.
    EXPECT_EQ(entry.widget()->palette().color(QPalette::Base), QColor(204, 204, 204));
}

TEST_F(DialogControlsTest, anEntryFieldWithoutLimitHoldsAnyTextAndKeepsTheBytesAroundAnEdit)
{
    IEntryField entry(200, &canvas, &canvas);
    // Longer than the 32767 characters a QLineEdit takes by default, so the field has to raise
    // that bound itself.
    const IString longText(std::string(40000, 'x'));
    entry.setText(longText);
    // Compared inside EXPECT_TRUE so that a failure prints a length and not two texts of 40000
    // characters.
    EXPECT_TRUE(entry.text() == longText) << entry.text().size() << " characters";

    showActive();
    const IString bytes("n\xE4me\x80", 5);
    entry.setText(bytes);
    entry.setFocus();
    static_cast<QLineEdit*>(entry.widget())->end(false);
    QTest::keyClicks(entry.widget(), "!");
    // The typed character is added as a sixth byte, and the two bytes that are not UTF-8 survive
    // the edit.
    EXPECT_EQ(entry.text(), IString("n\xE4me\x80!", 6));
}

TEST_F(DialogControlsTest, radioButtonsOfOneParentAreOneChoiceThroughAGroupBox)
{
    IRadioButton hexadecimal(201, &canvas, &canvas);
    IRadioButton decimal(202, &canvas, &canvas);
    // The buttons are children of the canvas, not of the group box. What makes them one choice is
    // their common parent.
    IGroupBox group(204, &canvas, &canvas);
    group.setText("Base");
    // The box spans columns 1 to 3 and rows 1 to 4, which takes in the cells of both buttons.
    canvas.addToCell(&group, 1, 1, 3, 4);
    canvas.addToCell(&hexadecimal, 2, 2);
    canvas.addToCell(&decimal, 2, 3);
    NotingSelect select;
    select.handleEventsFor(&hexadecimal);
    select.handleEventsFor(&decimal);
    hexadecimal.select();
    showActive();

    // The group box lies over both buttons; the click still reaches the button.
    QTest::mouseClick(decimal.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, decimal.widget()->height() / 2));
    EXPECT_TRUE(decimal.isSelected());
    EXPECT_FALSE(hexadecimal.isSelected());
    // Selecting by program is reported as well as the click. The button that loses the choice
    // reports nothing, or 201 would appear twice.
    EXPECT_EQ(select.selections, (std::vector<unsigned long>{201, 202}));
    EXPECT_EQ(group.text(), "Base");
}

TEST_F(DialogControlsTest, aCheckBoxTellsEachChange)
{
    ICheckBox box(300, &canvas, &canvas);
    box.setText("~Whole words");
    NotingSelect select;
    select.handleEventsFor(&box);
    box.select();
    EXPECT_TRUE(box.isSelected());
    box.select(false);
    EXPECT_FALSE(box.isSelected());
    // A check box reports being cleared too, so one select and one deselect make two.
    EXPECT_EQ(select.selections.size(), 2u);
    // The text reads back in Qt's form, with the ampersand in place of the tilde.
    EXPECT_EQ(box.text(), "&Whole words");
}

TEST_F(DialogControlsTest, anIconControlShowsOnlyIconsTheProgramHas)
{
    IIconControl icon(400, &canvas, &canvas, 1000);
    EXPECT_EQ(icon.iconId(), 1000u);
    EXPECT_FALSE(static_cast<QLabel*>(icon.widget())->pixmap().isNull());
    // An id without an icon is refused with false, and the icon shown before stays.
    EXPECT_FALSE(icon.setIcon(4));
    EXPECT_EQ(icon.iconId(), 1000u);
}

TEST(ColorTest, namedColoursHaveTheirMixes)
{
    EXPECT_EQ(IColor(IColor::paleGray), IColor(204, 204, 204));
    EXPECT_EQ(IColor(IColor::white), IColor(255, 255, 255));
    EXPECT_EQ(IColor(IColor::black), IColor(0, 0, 0));
}

TEST(FontTest, theFixedSizeOptionGivesTheDesktopsFixedPitchFont)
{
    const QFont fixed = IFont("Helv", 10).useFixedFont().qtFont();
    EXPECT_EQ(fixed.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // Only the family is replaced; the size asked for is kept.
    EXPECT_EQ(fixed.pointSize(), 10);
    const QFont helv = IFont("Helv", 8).qtFont();
    // "Helv" is not looked up as a face of that name but stands for the desktop's general font.
    EXPECT_EQ(helv.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

TEST(FrameStyleTest, aFrameWithoutSizingBorderKeepsItsSize)
{
    // Starts from the default style and clears three bits, so the two frames below differ in
    // nothing else.
    const unsigned long dialog =
        IFrameWindow::defaultStyle() &
        ~(IFrameWindow::minimizeButton | IFrameWindow::maximizeButton | IFrameWindow::sizingBorder);
    IFrameWindow fixed(1012, dialog);
    IFrameWindow sizable(1013, IFrameWindow::defaultStyle());
    for (IFrameWindow* frame : {&fixed, &sizable})
        frame->sizeToClient();
    // Qt has no flag for a fixed size: a window cannot be resized when its smallest and largest
    // sizes are equal.
    EXPECT_EQ(fixed.widget()->minimumSize(), fixed.widget()->maximumSize());
    EXPECT_NE(sizable.widget()->minimumSize(), sizable.widget()->maximumSize());
    EXPECT_FALSE(fixed.widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(sizable.widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

}
