/*
 * Builds the Find window from the main window's resources and find state, and carries the user's
 * choices back. The constructor fills the controls, lays them out and sizes the frame. While the
 * window is open, enableFindNext() sets the button by the field's content; readFindDialog() alone
 * writes to the find state. Until it is called, the previous search options stay as they were.
 */
#include "ui/window/FindDialog.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IFont.h"
#include "resources/ResourceIds.h"
#include "ui/window/MainWindow.h"

#include <string>

// The canvases are declared before the controls placed in them, since members are constructed in
// the order of their declaration. previousText_ copies the last search text, because
// readFindDialog() later overwrites the original.
FindDialog::FindDialog(unsigned long id, MainWindow* owner)
    : IFrameWindow(id, owner, titleBar | systemMenu | sizingBorder),
      commandHandler_(this),
      textHandler_(this),
      owner_(owner),
      canvas_(FindId::canvas, this, this),
      label_(FindId::label, &canvas_, &canvas_),
      text_(FindId::text, &canvas_, &canvas_),
      buttons_(FindId::buttonRow, &canvas_, &canvas_),
      findNext_(FindId::findNextButton, &buttons_, this, IPushButton::defaultButton | IPushButton::tabStop),
      cancel_(FindId::cancelButton, &buttons_, this),
      help_(FindId::helpButton, &buttons_, this, IPushButton::help),
      lookAt_(FindId::lookAt, &canvas_, &canvas_),
      keys_(FindId::keys, &lookAt_, this),
      values_(FindId::values, &lookAt_, this),
      data_(FindId::data, &lookAt_, this),
      wholeString_(FindId::wholeString, &canvas_, this),
      previousText_(owner->findState.searchText)
{
    commandHandler_.handleEventsFor(this);
    textHandler_.handleEventsFor(&text_);
    const IResourceLibrary& resources = owner->resourceLibrary;
    const FindState& state = owner->findState;

    // Before the texts go into their cells, which take the room the texts need
    // in this font.
    setFont(IFont(resources.loadString(StringId::dialogFace),
                  std::stoul(resources.loadString(StringId::dialogSize).text())));
    setTitle(resources.loadString(StringId::findTitle));
    label_.setText(resources.loadString(StringId::findLabelText));
    label_.enableTabStop();
    // The limit comes before the text, so that the field already has its full length when the last
    // search text goes in.
    text_.setLimit(256);
    text_.setText(previousText_);
    findNext_.setText(resources.loadString(StringId::findNextText));
    cancel_.setText(resources.loadString(StringId::findCancelText));
    help_.setText(resources.loadString(StringId::findHelpText));
    lookAt_.setText(resources.loadString(StringId::lookAtText));
    keys_.setText(resources.loadString(StringId::lookAtKeysText));
    keys_.select(state.lookAtKeys);
    keys_.enableTabStop();
    values_.setText(resources.loadString(StringId::lookAtValuesText));
    values_.select(state.lookAtValues);
    data_.setText(resources.loadString(StringId::lookAtDataText));
    data_.select(state.lookAtData);
    wholeString_.setText(resources.loadString(StringId::wholeStringText));
    wholeString_.select(state.matchWholeString);
    wholeString_.enableTabStop();
    // Sets the button for the opening text: with no earlier search text the field is empty and
    // Find Next starts disabled.
    enableFindNext();

    // The label and the field share row 2; the check box group and the whole-string box each span
    // columns 2 to 4 below them.
    canvas_.addToCell(&label_, 2, 2)
        .addToCell(&text_, 3, 2)
        .addToCell(&lookAt_, 2, 4, 3, 1)
        .addToCell(&wholeString_, 2, 6, 3, 1)
        .addToCell(&buttons_, 2, 7, 2, 1);
    const ISize cell = IMultiCellCanvas::defaultCell();
    canvas_.setColumnWidth(4, cell.width(), true)
        .setRowHeight(4, cell.height(), true)
        .setColumnWidth(7, cell.width())
        .setRowHeight(7, cell.height());

    // The order matters: the frame takes its size from the client, and centring needs the final
    // size.
    setClient(&canvas_);
    sizeToClient();
    centerOnOwner();
    text_.setFocus();
}

void FindDialog::enableFindNext()
{
    findNext_.enable(!text_.text().isEmpty());
}

void FindDialog::readFindDialog()
{
    FindState& state = owner_->findState;
    state.lookAtKeys = keys_.isSelected();
    state.lookAtValues = values_.isSelected();
    state.lookAtData = data_.isSelected();
    state.matchWholeString = wholeString_.isSelected();
    const IString text = text_.text();
    state.setSearchText(text);
    if (!previousText_.matchesWildcard(text.view()))
        state.resetFindState();
}
