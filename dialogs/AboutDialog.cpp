#include "dialogs/AboutDialog.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IFont.h"
#include "resources/ResourceIds.h"

#include <cstdlib>

namespace {

constexpr unsigned long programIconId = 1000;

unsigned long aboutStyle()
{
    return IFrameWindow::titleBar | IFrameWindow::systemMenu | IFrameWindow::dialogBackground;
}

} // namespace

AboutDialog::AboutDialog(unsigned long frameId, IWindow* owner)
    : IFrameWindow(frameId, owner, aboutStyle()),
      commands_(this),
      canvas_(ControlId::aboutCanvas, this, this),
      icon_(ControlId::aboutIcon, &canvas_, &canvas_, programIconId),
      programName_(ControlId::aboutProgramName, &canvas_, &canvas_),
      company_(ControlId::aboutCompany, &canvas_, &canvas_),
      copyright_(ControlId::aboutCopyright, &canvas_, &canvas_),
      buttons_(ControlId::aboutButtons, &canvas_, &canvas_),
      ok_(ControlId::aboutOk, &buttons_, &buttons_, IPushButton::tabStop)
{
    const IResourceLibrary strings;
    commands_.handleEventsFor(this);
    setTitle(strings.loadString(StringId::aboutTitle));
    programName_.setText(strings.loadString(StringId::aboutProgramName));
    company_.setText(strings.loadString(StringId::aboutCompany));
    copyright_.setText(strings.loadString(StringId::aboutCopyright));
    ok_.setText(strings.loadString(StringId::aboutOkText));

    canvas_.addToCell(&icon_, 2, 2);
    canvas_.addToCell(&programName_, 4, 3);
    canvas_.addToCell(&company_, 4, 4);
    canvas_.addToCell(&copyright_, 4, 5);
    canvas_.addToCell(&buttons_, 5, 7);
    const ISize cell = IMultiCellCanvas::defaultCell();
    canvas_.setColumnWidth(8, static_cast<unsigned long>(cell.width()), false);
    canvas_.setRowHeight(6, static_cast<unsigned long>(cell.height()), false);

    setClient(&canvas_);
    setFont(IFont(strings.loadString(StringId::dialogFace),
                  std::strtoul(strings.loadString(StringId::dialogSize).c_str(), nullptr, 10)));
    sizeToClient();
    centerOnOwner();
    ok_.setFocus();
    showModally();
}

AboutDialog::~AboutDialog()
{
    commands_.stopHandlingEventsFor(this);
}
