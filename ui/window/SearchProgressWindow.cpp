#include "ui/window/SearchProgressWindow.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "resources/ResourceIds.h"
#include "ui/window/MainWindow.h"

SearchProgressWindow::SearchProgressWindow(unsigned long id, MainWindow* owner)
    : IFrameWindow(id, owner),
      commandHandler_(this),
      owner_(owner),
      text_(SearchProgressId::text, this, this),
      job_(this, owner)
{
    commandHandler_.handleEventsFor(this);
    IResourceLibrary resources;
    text_.setText(resources.loadString(StringId::searchingText));
    setClient(&text_);
    centerOnOwner();
}

unsigned long SearchProgressWindow::showModally()
{
    job_.start();
    const unsigned long result = IFrameWindow::showModally();
    job_.abandon();
    return result;
}
