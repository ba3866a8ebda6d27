#pragma once
// Shows one of the program's icons, by resource id. First thread only.

#include "platform/corvane/core/IWindow.h"

class QLabel;

class IIconControl : public IWindow {
public:
    // iconId 0: no icon yet.
    IIconControl(unsigned long id, IWindow* parent, IWindow* owner, unsigned long iconId = 0);

    // False when the program has no icon with that id; the control then stays as it was.
    bool setIcon(unsigned long iconId);
    unsigned long iconId() const { return iconId_; }

private:
    QLabel* label_;
    unsigned long iconId_ = 0;
};
