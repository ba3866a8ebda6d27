#include "ui/window/SearchProgressWindow.h"

#include "platform/corvane/windows/IFont.h"
#include "resources/ResourceIds.h"
#include "ui/window/MainWindow.h"

#include <string>

SearchProgressWindow::SearchProgressWindow(unsigned long id, MainWindow* owner)
    : IFrameWindow(id, owner, titleBar | systemMenu),
      commandHandler_(this),
      owner_(owner),
      canvas_(SearchProgressId::canvas, this, this),
      icon_(SearchProgressId::icon, &canvas_, &canvas_, IconId::program),
      text_(SearchProgressId::text, &canvas_, &canvas_),
      buttons_(SearchProgressId::buttonRow, &canvas_, &canvas_),
      cancel_(SearchProgressId::cancelButton, &buttons_, this, IPushButton::tabStop),
      job_(this, owner)
{
    commandHandler_.handleEventsFor(this);
    const IResourceLibrary& resources = owner->resourceLibrary;
    // Before the texts go into their cells, which take the room the texts need
    // in this font.
    setFont(IFont(resources.loadString(StringId::dialogFace),
                  std::stoul(resources.loadString(StringId::dialogSize).text())));
    setTitle(resources.loadString(StringId::findTitle));
    text_.setText(resources.loadString(StringId::searchingText));
    cancel_.setText(resources.loadString(StringId::findCancelText));

    canvas_.addToCell(&icon_, 2, 2).addToCell(&text_, 4, 2, 3, 1).addToCell(&buttons_, 2, 4, 4, 1);
    const ISize cell = IMultiCellCanvas::defaultCell();
    canvas_.setColumnWidth(5, cell.width()).setRowHeight(6, cell.height());

    setClient(&canvas_);
    sizeToClient();
    centerOnOwner();
    cancel_.setFocus();
}

unsigned long SearchProgressWindow::showModally()
{
    job_.start();
    const unsigned long result = IFrameWindow::showModally();
    job_.abandon();
    return result;
}
