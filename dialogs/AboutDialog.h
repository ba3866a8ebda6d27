#pragma once
// The program's About window: its icon left of three lines (the program's name,
// its maker, the copyright) and an Ok button, in a frame without a sizing border,
// centred on its owner. The constructor shows the window modally and returns once
// the user closed it; the object is then done. First thread only.

#include "dialogs/AboutCommandHandler.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IIconControl.h"
#include "platform/corvane/windows/IMultiCellCanvas.h"
#include "platform/corvane/windows/IPushButton.h"
#include "platform/corvane/windows/ISetCanvas.h"
#include "platform/corvane/windows/IStaticText.h"

class AboutDialog : public IFrameWindow {
public:
    AboutDialog(unsigned long frameId, IWindow* owner);
    ~AboutDialog() override;

private:
    AboutCommandHandler commands_;
    IMultiCellCanvas canvas_;
    IIconControl icon_;
    IStaticText programName_;
    IStaticText company_;
    IStaticText copyright_;
    ISetCanvas buttons_;
    IPushButton ok_;
};
