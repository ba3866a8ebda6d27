/*
 * Builds the common frame of the value editors: labels, name field and button row in a multi-cell
 * canvas, with a command handler attached to the frame. The constructor leaves row 8 empty. A
 * derived constructor makes its control on canvas() and hands it to placeDataControl, which
 * completes the layout and then sizes and centres the frame.
 */
#include "dialogs/ValueEditDialog.h"

#include "dialogs/ValueDialogCommandHandler.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IColor.h"
#include "platform/corvane/windows/IFont.h"
#include "resources/ResourceIds.h"

namespace {
unsigned long editorStyle()
{
    return (IFrameWindow::defaultStyle() & ~(IFrameWindow::minimizeButton | IFrameWindow::maximizeButton)) |
           IFrameWindow::dialogBackground;
}
}

ValueEditDialog::ValueEditDialog(IWindow* owner, unsigned long frameId, unsigned long titleId, const IString& valueName)
    : IFrameWindow(frameId, owner, editorStyle()),
      canvas_(EditorId::canvas, this, this),
      buttons_(EditorId::buttonRow, &canvas_, &canvas_),
      nameLabel_(EditorId::nameLabel, &canvas_, &canvas_),
      dataLabel_(EditorId::dataLabel, &canvas_, &canvas_),
      nameField_(EditorId::nameField, &canvas_, &canvas_, IEntryField::defaultStyle() | IEntryField::tabStop),
      commands_(std::make_unique<ValueDialogCommandHandler>())
{
    const IResourceLibrary strings;
    setTitle(strings.loadString(titleId));
    nameLabel_.setText(strings.loadString(StringId::nameText));
    dataLabel_.setText(strings.loadString(StringId::dataText));
    nameField_.enableReadOnly();
    nameField_.setText(valueName);
    nameField_.setBackgroundColor(IColor(IColor::paleGray));

    canvas_.addToCell(&nameLabel_, 2, 2);
    // Spans columns 2 and 3, as the data control in row 8 does.
    canvas_.addToCell(&nameField_, 2, 4, 2, 1);
    canvas_.addToCell(&dataLabel_, 2, 6);
    canvas_.addToCell(&buttons_, 2, 10);
    const unsigned long cell = static_cast<unsigned long>(IMultiCellCanvas::defaultCell().width());
    canvas_.setColumnWidth(1, cell, true);
    canvas_.setColumnWidth(2, 225, true);
    canvas_.setColumnWidth(3, cell, false);
    canvas_.setColumnWidth(4, cell, true);
    // These rows hold no control; they are the gaps around and between the name, data and button
    // parts.
    for (unsigned long row : {1ul, 5ul, 9ul, 11ul})
        canvas_.setRowHeight(row, 5, true);
    for (unsigned long row : {3ul, 7ul})
        canvas_.setRowHeight(row, 1, false);

    setClient(&canvas_);
    // The face is the one dialogs were designed with; where it is missing the
    // desktop's sans font stands in.
    setFont(IFont("Helv", 8));
    commands_->handleEventsFor(this);
}

// Defined here, where ValueDialogCommandHandler is a complete type: the unique_ptr needs that to
// delete it.
ValueEditDialog::~ValueEditDialog() = default;

bool ValueEditDialog::isValueInvalid()
{
    return false;
}

// Called once by the derived constructor, after the control is set up. The order matters: the
// frame takes its size from the filled canvas, and centring needs that final size.
void ValueEditDialog::placeDataControl(IWindow& control)
{
    canvas_.addToCell(&control, 2, 8, 2, 1);
    canvas_.setRowHeight(8, 20, true);
    sizeToClient();
    centerOnOwner();
}
